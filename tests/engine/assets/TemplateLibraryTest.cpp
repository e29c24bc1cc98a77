/*
 * Checks how JSON templates are validated by Add and turned into scene objects by Instantiate.
 * Candy is a small component whose reflected float, enum and list fields show which data arrived
 * and which defaults stayed. TemplateLibrary is used through static calls and keeps what was
 * added, so the fixture clears it before and after a test. Bad data goes through ErrorOf, which
 * turns an AssetError into text the test can search.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetError.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"

namespace {
// Bitter's value, 5, differs from its position in the list, 2, so code that mistook a name's
// position for its value would fail the Bitter check.
enum class eFlavour { Sweet = 0, Sour = 1, Bitter = 5 };
}
ENGINE_ENUM_NAMES(eFlavour, Sweet, Sour, Bitter)

namespace {
struct Candy : engine::Component {
    ENGINE_COMPONENT(Candy)
public:
    float Weight = 1.5f;
    eFlavour Flavour = eFlavour::Sweet;
    std::vector<int> Sizes;
    bool awokeWithWeight = false;
    void Reflect(engine::Reflector& r) override { r("Weight", Weight)("Flavour", Flavour)("Sizes", Sizes); }
    // Remembers whether the template's weight was already in place when Awake ran. The default 1.5
    // leaves the flag false, and 3.0 is exact in a float, so == is reliable.
    void Awake() override { awokeWithWeight = Weight == 3.0f; }
};
}  // namespace
ENGINE_REGISTER_COMPONENT(Candy)

namespace {
struct TemplateFixture : ::testing::Test {
    engine::Scene scene;
    void SetUp() override { engine::TemplateLibrary::Clear(); }
    void TearDown() override { engine::TemplateLibrary::Clear(); }
};

// An empty result means Add accepted the template. Exceptions other than AssetError are not caught
// here and fail the calling test.
std::string ErrorOf(const engine::Json& t) {
    try {
        engine::TemplateLibrary::Add(t, "candy.json");
    } catch (const engine::AssetError& e) {
        return e.what();
    }
    return "";
}

TEST_F(TemplateFixture, FieldsAreSetBeforeAwakeAndDefaultsKept) {
    engine::TemplateLibrary::Add(engine::Json::parse(R"({"name": "Box", "tag": "Throwable", "layer": 9,
        "components": [{"type": "Candy", "Weight": 3.0, "Flavour": "Bitter"}],
        "children": [{"name": "Center", "position": [0, 0.5, 0]}]})"));
    auto* o = engine::TemplateLibrary::Instantiate("Box", scene);
    auto* c = o->GetComponent<Candy>();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->awokeWithWeight);
    EXPECT_EQ(c->Flavour, eFlavour::Bitter);
    EXPECT_TRUE(c->Sizes.empty());
    EXPECT_EQ(o->Tag(), "Throwable");
    EXPECT_EQ(o->Layer(), 9);
    ASSERT_NE(o->FindChild("Center"), nullptr);
    EXPECT_FLOAT_EQ(o->FindChild("Center")->GetTransform().Position().y, 0.5f);
}

TEST_F(TemplateFixture, BadDataNamesTemplateFieldAndValue) {
    struct Case {
        const char* json;
        const char* mustContain;
    };
    // These must be refused by Add itself, before any Instantiate. The misspelt Wieght has to
    // raise an error instead of quietly leaving Weight at its default.
    const Case cases[] = {
        {R"({"name": "A", "components": [{"type": "Lollipop"}]})", "unknown component type \"Lollipop\" in template \"A\""},
        {R"({"name": "B", "components": [{"type": "Candy", "Flavour": "Salty"}]})", "unknown eFlavour name \"Salty\""},
        {R"({"name": "C", "components": [{"type": "Candy", "Wieght": 2}]})", "Wieght: unknown field"},
        {R"({"name": "D", "components": [{"type": "Candy", "Weight": "heavy"}]})", "Weight: expected a number"},
        {R"({"name": "E", "colour": "red"})", "colour: unknown key"},
        {R"({"components": []})", "without a \"name\""},
    };
    for (const Case& c : cases) {
        const std::string error = ErrorOf(engine::Json::parse(c.json));
        EXPECT_NE(error.find(c.mustContain), std::string::npos) << c.json << " gave: " << error;
        EXPECT_NE(error.find("candy.json"), std::string::npos) << error;
    }
}

TEST_F(TemplateFixture, NestedTemplateAppliesOverrides) {
    engine::TemplateLibrary::Add(engine::Json::parse(R"({"name": "Part", "components": [{"type": "Candy"}]})"));
    engine::TemplateLibrary::Add(engine::Json::parse(
        R"({"name": "Whole", "children": [{"template": "Part", "name": "Left", "position": [-1, 0, 0]}]})"));
    // Whole lists no components, so the Candy on Left can only come from Part, while the name and
    // position come from the child entry.
    auto* o = engine::TemplateLibrary::Instantiate("Whole", scene);
    auto* left = o->FindChild("Left");
    ASSERT_NE(left, nullptr);
    EXPECT_NE(left->GetComponent<Candy>(), nullptr);
    EXPECT_FLOAT_EQ(left->GetTransform().LocalPosition().x, -1.0f);
}

TEST_F(TemplateFixture, UnknownTemplateIsAnError) {
    EXPECT_THROW(engine::TemplateLibrary::Instantiate("Nope", scene), engine::AssetError);
}

}  // namespace
