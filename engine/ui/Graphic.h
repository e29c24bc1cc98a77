#pragma once
// Base of everything the interface draws (images, texts). A graphic keeps its geometry in local
// units and rebuilds it only when its rectangle's size or its own content changed; each frame it
// is moved to window pixels and tinted on the way into the draw list, so moving, fading or
// recolouring costs no rebuild.
#include <cstdint>
#include <vector>

#include "engine/render/DrawList2D.h"
#include "engine/ui/Affine2D.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

// Component-wise product (tints, group alpha).
inline Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

class Graphic : public UiBehaviour {
public:
    ~Graphic() override;
    void Reflect(Reflector& r) override;
    void Awake() override;
    void OnDestroy() override;

    const Color& GetColor() const { return m_Color; }
    virtual void SetColor(const Color& i_Color) { m_Color = i_Color; }
    float Alpha() const { return m_Color.a; }
    void SetAlpha(float i_Alpha) {
        Color c = m_Color;
        c.a = i_Alpha;
        SetColor(c);
    }
    bool RaycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool i_Value) { m_RaycastTarget = i_Value; }

    // A multiplier kept apart from the colour, driven by selectables' transitions, so game code
    // that records and restores colours never sees the press tint.
    const Color& Tint() const { return m_Tint; }
    void SetTint(const Color& i_Tint) { m_Tint = i_Tint; }

    // Forces a geometry rebuild at the next draw.
    void SetGeometryDirty() { m_GeometryDirty = true; }

    // Whether a window point hits this graphic (its rectangle by default).
    virtual bool HitTest(const Vec2& i_Window);

    // Appends this graphic to the draw list. i_GroupAlpha is the product of the canvas groups
    // above; i_CanvasScale the canvas scale factor (texts pick glyph sizes from it). The window-space
    // vertices are kept, so a graphic that neither moved nor changed colour is only copied.
    void Draw(DrawList2D& io_List, float i_GroupAlpha, float i_CanvasScale);

    // The geometry as last built (tests read it).
    struct Batch {
        TextureId texture = 0;
        bool alphaTexture = false;
        uint8_t colorSource = 0;  // which colour multiplies the batch (see ColorForBatch)
        uint32_t firstVertex = 0, vertexCount = 0;
        uint32_t firstIndex = 0, indexCount = 0;
    };
    struct Mesh {
        std::vector<Vertex2D> vertices;  // local units, colours relative to the batch colour
        std::vector<uint32_t> indices;   // relative to the batch's first vertex
        std::vector<Batch> batches;
        void Clear() {
            vertices.clear();
            indices.clear();
            batches.clear();
        }
        // Starts a batch; following AddVertex/AddIndex calls fill it.
        Batch& Begin(TextureId i_Texture, bool i_AlphaTexture, uint8_t i_ColorSource = 0);
        uint32_t AddVertex(const Vec2& i_Position, const Vec2& i_Uv, const Color& i_Color = Color::White());
        void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
        void AddQuad(const Vec2& i_Min, const Vec2& i_Max, const Vec2& i_UvMin, const Vec2& i_UvMax,
                     const Color& i_Color = Color::White());
    };
    const Mesh& GetMesh();  // rebuilt first when needed

protected:
    virtual void RebuildMesh(Mesh& o_Mesh, const engine::Rect& i_LocalRect, float i_CanvasScale) = 0;
    // True when the geometry depends on something besides the rectangle that has changed.
    virtual bool NeedsRebuild(float /*i_CanvasScale*/) { return false; }
    virtual Color ColorForBatch(uint8_t /*i_Source*/) const { return m_Color; }
    // Extra geometry that changes too often to bake (a blinking caret).
    virtual void DrawExtra(DrawList2D&, const Affine2D&, float /*i_GroupAlpha*/) {}

    Color m_Color = Color::White();
    bool m_RaycastTarget = true;

private:
    void RebuildIfNeeded(float i_CanvasScale);

    Color m_Tint = Color::White();
    Mesh m_Mesh;
    uint64_t m_MeshVersion = 0;
    std::vector<Vertex2D> m_World;    // m_Mesh placed and tinted, as last drawn
    std::vector<Color> m_BatchColors;  // the colour each batch was last drawn with
    uint64_t m_WorldRectVersion = UINT64_MAX;
    uint64_t m_WorldMeshVersion = UINT64_MAX;
    uint64_t m_RectVersionSeen = 0;
    float m_LastCanvasScale = 1;
    bool m_GeometryDirty = true;
};

}  // namespace engine
