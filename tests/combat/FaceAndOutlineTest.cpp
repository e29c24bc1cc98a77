/*
 * Checks four separate parts of a fighter's looks: painted face textures, the outline, skin pieces
 * and the moving of clothing onto the skeleton. Apart from the faces, which are read pixel by
 * pixel from the shared texture store, each test builds a small object tree from inline JSON and
 * looks at the state of its objects afterwards. The outline tests share a fixture and also raise
 * the game's static level events, to which an enabled outline listens.
 */
#include <gtest/gtest.h>

#include <memory>

#include "combat/CharacterOutline.h"
#include "combat/FaceTextures.h"
#include "combat/Reskinner.h"
#include "combat/Skin.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "framework/GameManagerBase.h"

using Events = CorvaneSDKSlim::GameManagerV1::GameManagerBase;

TEST(FaceTextures, EveryFaceIsRegisteredWithInkOnATransparentSquare) {
    FaceTextures::EnsureCreated();
    ASSERT_EQ(FaceTextures::Names().size(), 7u);
    for (const std::string& name : FaceTextures::Names()) {
        const engine::TextureId id = engine::MaterialLibrary::ResolveTexture(name);
        // Id 0 stands for a name that resolves to no texture.
        ASSERT_NE(id, 0u) << name;
        const auto* texture = engine::TextureStore::Get(id);
        ASSERT_NE(texture, nullptr);
        int ink = 0, clear = 0;
        // Pixels are four bytes each with alpha last, so the walk starts at byte 3 and steps by 4.
        // Alpha above 128 counts as ink, anything else as clear.
        for (size_t i = 3; i < texture->pixels.size(); i += 4) (texture->pixels[i] > 128 ? ink : clear)++;
        EXPECT_GT(ink, 40) << name << " has no features";
        // Keeps the ink below a quarter of the picture: 1000 inked pixels need more than 3000
        // clear ones.
        EXPECT_GT(clear, ink * 3) << name << " is not mostly transparent";
    }
    // A second call paints nothing new.
    const size_t count = engine::TextureStore::Count();
    FaceTextures::EnsureCreated();
    EXPECT_EQ(engine::TextureStore::Count(), count);
}

namespace {
// A fighter whose outline root is Model, with two meshes inside it. Prop belongs to the fighter
// but lies outside the root, and Other is not part of the fighter at all, so each shows a
// different way of outlining too much.
struct OutlineFixture : ::testing::Test {
    engine::Scene scene;
    engine::SceneObject* fighter = nullptr;
    engine::SceneObject* other = nullptr;
    CharacterOutline* outline = nullptr;

    void SetUp() override {
        fighter = engine::TemplateLibrary::Build(engine::Json::parse(R"({ "name": "Fighter",
            "components": [ { "type": "CharacterOutline", "m_OutlineRoot": "Model" } ],
            "children": [ { "name": "Model", "children": [
                { "name": "Body", "components": [ { "type": "MeshRenderer", "mesh": "capsule" } ] },
                { "name": "Head", "components": [ { "type": "MeshRenderer", "mesh": "sphere" } ] } ] },
              { "name": "Prop", "components": [ { "type": "MeshRenderer", "mesh": "box" } ] } ] })"),
                                                 "test", scene, nullptr);
        other = scene.CreateObject("Other");
        other->AddComponent<engine::MeshRenderer>()->SetMesh("capsule");
        outline = fighter->GetComponent<CharacterOutline>();
    }
    // Reads the width from the material the renderer draws with. The name must belong to an object
    // with a MeshRenderer, since nothing is checked on the way.
    float Width(const char* i_Name) {
        return fighter->FindDeep(i_Name)->GetComponent<engine::MeshRenderer>()->GetDrawMaterial().GetOutlineSize();
    }
};

TEST_F(OutlineFixture, OutlinesOnlyThisFightersModel) {
    outline->StartOutline();
    EXPECT_FALSE(outline->IsHighlightStopped());
    // The JSON gives no width, so 25 is what the component uses when none is set.
    EXPECT_FLOAT_EQ(Width("Body"), 25);
    EXPECT_FLOAT_EQ(Width("Head"), 25);
    EXPECT_FLOAT_EQ(Width("Prop"), 0);
    EXPECT_FLOAT_EQ(other->GetComponent<engine::MeshRenderer>()->GetDrawMaterial().GetOutlineSize(), 0);
    outline->StopOutline();
    EXPECT_TRUE(outline->IsHighlightStopped());
    EXPECT_FLOAT_EQ(Width("Body"), 0);
}

