#include <gtest/gtest.h>

#include "combat/Flag.h"
#include "combat/PlayerInfo.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/UiTestDriver.h"
#include "framework/GameConfig.h"
#include "framework/GameManager.h"
#include "harness/GameHarness.h"
#include "services/StorageManager.h"
#include "ui/MenuManager.h"

using CorvaneSDKSlim::StorageManager;

namespace {
// A flag list whose panels show the match-making flags in reverse order, so a panel's position
// and its flag's own index differ.
engine::Json FlagPanel(int i_Flag) {
    return {{"name", "Flag " + std::to_string(i_Flag)},
            {"components", {{{"type", "RectTransform"}, {"sizeDelta", {200, 120}}}, {{"type", "Flag"}, {"m_FlagIndex", i_Flag}}}},
            {"children", {{{"name", "Icon"}, {"components", {{{"type", "RectTransform"}}, {{"type", "Image"}}}}}}}};
}
engine::Json Identity(int i_Panels) {
    engine::Json panels = engine::Json::array();
    for (int i = i_Panels - 1; i >= 0; --i) panels.push_back(FlagPanel(i));
    auto element = [](const char* name, engine::Json comps) {
        comps.insert(comps.begin(), engine::Json{{"type", "RectTransform"}});
        return engine::Json{{"name", name}, {"components", comps}};
    };
    engine::Json list = element("Flags", {{{"type", "Image"}}, {{"type", "ScrollRect"}, {"content", "Content"}, {"vertical", false}},
                                          {{"type", "ScrollSnap"}}, {{"type", "ScaleAnimation"}}});
    list["children"] = {{{"name", "Content"},
                         {"components", {{{"type", "RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {0, 1}}, {"pivot", {0, 0.5}}},
                                         {{"type", "HorizontalLayoutGroup"}, {"spacing", 20}, {"fitContent", true},
                                          {"controlChildWidth", false}, {"controlChildHeight", false}}}},
                         {"children", panels}}};
    return {{"name", "Identity"},
            {"components", {{{"type", "RectTransform"}}, {{"type", "Canvas"}}, {{"type", "PlayerInfo"}}}},
            {"children",
             {element("Flag Button", {{{"type", "Image"}}, {{"type", "ExtendedButton"}}}), element("Main Flag", {{{"type", "Image"}}}),
              element("Name Field", {{{"type", "Image"}}, {{"type", "InputField"}}}), list}}};
}
}  // namespace

// Picking a panel and starting the level stores the panel's position and its flag's own index;
// the name is stored as typed and cut to the field's limit.
TEST(PlayerInfo, StartingTheLevelStoresTheCentredFlagAndTheName) {
    testing_harness::GameHarness game(4);
    // The game's own welcome screen carries a player identity too; closed, it stores nothing.
    CorvaneSDKSlim::MenuManager::Instance()->CloseMenuScreen("Screen_Welcome", false);
    game.Frames(1);
    engine::SceneObject* o = engine::TemplateLibrary::Build(Identity(5), "(test)", game.Scene(), nullptr);
    auto* info = o->GetComponent<PlayerInfo>();
    ASSERT_EQ(info->Flags().size(), 5u);
    game.Frames(2);
    info->Snap()->SnapTo(1, false);  // the second panel shows flag 3
    game.Frames(1);
    EXPECT_EQ(info->MainFlag()->GetSprite(), info->Flags()[1]->GetIcon());
    info->NameField()->SetText("A name far too long for the bar");
    CorvaneSDKSlim::GameManager::Instance()->StartGame();
    StorageManager* storage = StorageManager::Instance();
    EXPECT_EQ(storage->PlayerFlagIndex(), 1);
    EXPECT_EQ(storage->PlayerFlagSpiteIndex(), 3);
    EXPECT_EQ(storage->PlayerName(), std::string("A name far too long for the bar").substr(0, PlayerInfo::kMaxNameLength));

    // Coming back to the screen shows what was stored.
    info->Snap()->SnapTo(4, false);
    info->NameField()->SetText("");
    info->GetFlagAndName();
    EXPECT_EQ(info->Snap()->CenteredIndex(), 1);
    EXPECT_EQ(info->NameField()->GetText(), storage->PlayerName());
}

// The welcome screen's own flag list shows every match-making flag once, each panel naming its
// own flag, so picking the panel of a flag stores that flag, with the list closed again or not.
TEST(PlayerInfo, TheShippedFlagListShowsEveryFlagOnce) {
    testing_harness::GameHarness game(4);
    game.Frames(2);
    auto* info = game.Scene().FindComponent<PlayerInfo>(true);
    ASSERT_NE(info, nullptr);
    const auto& sprites = CorvaneSDKSlim::GameConfig::Instance()->GamePlay.MatchMakingParameters.Flags;
    ASSERT_EQ(info->Flags().size(), sprites.size());
    for (size_t i = 0; i < sprites.size(); ++i) {
        const Flag* flag = info->Flags()[i];
        EXPECT_EQ(flag->SpriteIndex(), static_cast<int>(i)) << "panel " << i;
        ASSERT_NE(flag->GetIcon(), nullptr) << "panel " << i;
        EXPECT_EQ(flag->GetIcon(), engine::SpriteRegistry::Find(sprites[i].name)) << "panel " << i << " shows another flag";
    }

    // Nothing chosen yet: the stored first flag is shown, and centred when the list opens.
    game.Seconds(0.5f);
    EXPECT_EQ(info->MainFlag()->GetSprite(), engine::SpriteRegistry::Find(sprites[0].name));
    ASSERT_TRUE(engine::UiTestDriver::Tap("Flag Button"));
    game.Seconds(0.5f);
    EXPECT_EQ(info->Snap()->CenteredIndex(), 0);

    // A flag picked, the list closed again, then PLAY: the picked flag is stored.
    info->Snap()->SnapTo(7);
    game.Seconds(0.5f);
    EXPECT_EQ(info->MainFlag()->GetSprite(), engine::SpriteRegistry::Find(sprites[7].name));
    ASSERT_TRUE(engine::UiTestDriver::Tap("Flag Button"));
    game.Seconds(0.5f);
    EXPECT_FALSE(info->IsFlagListOpen());
    ASSERT_TRUE(engine::UiTestDriver::Tap("Tap To Start Button"));
    game.Frames(engine::UiTestDriver::FramesFor(0));
    EXPECT_EQ(StorageManager::Instance()->PlayerFlagIndex(), 7);
    EXPECT_EQ(StorageManager::Instance()->PlayerFlagSpiteIndex(), 7);
}
