/*
 * Checks mesh geometry fetched by name from MeshLibrary: the built-in shapes, meshes assembled
 * from JSON parts, and the errors for bad part lists. The shape tests walk vertices and index
 * triples to compare bounds, normals and winding, while the JSON tests first call AddFromJson and
 * then look the result up with Get. The library is reached through static calls and is not reset
 * between tests, so each mesh added here has a name of its own.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "RenderTestKit.h"
#include "engine/assets/AssetError.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshLibrary.h"

using engine::Mesh;
using engine::MeshLibrary;
using engine::Vec3;

namespace {

// One built-in shape with the bounds it must fill. The name serves both as the library key and as
// the test's suffix.
struct ShapeCase {
    const char* name;
    Vec3 min, max;
    bool closed;  // a solid: normals point away from the centre
};

class ProceduralMesh : public ::testing::TestWithParam<ShapeCase> {};

using rendertest::ExpectNear;

TEST_P(ProceduralMesh, BoundsNormalsAndWinding) {
    const ShapeCase& c = GetParam();
    auto mesh = MeshLibrary::Get(c.name);
    ASSERT_TRUE(mesh) << c.name;
    ASSERT_FALSE(mesh->indices.empty());
    ASSERT_EQ(mesh->indices.size() % 3, 0u);
    ExpectNear(mesh->GetBounds().min, c.min, 1e-4f);
    ExpectNear(mesh->GetBounds().max, c.max, 1e-4f);

    const Vec3 centre = mesh->GetBounds().Center();
    for (const auto& v : mesh->vertices) {
        EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
        EXPECT_NEAR(glm::length(v.outlineNormal), 1.0f, 1e-4f);
        if (c.closed) {
            // Holds for convex solids centred on their bounds: a box corner at (0.5, 0.5, 0.5)
            // with normal (1, 0, 0) gives 0.5. The small negative limit absorbs rounding where a
            // normal is at right angles to the offset.
            EXPECT_GE(glm::dot(v.normal, v.position - centre), -1e-4f) << c.name;
        }
    }
    // Every triangle winds counter-clockwise about the normals of its corners, with no slivers.
    for (size_t i = 0; i < mesh->indices.size(); i += 3) {
        const auto& a = mesh->vertices[mesh->indices[i]];
        const auto& b = mesh->vertices[mesh->indices[i + 1]];
        const auto& d = mesh->vertices[mesh->indices[i + 2]];
        const Vec3 cross = glm::cross(b.position - a.position, d.position - a.position);
        // The cross product's length is twice the triangle's area, so zero means that corners
        // coincide or lie on one line. The assertion stops here because such a triangle has no
        // side to test.
        ASSERT_GT(glm::length(cross), 0.0f);
        // Summing the three normals gives the average facing, which suits smooth shapes whose
        // corner normals differ as well as flat faces.
        EXPECT_GT(glm::dot(cross, a.normal + b.normal + d.normal), 0.0f) << c.name << " triangle " << i / 3;
    }
}

// The lambda makes the shape name the suffix of the test name, so names must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ProceduralMesh,
    ::testing::Values(ShapeCase{"box", Vec3(-0.5f), Vec3(0.5f), true},
                      ShapeCase{"sphere", Vec3(-0.5f), Vec3(0.5f), true},
                      ShapeCase{"capsule", Vec3(-0.5f, -1, -0.5f), Vec3(0.5f, 1, 0.5f), true},
                      ShapeCase{"cylinder", Vec3(-0.5f, -1, -0.5f), Vec3(0.5f, 1, 0.5f), true},
                      ShapeCase{"cone", Vec3(-0.5f, -0.5f, -0.5f), Vec3(0.5f, 0.5f, 0.5f), true},
                      ShapeCase{"plane", Vec3(-5, 0, -5), Vec3(5, 0, 5), false},
                      ShapeCase{"quad", Vec3(-0.5f, -0.5f, 0), Vec3(0.5f, 0.5f, 0), false}),
    [](const auto& info) { return std::string(info.param.name); });

// The parameterised test skips its outward check for open shapes and would accept a plane that
// faces down, so the side is fixed here.
TEST(MeshFactoryTest, FlatShapesFaceTheirStatedSide) {
    for (const auto& v : MeshLibrary::Get("plane")->vertices) ExpectNear(v.normal, Vec3(0, 1, 0), 1e-6f);
    for (const auto& v : MeshLibrary::Get("quad")->vertices) ExpectNear(v.normal, Vec3(0, 0, -1), 1e-6f);
}

TEST(MeshFactoryTest, OutlineNormalsAreSharedAtHardCorners) {
    // A box corner has three copies with three face normals; the hull must move them together.
    const Mesh box = engine::MeshFactory::Box();
    int copies = 0;
    for (const auto& v : box.vertices)
        if (glm::length(v.position - Vec3(0.5f)) < 1e-5f) {
            ++copies;
            ExpectNear(v.outlineNormal, glm::normalize(Vec3(1)), 1e-5f);
        }
    EXPECT_EQ(copies, 3);
}

TEST(MeshLibraryTest, BuildsMeshesFromPlacedTintedParts) {
    // test_axe refers to test_blade, which comes later in the same array, so parts must resolve
    // whatever the order of definition.
    MeshLibrary::AddFromJson(engine::Json::parse(R"({ "meshes": [
        { "name": "test_axe", "parts": [
            { "shape": "box", "position": [0, 1, 0], "scale": [0.2, 2, 0.2], "color": "#ff0000" },
            { "mesh": "test_blade", "position": [0, 2, 0.5] } ] },
        { "name": "test_blade", "parts": [ { "shape": "box", "scale": [0.1, 0.5, 1] } ] } ] })"),
                             "axe.json");
    auto axe = MeshLibrary::Get("test_axe");
    ASSERT_TRUE(axe);
    ExpectNear(axe->GetBounds().min, Vec3(-0.1f, 0, -0.1f), 1e-5f);
    // The blade is 0.5 high around y = 2 and 1 deep around z = 0.5, so it reaches y = 2.25 and z =
    // 1. The handle, 2 high around y = 1, gives the lower bound of 0.
    ExpectNear(axe->GetBounds().max, Vec3(0.1f, 2.25f, 1.0f), 1e-5f);
    // Each box has 4 corners on each of 6 faces, so two boxes give 48.
    EXPECT_EQ(axe->vertices.size(), 48u);
    EXPECT_EQ(axe->vertices.front().color, engine::Color::Hex(0xff0000));
    // Parts are appended in order, so the last vertex belongs to the blade, which has no colour
    // and stays white.
    EXPECT_EQ(axe->vertices.back().color, engine::Color::White());
}

TEST(MeshLibraryTest, MirroredPartsKeepFacesOutward) {
    // A negative scale on one axis reverses the winding of the triangles, so the builder has to
    // turn them back. This JSON is also a single mesh object without the "meshes" array.
    MeshLibrary::AddFromJson(engine::Json::parse(R"({ "name": "test_mirror",
        "parts": [ { "shape": "sphere", "scale": [-1, 1, 1] } ] })"));
    auto m = MeshLibrary::Get("test_mirror");
    ASSERT_TRUE(m);
    for (size_t i = 0; i < m->indices.size(); i += 3) {
        const auto& a = m->vertices[m->indices[i]];
        const auto& b = m->vertices[m->indices[i + 1]];
        const auto& c = m->vertices[m->indices[i + 2]];
        // The sphere is centred on the origin, so a corner's position doubles as its outward
        // direction.
        ASSERT_GT(glm::dot(glm::cross(b.position - a.position, c.position - a.position), a.position), 0.0f);
    }
}

TEST(MeshLibraryTest, BadPartsNameTheFileAndField) {
    struct Case {
        const char* json;
        const char* expected;
    } cases[] = {
        {R"({ "name": "bad1", "parts": [ { "shape": "pyramid" } ] })", "parts[0].shape"},
        {R"({ "name": "bad2", "parts": [ { "mesh": "nowhere" } ] })", "parts[0].mesh"},
        {R"({ "name": "bad3", "parts": [ { "shape": "box", "mesh": "box" } ] })", "parts[0]"},
        {R"({ "name": "bad4", "parts": [ { "shape": "box", "scale": [1, 2] } ] })", "parts[0].scale"},
        {R"({ "meshes": [ { "name": "c1", "parts": [ { "mesh": "c2" } ] },
                          { "name": "c2", "parts": [ { "mesh": "c1" } ] } ] })", "circle"},
    };
    for (const Case& c : cases) {
        try {
            MeshLibrary::AddFromJson(engine::Json::parse(c.json), "meshes/bad.json");
            // Reached only when nothing was thrown. It records the failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const engine::AssetError& e) {
            EXPECT_NE(std::string(e.what()).find("meshes/bad.json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
}

}  // namespace
