/*
 * Checks the triangles an Image builds: their total area, the points they cover, and where their
 * corners and texture coordinates lie. The geometry tests take one image from Square(), change it
 * through its setters and read GetMesh() straight away, with no frame step between. Area() and
 * Covers() judge a mesh by what it draws, so the radial test doesn't depend on how the shape is
 * split into triangles. The last test reads sprite pixels instead of geometry.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiTestScene.h"
#include "engine/ui/SpriteRegistry.h"

using engine::Image;
using engine::Vec2;

namespace {
class ImageGeometryTest : public uitest::UiScene {
public:
    // A 100 x 100 image centred on the screen; its local rectangle is -50..50 on both axes.
    Image* Square() {
        engine::SceneObject* o = scene.CreateObject("Fill", Canvas("C"));
        auto* rt = o->AddComponent<engine::RectTransform>();
        rt->SetSizeDelta({100, 100});
        return o->AddComponent<Image>();
    }
};

// Half the cross product of two edges; the absolute value makes winding order irrelevant.
float TriangleArea(const Vec2& a, const Vec2& b, const Vec2& c) {
    return 0.5f * std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
}

// Overlapping triangles count twice here, so a matching total also speaks against overlap. A mesh
// without batches gives exactly 0.
float Area(const engine::Graphic::Mesh& m) {
    float area = 0;
    for (const auto& b : m.batches)
        for (uint32_t i = 0; i < b.indexCount; i += 3) {
            const auto& v = m.vertices;
            // Indices count from the batch's own first vertex, so firstVertex has to be added to
            // each before the lookup.
            const uint32_t* idx = &m.indices[b.firstIndex + i];
            area += TriangleArea(v[b.firstVertex + idx[0]].position, v[b.firstVertex + idx[1]].position,
                                 v[b.firstVertex + idx[2]].position);
        }
    return area;
}

// A point lies in a triangle when the three triangles it forms with the corners add up to the
// whole. For (0,0), (10,0), (0,10) with area 50, the point (2,2) gives 30 + 10 + 10 = 50, while
// (10,10) gives 150 and is outside.
bool Covers(const engine::Graphic::Mesh& m, const Vec2& p) {
    for (const auto& b : m.batches)
        for (uint32_t i = 0; i < b.indexCount; i += 3) {
            const uint32_t* idx = &m.indices[b.firstIndex + i];
            const Vec2 a = m.vertices[b.firstVertex + idx[0]].position, c = m.vertices[b.firstVertex + idx[1]].position,
                       d = m.vertices[b.firstVertex + idx[2]].position;
            const float whole = TriangleArea(a, c, d);
            // Collapsed triangles are skipped, since a point on their line would also sum to zero.
            // The tolerance absorbs rounding and lets points on an edge count as covered.
            if (whole > 0 && std::fabs(TriangleArea(p, c, d) + TriangleArea(a, p, d) + TriangleArea(a, c, p) - whole) < 1e-2f)
                return true;
        }
    return false;
}

// Screen y grows downwards: "top" is y = -50, and clockwise on screen turns from top to right.
TEST_F(ImageGeometryTest, RadialFillCoversTheSweptPart) {
    struct Case {
        int origin;
        bool clockwise;
        float amount;
        float areaFraction;
        Vec2 inside, outside;
    };
    // The sweep starts at the middle of the origin's side. From the bottom, clockwise by 0.25
    // covers the lower-left quarter, so (-20, 20) is in and (20, 20) is out. The first two rows
    // probe both ends of one sweep.
    const Case cases[] = {
        {Image::k360Top, true, 0.125f, 0.125f, {20, -45}, {-20, -45}},
        {Image::k360Top, true, 0.125f, 0.125f, {20, -45}, {45, -20}},
        {Image::k360Top, false, 0.125f, 0.125f, {-20, -45}, {20, -45}},
        {Image::k360Bottom, true, 0.25f, 0.25f, {-20, 20}, {20, 20}},
        {Image::k360Right, true, 0.5f, 0.5f, {0, 20}, {0, -20}},
        {Image::k360Left, true, 0.75f, 0.75f, {20, 20}, {-20, 20}},
        {Image::k360Top, true, 0.999f, 0.999f, {-1, -45}, {-0.1f, -49.9f}},  // the missing sliver is just before the top
    };
    Image* image = Square();
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Radial360);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "origin " << c.origin << " amount " << c.amount << (c.clockwise ? " cw" : " ccw"));
        image->SetFillOrigin(c.origin);
        image->SetFillClockwise(c.clockwise);
        image->SetFillAmount(c.amount);
        const auto& mesh = image->GetMesh();
        // Area follows angle exactly at multiples of 1/8, where the sweep ends on a corner or a
        // side's middle. At 0.999 the missing 0.36 degrees are about 7.9 square units, 0.0008 of
        // the square instead of 0.001, which the tolerance allows.
        EXPECT_NEAR(Area(mesh) / 10000.0f, c.areaFraction, 1e-3f);
        EXPECT_TRUE(Covers(mesh, c.inside));
        EXPECT_FALSE(Covers(mesh, c.outside));
    }
    image->SetFillAmount(0);
    EXPECT_EQ(Area(image->GetMesh()), 0);
    // A full turn starts and ends at the same angle, and must still give the whole square, not
    // nothing.
    image->SetFillAmount(1);
    EXPECT_NEAR(Area(image->GetMesh()), 10000, 1e-2f);
    image->SetFillAmount(-0.4f);  // a health bar below zero
    EXPECT_EQ(image->FillAmount(), 0);
}

TEST_F(ImageGeometryTest, LinearFillsCutTheQuadAndItsTextureTogether) {
    struct Case {
        Image::FillMethod method;
        int origin;
        Vec2 min, max;      // expected quad, local units
        Vec2 uvMin, uvMax;  // without a sprite the texture spans 0..1
    };
    // 0.3 of 100 units is 30: from the left x runs -50..-20 with u 0..0.3, from the right 20..50
    // with u 0.7..1. The picture is cropped, not squeezed. v grows downwards like y, so a bottom
    // fill keeps 0.7..1.
    const Case cases[] = {
        {Image::FillMethod::Horizontal, Image::kOriginLeft, {-50, -50}, {-20, 50}, {0, 0}, {0.3f, 1}},
        {Image::FillMethod::Horizontal, Image::kOriginRight, {20, -50}, {50, 50}, {0.7f, 0}, {1, 1}},
        {Image::FillMethod::Vertical, Image::kOriginBottom, {-50, 20}, {50, 50}, {0, 0.7f}, {1, 1}},
        {Image::FillMethod::Vertical, Image::kOriginTop, {-50, -50}, {50, -20}, {0, 0}, {1, 0.3f}},
    };
    Image* image = Square();
    image->SetType(Image::Type::Filled);
    image->SetFillAmount(0.3f);
    for (const Case& c : cases) {
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        const auto& m = image->GetMesh();
        // Vertices 0 and 2 are opposite corners, the minimum and the maximum; the count is
        // asserted first so that both exist.
        ASSERT_EQ(m.vertices.size(), 4u);
        EXPECT_NEAR(m.vertices[0].position.x, c.min.x, 1e-3f);
        EXPECT_NEAR(m.vertices[0].position.y, c.min.y, 1e-3f);
        EXPECT_NEAR(m.vertices[2].position.x, c.max.x, 1e-3f);
        EXPECT_NEAR(m.vertices[2].position.y, c.max.y, 1e-3f);
        EXPECT_NEAR(m.vertices[0].uv.x, c.uvMin.x, 1e-5f);
        EXPECT_NEAR(m.vertices[0].uv.y, c.uvMin.y, 1e-5f);
        EXPECT_NEAR(m.vertices[2].uv.x, c.uvMax.x, 1e-5f);
        EXPECT_NEAR(m.vertices[2].uv.y, c.uvMax.y, 1e-5f);
    }
}

TEST_F(ImageGeometryTest, SlicedSpritesKeepTheirCorners) {
    auto sprite = engine::SpriteRegistry::Find("UI/RoundedRect");
    ASSERT_TRUE(sprite);
    const float border = sprite->Border().x;
    Image* image = Square();
    image->SetSprite(sprite);
    image->SetType(Image::Type::Sliced);
    image->GetRectTransform().SetSizeDelta({300, 100});
    const auto& m = image->GetMesh();
    // Nine patches with four vertices each, none shared between neighbours.
    ASSERT_EQ(m.vertices.size(), 9u * 4u);
    // The top-left corner patch is exactly the border, whatever the size.
    EXPECT_NEAR(m.vertices[2].position.x - m.vertices[0].position.x, border, 1e-3f);
    EXPECT_NEAR(m.vertices[2].position.y - m.vertices[0].position.y, border, 1e-3f);
    EXPECT_NEAR(Area(m), 300 * 100, 0.1f);
    // Smaller than its corners, the corners shrink to fit and the middle row and column vanish.
    image->GetRectTransform().SetSizeDelta({30, 30});
    const auto& small = image->GetMesh();
    // Only the 2 x 2 corner patches remain, and together they still fill 30 x 30.
    EXPECT_EQ(small.vertices.size(), 4u * 4u);
    EXPECT_NEAR(Area(small), 900, 0.1f);
}

TEST_F(ImageGeometryTest, PreserveAspectFitsTheSprite) {
    auto sprite = engine::SpriteRegistry::Find("UI/Button");  // 64 x 72
    ASSERT_TRUE(sprite);
    Image* image = Square();
    image->SetSprite(sprite);
    image->GetRectTransform().SetSizeDelta({200, 90});
    image->SetPreserveAspect(true);
    const auto& m = image->GetMesh();
    // Height is the tighter limit: 90 / 72 = 1.25 against 200 / 64 = 3.125, so the width becomes
    // 64 * 1.25 = 80.
    EXPECT_NEAR(m.vertices[2].position.y - m.vertices[0].position.y, 90, 1e-3f);
    EXPECT_NEAR(m.vertices[2].position.x - m.vertices[0].position.x, 80, 1e-3f);
    EXPECT_NEAR(m.vertices[0].position.x, -40, 1e-3f);  // centred: the pivot is the middle
}

TEST_F(ImageGeometryTest, EveryStandardSpriteIsRegisteredAndDrawn) {
    const char* names[] = {"UI/White", "UI/RoundedRect", "UI/RoundedRectSmall", "UI/Pill", "UI/Button",
                           "UI/PanelOutline", "UI/Shadow", "UI/Circle", "UI/Ring", "UI/Glow", "UI/GradientVertical",
                           "UI/GradientHorizontal", "Icon/ArrowLeft", "Icon/ArrowRight", "Icon/ArrowUp",
                           "Icon/ArrowDown", "Icon/Coin", "Icon/Star", "Icon/Lock", "Icon/Cog", "Icon/Sound",
                           "Icon/SoundOff", "Icon/Vibration", "Icon/Close", "Icon/Check", "Icon/Play"};
    for (const char* n : names) {
        SCOPED_TRACE(n);
        auto s = engine::SpriteRegistry::Find(n);
        ASSERT_TRUE(s);
        const engine::TextureStore::Texture* t = engine::TextureStore::Get(s->Texture());
        ASSERT_TRUE(t);
        // Something opaque in it, and transparent edges on the round ones (anti-aliased, not cut).
        int opaque = 0, partial = 0;
        const auto& r = s->PixelRect();
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x) {
                // Four bytes per pixel with alpha last, rows following each other without padding:
                // at width 256, pixel (2, 1) has its alpha at (256 + 2) * 4 + 3 = 1035.
                const uint8_t a = t->pixels[(static_cast<size_t>(y) * t->width + x) * 4 + 3];
                opaque += a == 255;
                partial += a > 0 && a < 255;
            }
        EXPECT_GT(opaque + partial, 0);
        // rfind from position 0 tests for a prefix. Other sprites may have hard edges.
        if (std::string(n).rfind("Icon/", 0) == 0 || std::string(n) == "UI/Circle") {
            EXPECT_GT(partial, 0);
        }
    }
}

}  // namespace