TEST_F(OutlineFixture, LevelEventsAndEnablingSwitchItOff) {
    for (engine::Event<>* e : {&Events::OnLevelStarted, &Events::OnLevelCompleted, &Events::OnGameReset}) {
        // Started anew in each round, so every event has to switch the outline off by itself.
        outline->StartOutline();
        e->InvokeSafe();
        EXPECT_FLOAT_EQ(Width("Body"), 0);
    }
    outline->StartOutline();
    // Deactivating leaves the width as it is, so the 25 checked after the reset can only mean that
    // the event was not heard.
    fighter->SetActive(false);
    Events::OnGameReset.InvokeSafe();
    EXPECT_FLOAT_EQ(Width("Body"), 25) << "a disabled outline no longer listens";
    // The width left over from before is cleared here, by enabling alone and without a further
    // event.
    fighter->SetActive(true);
    EXPECT_FLOAT_EQ(Width("Body"), 0) << "enabling starts without outline";
}

TEST(Skin, ShowsAndHidesThePieceWithItsExtrasAndMatchesNamesExactly) {
    engine::Scene scene;
    engine::SceneObject* fighter = engine::TemplateLibrary::Build(engine::Json::parse(R"({ "name": "Fighter",
        "children": [ { "name": "Hat", "components": [ { "type": "Skin", "m_ItemName": "Cowboy", "m_Extras": ["Boots"] } ] },
                      { "name": "Legs", "children": [ { "name": "Boots" } ] } ] })"),
                                                             "test", scene, nullptr);
    // Boots hangs under Legs and not under the hat, so the skin has to find its extras by name
    // elsewhere in the fighter.
    auto* skin = fighter->FindDeep("Hat")->GetComponent<CorvaneSDKSlim::Shop::Skin>();
    skin->Deactivate();
    EXPECT_FALSE(fighter->FindDeep("Hat")->ActiveSelf());
    // ActiveSelf looks at the object's own flag, so the boots must have been switched off
    // themselves and not just through a parent.
    EXPECT_FALSE(fighter->FindDeep("Boots")->ActiveSelf());
    skin->Activate();
    EXPECT_TRUE(fighter->FindDeep("Hat")->ActiveSelf());
    EXPECT_TRUE(fighter->FindDeep("Boots")->ActiveSelf());
    EXPECT_TRUE(skin->IsItemToActivate("Cowboy"));
    // Neither a different case nor a trailing space is forgiven.
    EXPECT_FALSE(skin->IsItemToActivate("cowboy"));
    EXPECT_FALSE(skin->IsItemToActivate("Cowboy "));
}

TEST(Reskinner, MovesBoneNamedPartsOntoTheSkeletonKeepingTheirOffsets) {
    engine::Scene scene;
    engine::SceneObject* root = engine::TemplateLibrary::Build(engine::Json::parse(R"({ "name": "Fighter",
        "children": [ { "name": "Skeleton", "children": [ { "name": "Hips", "position": [0, 1, 0],
                          "children": [ { "name": "Head", "position": [0, 0.6, 0] } ] } ] },
                      { "name": "Helmet", "children": [ { "name": "Head", "children": [ { "name": "Visor", "position": [0, 0, 0.1] } ] },
                                                        { "name": "Feather" } ] } ] })"),
                                                          "test", scene, nullptr);
    engine::SceneObject* helmet = root->FindChild("Helmet");
    // Only the helmet's Head has a bone of the same name. Visor travels along as its child and is
    // not counted, and Feather matches nothing, which makes 1.
    EXPECT_EQ(Reskinner::Reassign(*helmet, *root->FindChild("Skeleton")), 1);
    engine::SceneObject* visor = root->FindDeep("Visor");
    // Two objects are now called Head, so the bone is looked up below Skeleton to be sure which
    // one is meant.
    EXPECT_EQ(visor->Parent()->Parent(), root->FindChild("Skeleton")->FindDeep("Head"))
        << "the helmet's head part now hangs on the skeleton's head";
    // The bone's height is 1 + 0.6 = 1.6. The visor had been at height 0, so its local offset of
    // 0.1 along z was kept while the position in the world followed the bone.
    EXPECT_NEAR(visor->GetTransform().Position().y, 1.6f, 1e-5f);
    EXPECT_NEAR(visor->GetTransform().Position().z, 0.1f, 1e-5f);
    EXPECT_EQ(helmet->FindChild("Feather")->Parent(), helmet) << "parts without a bone stay";
}

}  // namespace
