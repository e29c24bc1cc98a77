/*
 * Checks materials as stores of named values, the copies that renderers take of them, and the
 * library that holds them by name and reads them from JSON. A value set by name must also show
 * through its typed getter. The library is static and keeps its state from one test to the next,
 * so tests that depend on its contents call Clear first. Loading errors arrive as AssetError,
 * whose text must carry both the source name and the bad field.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetError.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"

using engine::Color;
using engine::Material;
using engine::MaterialLibrary;

TEST(MaterialTest, NamedPropertiesReadBackWhatWasSet) {
    Material m("m");
    m.SetFloat("_OutlineSize", 25);
    m.SetColor("_OutlineColor", Color::Hex(0x00ff00));
    m.SetFloat("_Desaturate", 1);
    m.SetColor("_EmissionColor", Color::Rgb(0.5f, 0, 0));
    m.SetTexture("_BaseMap", engine::TextureId(7));
    m.SetTextureOffset("_BaseMap", {0.25f, 0});
    m.SetFloat("_Speed", 3);  // not a shading property: kept all the same
    EXPECT_EQ(m.GetFloat("_OutlineSize"), 25);
    EXPECT_EQ(m.GetOutlineSize(), 25);
    EXPECT_EQ(m.GetOutlineColor(), Color::Hex(0x00ff00));
    EXPECT_EQ(m.GetDesaturate(), 1);
    EXPECT_EQ(m.GetEmission(), Color::Rgb(0.5f, 0, 0));
    EXPECT_EQ(m.GetBaseMap(), 7u);
    // Scale comes first and offset last. Setting the offset alone leaves the scale at 1, 1.
    EXPECT_EQ(m.GetBaseMapScaleOffset(), engine::Vec4(1, 1, 0.25f, 0));
    EXPECT_EQ(m.GetFloat("_Speed"), 3);
    EXPECT_TRUE(m.HasProperty("_Speed"));
    EXPECT_FALSE(m.HasProperty("_Nothing"));
    // A property that was never set reads as 0, so HasProperty is the way to tell unset from zero.
    EXPECT_EQ(m.GetFloat("_Nothing"), 0);
}

// Both names reach one stored value, so the later write wins whichever name it used.
TEST(MaterialTest, ColorAndBaseColorAreOneProperty) {
    Material m;
    m.SetColor("_Color", Color::Hex(0x123456));
    EXPECT_EQ(m.GetColor("_BaseColor"), Color::Hex(0x123456));
    m.SetColor("_BaseColor", Color::Hex(0xabcdef));
    EXPECT_EQ(m.GetColor("_Color"), Color::Hex(0xabcdef));
    EXPECT_EQ(m.GetBaseColor(), Color::Hex(0xabcdef));
}

TEST(MaterialTest, TextureNamesResolveOnceTheTextureExists) {
    // A texture or resolver left by an earlier test must not answer for the name.
    MaterialLibrary::Clear();
    Material m;
    m.SetTexture("_BaseMap", std::string("late_face"));
    EXPECT_EQ(m.GetBaseMap(), 0u);  // drawn white until made
    MaterialLibrary::SetTextureResolver([](const std::string& n) { return n == "late_face" ? engine::TextureId(42) : 0; });
    // SetTexture is not called again: the material has to keep the name and look it up on a later
    // read while it has no id.
    EXPECT_EQ(m.GetBaseMap(), 42u);
    MaterialLibrary::Clear();
    EXPECT_EQ(m.GetBaseMap(), 42u);  // resolved for good
}

TEST(MaterialTest, RendererInstanceCopiesLeaveTheSharedMaterialAlone) {
    MaterialLibrary::Clear();
    auto shared = std::make_shared<Material>("skin_test");
    shared->SetBaseColor(Color::White());
    MaterialLibrary::Add(shared);

    engine::Scene scene;
    auto* a = scene.CreateObject("a")->AddComponent<engine::MeshRenderer>();
    auto* b = scene.CreateObject("b")->AddComponent<engine::MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    // The first write through a renderer gives it its own copy of the shared material. The second
    // write must land in that same copy, or the red would be lost.
    a->SetColor("_BaseColor", Color::Hex(0xff0000));
    a->SetFloat("_OutlineSize", 25);
    EXPECT_EQ(a->GetDrawMaterial().GetBaseColor(), Color::Hex(0xff0000));
    EXPECT_EQ(a->GetDrawMaterial().GetOutlineSize(), 25);
    EXPECT_EQ(b->GetDrawMaterial().GetBaseColor(), Color::White());
    EXPECT_EQ(b->GetDrawMaterial().GetOutlineSize(), 0);
    EXPECT_EQ(shared->GetBaseColor(), Color::White());
    // Changing the shared material reaches every renderer without a copy of its own.
    shared->SetFloat("_Desaturate", 1);
    EXPECT_EQ(b->GetDrawMaterial().GetDesaturate(), 1);
    // The copy was taken before the shared material changed, so it keeps the 0.
    EXPECT_EQ(a->GetDrawMaterial().GetDesaturate(), 0);
}

TEST(MaterialTest, CloneIsIndependent) {
    Material m("orig");
    m.SetFloat("_Desaturate", 0);
    auto copy = m.Clone();
    copy->SetFloat("_Desaturate", 1);
    EXPECT_EQ(m.GetDesaturate(), 0);
    EXPECT_EQ(copy->GetDesaturate(), 1);
}

TEST(MaterialLibraryTest, ReadsMaterialsFromJson) {
    MaterialLibrary::Clear();
    MaterialLibrary::RegisterTexture("stripes", 9);
    // Colours come as a hex string or as numbers, and a texture as a name with scale and offset.
    // The name stripes was registered above, so it resolves to 9.
    MaterialLibrary::AddFromJson(engine::Json::parse(R"({ "materials": [
        { "name": "steel", "properties": { "_BaseColor": "#8a9bb0", "_OutlineSize": 0 } },
        { "name": "glow", "shader": "Unlit", "blend": "Additive", "cull": "Off",
          "properties": { "_Color": [1, 0.5, 0, 0.5], "_BaseMap": { "texture": "stripes", "scale": [4, 1], "offset": [0.5, 0] } } } ] })"),
                                 "materials/all.json");
    auto steel = MaterialLibrary::Get("steel");
    ASSERT_TRUE(steel);
    EXPECT_EQ(steel->GetShader(), Material::Shader::Lit);
    EXPECT_EQ(steel->GetBaseColor(), Color::Hex(0x8a9bb0));
    auto glow = MaterialLibrary::Get("glow");
    ASSERT_TRUE(glow);
    EXPECT_EQ(glow->GetShader(), Material::Shader::Unlit);
    EXPECT_EQ(glow->GetBlend(), Material::Blend::Additive);
    EXPECT_EQ(glow->GetCull(), Material::Cull::Off);
    // Written as _Color in the JSON and read as the base colour, since the two names are one
    // property.
    EXPECT_EQ(glow->GetBaseColor(), Color::Rgb(1, 0.5f, 0, 0.5f));
    EXPECT_EQ(glow->GetBaseMap(), 9u);
    EXPECT_EQ(glow->GetBaseMapScaleOffset(), engine::Vec4(4, 1, 0.5f, 0));
    // Neither Default nor Particle is in the JSON above, so the library supplies both itself, even
    // after Clear.
    EXPECT_EQ(MaterialLibrary::GetOrDefault("no_such")->Name(), "Default");
    EXPECT_TRUE(MaterialLibrary::Get("Particle"));
}

TEST(MaterialLibraryTest, BadMaterialsNameTheField) {
    // The field is text to look for in the message, with dots leading down to a nested key.
    struct Case {
        const char* json;
        const char* field;
    } cases[] = {
        {R"({ "shader": "Lit" })", "name"},
        {R"({ "name": "x", "blend": "Glass" })", "blend"},
        {R"({ "name": "x", "properties": { "_BaseColor": [1, 2] } })", "properties._BaseColor"},
        {R"({ "name": "x", "properties": { "_OutlineSize": true } })", "properties._OutlineSize"},
        {R"({ "name": "x", "properties": { "_BaseMap": { "texture": "a", "tiling": [1, 1] } } })", "_BaseMap.tiling"},
        {R"({ "name": "x", "colour": "#ffffff" })", "colour"},
    };
    for (const Case& c : cases) {
        try {
            MaterialLibrary::AddFromJson(engine::Json::parse(c.json), "materials/bad.json");
            // Reached when the call does not throw. It records a failure without leaving the loop,
            // so the remaining cases still run.
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const engine::AssetError& e) {
            EXPECT_NE(std::string(e.what()).find("materials/bad.json"), std::string::npos);
            EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
        }
    }
}
