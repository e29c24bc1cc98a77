#pragma once
// A polyline drawn as a ribbon that faces the camera (the aiming line). Width and colour run
// from the start values to the end values along the line's length. Template form:
//   { "type": "LineRenderer", "material": "Line", "startWidth": 0.1, "endWidth": 0.02,
//     "startColor": "#ffffff", "endColor": [1, 1, 1, 0], "useWorldSpace": true, "textureMode": "Stretch" }
#include <vector>

#include "engine/render/DynamicVertex.h"
#include "engine/render/Renderable.h"

namespace engine {

class LineRenderer : public Renderable {
    ENGINE_COMPONENT(LineRenderer)
public:
    // Stretch maps the texture once over the whole line; Tile repeats it once per world unit.
    enum class TextureMode { Stretch, Tile };

    Kind GetKind() const override { return Kind::Line; }
    void Reflect(Reflector& r) override;

    int PositionCount() const { return static_cast<int>(m_Positions.size()); }
    // Keeps existing points; new ones start at the origin. Capacity is kept when shrinking.
    void SetPositionCount(int i_Count);
    void SetPosition(int i_Index, const Vec3& i_Position);
    Vec3 GetPosition(int i_Index) const;
    void SetPositions(const Vec3* i_Positions, size_t i_Count);
    void SetPositions(const std::vector<Vec3>& i_Positions) { SetPositions(i_Positions.data(), i_Positions.size()); }
    const std::vector<Vec3>& Positions() const { return m_Positions; }

    float StartWidth() const { return m_StartWidth; }
    float EndWidth() const { return m_EndWidth; }
    void SetWidths(float i_Start, float i_End);
    const Color& StartColor() const { return m_StartColor; }
    const Color& EndColor() const { return m_EndColor; }
    void SetColors(const Color& i_Start, const Color& i_End);
    bool UseWorldSpace() const { return m_UseWorldSpace; }
    void SetUseWorldSpace(bool i_World) { m_UseWorldSpace = i_World; }
    TextureMode GetTextureMode() const { return m_TextureMode; }
    void SetTextureMode(TextureMode i_Mode) { m_TextureMode = i_Mode; }

    // Width and colour at a fraction of the line's length (0 start, 1 end).
    float WidthAt(float i_Fraction) const;
    Color ColorAt(float i_Fraction) const;

    // Appends the ribbon as seen from i_View: two vertices per point, two triangles per segment.
    // Nothing is appended for fewer than two points.
    void BuildRibbon(const ViewPoint& i_View, std::vector<DynamicVertex>& o_Vertices,
                     std::vector<uint32_t>& o_Indices) const;

protected:
    const char* DefaultMaterialName() const override { return "Line"; }

private:
    std::vector<Vec3> m_Positions;
    float m_StartWidth = 0.1f;
    float m_EndWidth = 0.1f;
    Color m_StartColor = Color::White();
    Color m_EndColor = Color::White();
    bool m_UseWorldSpace = true;
    TextureMode m_TextureMode = TextureMode::Stretch;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::LineRenderer::TextureMode, Stretch, Tile)
