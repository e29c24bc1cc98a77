// Every text of every shipped interface template fits its box: each template under
// templates/ui is laid out as the game shows it (the screens that fill their texts on opening
// are opened), and each non-empty text must keep all its lines, break no word and stay inside
// its rectangle. A new screen or a longer string that does not fit is named here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "combat/PlayerInfo.h"
#include "framework/GameManager.h"
#include "harness/GameHarness.h"
#include "services/StorageManager.h"
#include "ui/ChildRefs.h"
#include "ui/MenuManager.h"

namespace {

// The root names of the interface templates, from their files.
std::vector<std::string> ShippedInterfaceTemplates() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(engine::AssetDatabase::Root() / "templates/ui")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        const engine::Json file = engine::Json::parse(in);
        if (file.contains("templates"))
            for (const auto& t : file["templates"]) names.push_back(t.at("name").get<std::string>());
        else
            names.push_back(file.at("name").get<std::string>());
    }
    return names;
}

std::string DescribeTextFit(engine::Text& i_Text) {
    const engine::TextLayout& l = i_Text.Layout();
    engine::RectTransform* rt = i_Text.GetComponent<engine::RectTransform>();
    const engine::Vec2 box = rt ? rt->Size() : engine::Vec2(0);
    std::ostringstream s;
    s << CorvaneSDKSlim::ChildRefs::PathOf(i_Text.GetSceneObject()) << ": \"" << i_Text.GetText() << "\" at "
      << l.fontSize << " in " << box.x << " x " << box.y << " needs " << l.size.x << " x " << l.size.y << " ("
      << l.lines.size() << " line(s) kept" << (l.truncated ? ", lines dropped" : "") << (l.splitWord ? ", a word broken" : "")
      << ")";
    return s.str();
}

}  // namespace

TEST(ShippedTextFit, EveryTextOfEveryInterfaceTemplateFitsItsBox) {
    testing_harness::GameHarness game;
    game.Frames(3);
    // The consent screen's texts come from the configuration when it opens.
    CorvaneSDKSlim::MenuManager::Instance()->OpenMenuScreen("Screen_GDPR", false);
    game.Frames(2);

    const std::vector<std::string> templates = ShippedInterfaceTemplates();
    ASSERT_GE(templates.size(), 3u) << "the menu canvas, the HUD and the rate-us popup at least";
    size_t checked = 0;
    for (const std::string& name : templates) {
        SCOPED_TRACE(name);
        // Shown where the game scene places it; a template the scene does not place is built alone.
        engine::SceneObject* root = game.Scene().Find(name);
        if (!root) root = engine::TemplateLibrary::Instantiate(name, game.Scene());
        ASSERT_NE(root, nullptr);
        std::vector<engine::Text*> texts;
        root->GetComponentsInChildren(texts, true);
        for (engine::Text* t : texts) {
            if (t->GetText().empty()) continue;
            ++checked;
            EXPECT_TRUE(t->Fits()) << DescribeTextFit(*t);
        }
    }
    EXPECT_GT(checked, 30u);
}

// Texts the game fills while playing: the player's name on the health bar at the longest the
// name field takes, in capitals.
TEST(ShippedTextFit, ALongPlayerNameFitsTheHealthBar) {
    testing_harness::GameHarness game;
    game.Frames(3);
    const std::string longest = "MAXIMILIANOS";
    ASSERT_EQ(longest.size(), static_cast<size_t>(PlayerInfo::kMaxNameLength));
    CorvaneSDKSlim::StorageManager::Instance()->SetPlayerName(longest);
    CorvaneSDKSlim::MenuManager::Instance()->CloseMenuScreen("Screen_Welcome", false);  // it would store its empty field
    game.Frames(1);
    CorvaneSDKSlim::GameManager::Instance()->StartGame();
    game.Frames(2);
    engine::SceneObject* bar = game.Scene().Find("Player Health");
    ASSERT_NE(bar, nullptr);
    engine::SceneObject* name = bar->FindDeep("Character Name");
    ASSERT_NE(name, nullptr);
    auto* text = name->GetComponent<engine::Text>();
    ASSERT_EQ(text->GetText(), longest);
    EXPECT_TRUE(text->Fits()) << DescribeTextFit(*text);
}

// The check itself: a label that is too long for its box, one line too many, and a word wider
// than the box are caught; a label that fits is not.
TEST(ShippedTextFit, TheFitCheckCatchesEachWayOfNotFitting) {
    testing_harness::GameHarness game;
    struct Case {
        const char* text;
        bool wrap;
        float w, h;
        bool fits;
    };
    const Case cases[] = {
        {"PLAY", false, 400, 100, true},
        {"A label far too long for its box", false, 300, 100, false},
        {"We've updated our Terms", true, 820, 140, false},
        {"We've updated our Terms", true, 820, 200, true},
        {"Unbreakablewordhere", true, 200, 400, false},
        {"Tall", false, 400, 20, false},
    };
    for (const Case& c : cases) {
        engine::Json node = {{"name", "Label"},
                             {"components",
                              {{{"type", "RectTransform"}, {"sizeDelta", {c.w, c.h}}},
                               {{"type", "Text"}, {"text", c.text}, {"fontSize", 72}, {"fontStyle", "Bold"}, {"wrap", c.wrap}}}}};
        engine::SceneObject* o = engine::TemplateLibrary::Build(node, "(test)", game.Scene(), nullptr);
        EXPECT_EQ(o->GetComponent<engine::Text>()->Fits(), c.fits) << c.text << " in " << c.w << " x " << c.h;
    }
}
