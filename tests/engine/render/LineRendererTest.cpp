/*
 * Exercises the ribbon that a LineRenderer builds from a list of points. A test makes a line in
 * the fixture's scene, sets its points and calls BuildRibbon with a fixed view, which fills the
 * fixture's vertex and index vectors. Point i owns vertices 2i and 2i + 1, one on each edge, so
 * the assertions recover width from their distance and the line itself from their midpoint.
 */
#include <gtest/gtest.h>

#include "engine/render/LineRenderer.h"
#include "engine/scene/Scene.h"

using engine::Color;
using engine::LineRenderer;
using engine::Vec3;

namespace {
class LineRendererTest : public ::testing::Test {
protected:
    LineRenderer* Make() { return m_Scene.CreateObject("line")->AddComponent<LineRenderer>(); }
    engine::Scene m_Scene;
    engine::ViewPoint m_View{Vec3(-10, 0, 0), Vec3(1, 0, 0), Vec3(0, 0, -1), Vec3(0, 1, 0), false};
    std::vector<engine::DynamicVertex> m_Vertices;
    std::vector<uint32_t> m_Indices;
};

TEST_F(LineRendererTest, WidthAndColourRunFromStartToEndAlongTheLength) {
    LineRenderer* line = Make();
    line->SetWidths(0.4f, 0.1f);
    line->SetColors(Color::Rgb(1, 0, 0, 1), Color::Rgb(0, 0, 1, 0));
    // Uneven spacing: the fraction follows length, not point index.
    const Vec3 points[] = {Vec3(0, 0, 0), Vec3(0, 0, 1), Vec3(0, 0, 4)};
    line->SetPositions(points, 3);
    line->BuildRibbon(m_View, m_Vertices, m_Indices);
    // Three points give 3 * 2 vertices; the two segments between them give 2 quads of 6 indices.
    ASSERT_EQ(m_Vertices.size(), 6u);
    ASSERT_EQ(m_Indices.size(), 12u);
    // The segments are 1 and 3 long, so the middle point sits at 1 / 4 of the length; counting by
    // index would put it at 0.5.
    const float fractions[] = {0, 0.25f, 1};
    for (int i = 0; i < 3; ++i) {
        const auto& a = m_Vertices[2 * i];
        const auto& b = m_Vertices[2 * i + 1];
        const float f = fractions[i];
        // At the middle point this is 0.4 - 0.3 * 0.25 = 0.325.
        EXPECT_NEAR(glm::length(b.position - a.position), 0.4f + (0.1f - 0.4f) * f, 1e-5f) << i;
        EXPECT_NEAR(glm::length((a.position + b.position) * 0.5f - points[i]), 0, 1e-5f);
        EXPECT_NEAR(a.color.r, 1 - f, 1e-5f);
        EXPECT_NEAR(a.color.b, f, 1e-5f);
        EXPECT_NEAR(a.color.a, 1 - f, 1e-5f);
        // The ribbon lies across the line and faces the viewer.
        EXPECT_NEAR(glm::dot(b.position - a.position, Vec3(0, 0, 1)), 0, 1e-5f);
        EXPECT_NEAR(glm::dot(b.position - a.position, m_View.forward), 0, 1e-5f);
    }
    EXPECT_EQ(line->WidthAt(0.5f), 0.25f);
}

TEST_F(LineRendererTest, FewerThanTwoPointsDrawNothingAndCountsResize) {
    LineRenderer* line = Make();
    line->BuildRibbon(m_View, m_Vertices, m_Indices);
    line->SetPositionCount(1);
    line->BuildRibbon(m_View, m_Vertices, m_Indices);
    EXPECT_TRUE(m_Vertices.empty());
    line->SetPositionCount(3);
    line->SetPosition(2, Vec3(0, 1, 0));
    line->SetPosition(7, Vec3(9));  // out of range: ignored
    EXPECT_EQ(line->PositionCount(), 3);
    EXPECT_EQ(line->GetPosition(2), Vec3(0, 1, 0));
    // An index past the end reads as the zero vector, which also shows that the write of 9 above
    // went nowhere.
    EXPECT_EQ(line->GetPosition(7), Vec3(0));
    line->SetPositionCount(0);
    EXPECT_EQ(line->PositionCount(), 0);
}

TEST_F(LineRendererTest, LocalPointsFollowTheTransform) {
    LineRenderer* line = Make();
    line->SetUseWorldSpace(false);
    line->GetTransform().SetPosition(Vec3(0, 2, 0));
    const Vec3 points[] = {Vec3(0, 0, 0), Vec3(0, 0, 1)};
    line->SetPositions(points, 2);
    line->BuildRibbon(m_View, m_Vertices, m_Indices);
    ASSERT_EQ(m_Vertices.size(), 4u);
    // The points have y = 0 themselves, so a midpoint at y = 2 can come only from the object's
    // position.
    EXPECT_NEAR(((m_Vertices[0].position + m_Vertices[1].position) * 0.5f).y, 2, 1e-5f);
}

TEST_F(LineRendererTest, TileModeRepeatsPerUnitOfLength) {
    LineRenderer* line = Make();
    const Vec3 points[] = {Vec3(0, 0, 0), Vec3(0, 0, 3)};
    line->SetPositions(points, 2);
    line->BuildRibbon(m_View, m_Vertices, m_Indices);
    // Vertex 2 is the first of the second point's pair. Without a mode set, u reaches 1 at the end
    // whatever the length.
    EXPECT_NEAR(m_Vertices[2].uv.x, 1, 1e-6f);
    // Emptied so that index 2 refers to the ribbon built next and not to the stretched one.
    m_Vertices.clear();
    line->SetTextureMode(LineRenderer::TextureMode::Tile);
    line->BuildRibbon(m_View, m_Vertices, m_Indices);
    EXPECT_NEAR(m_Vertices[2].uv.x, 3, 1e-6f);
}

}  // namespace
