/*
 * Keeps a graphic's geometry twice: a mesh in local units, filled by the subclass's RebuildMesh,
 * and a placed and tinted copy that goes to the draw list. Draw first lets RebuildIfNeeded refresh
 * the mesh, which raises m_MeshVersion, and then redoes the placed copy only when the placement,
 * the mesh version or a batch colour differs from the last draw. The mesh builder methods work on
 * the newest batch, so Begin must come before any vertex or triangle.
 */
#include "engine/ui/Graphic.h"

#include "engine/assets/Reflector.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Repeats the unlinking done in OnDestroy, so the rectangle drops its pointer even if the graphic
// is deleted without that call.
Graphic::~Graphic() {
    if (RectTransform* rt = FindRect()) rt->ClearCompanion(this);
}

void Graphic::Reflect(Reflector& r) { r("color", m_Color)("raycastTarget", m_RaycastTarget); }

void Graphic::Awake() {
    RectTransform& rt = GetRectTransform();
    // A rectangle that already has a graphic keeps it; a later one on the same object does not
    // take over.
    if (!rt.GetGraphic()) rt.SetCompanion(this);
}

void Graphic::OnDestroy() {
    if (RectTransform* rt = FindRect()) rt->ClearCompanion(this);
}

bool Graphic::HitTest(const Vec2& i_Window) { return GetRectTransform().ContainsScreenPoint(i_Window); }

Graphic::Batch& Graphic::Mesh::Begin(TextureId i_Texture, bool i_AlphaTexture, uint8_t i_ColorSource) {
    Batch b;
    b.texture = i_Texture;
    b.alphaTexture = i_AlphaTexture;
    b.colorSource = i_ColorSource;
    // A batch is a contiguous range from here on, so it must be finished before the next Begin.
    b.firstVertex = static_cast<uint32_t>(vertices.size());
    b.firstIndex = static_cast<uint32_t>(indices.size());
    batches.push_back(b);
    return batches.back();
}

uint32_t Graphic::Mesh::AddVertex(const Vec2& i_Position, const Vec2& i_Uv, const Color& i_Color) {
    Batch& b = batches.back();
    vertices.push_back(Vertex2D{i_Position, i_Uv, i_Color});
    // The index counts from the batch's own first vertex: after a batch of four vertices, the next
    // batch starts at 0 again, not 4.
    return b.vertexCount++;
}

void Graphic::Mesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
    batches.back().indexCount += 3;
}

void Graphic::Mesh::AddQuad(const Vec2& i_Min, const Vec2& i_Max, const Vec2& i_UvMin, const Vec2& i_UvMax,
                            const Color& i_Color) {
    const uint32_t a = AddVertex({i_Min.x, i_Min.y}, {i_UvMin.x, i_UvMin.y}, i_Color);
    const uint32_t b = AddVertex({i_Max.x, i_Min.y}, {i_UvMax.x, i_UvMin.y}, i_Color);
    const uint32_t c = AddVertex({i_Max.x, i_Max.y}, {i_UvMax.x, i_UvMax.y}, i_Color);
    const uint32_t d = AddVertex({i_Min.x, i_Max.y}, {i_UvMin.x, i_UvMax.y}, i_Color);
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void Graphic::RebuildIfNeeded(float i_CanvasScale) {
    RectTransform& rt = GetRectTransform();
    const uint64_t rectVersion = rt.RectVersion();
    // NeedsRebuild is asked last, so it is not called when the dirty flag or the rectangle already
    // forces a rebuild.
    if (!m_GeometryDirty && rectVersion == m_RectVersionSeen && !NeedsRebuild(i_CanvasScale)) return;
    m_Mesh.Clear();
    RebuildMesh(m_Mesh, rt.LocalRect(), i_CanvasScale);
    m_RectVersionSeen = rectVersion;
    m_LastCanvasScale = i_CanvasScale;
    // Cleared after RebuildMesh because building can set the flag itself, as Image does when it
    // looks up its sprite; clearing it earlier would cause a second rebuild.
    m_GeometryDirty = false;
    ++m_MeshVersion;
}

const Graphic::Mesh& Graphic::GetMesh() {
    RebuildIfNeeded(m_LastCanvasScale);
    return m_Mesh;
}

void Graphic::Draw(DrawList2D& io_List, float i_GroupAlpha, float i_CanvasScale) {
    RebuildIfNeeded(i_CanvasScale);
    RectTransform& rt = GetRectTransform();
    const uint64_t placement = rt.Version();
    // The batch count must be compared before the resize below makes both sizes equal.
    bool same = placement == m_WorldRectVersion && m_MeshVersion == m_WorldMeshVersion &&
                m_BatchColors.size() == m_Mesh.batches.size();
    m_BatchColors.resize(m_Mesh.batches.size());
    for (size_t i = 0; i < m_Mesh.batches.size(); ++i) {
        Color c = Multiply(ColorForBatch(m_Mesh.batches[i].colorSource), m_Tint);
        c.a *= i_GroupAlpha;
        if (!(c == m_BatchColors[i])) same = false, m_BatchColors[i] = c;
    }
    const Affine2D& m = rt.LocalToWorld();
    if (!same) {
        m_World.resize(m_Mesh.vertices.size());
        for (size_t bi = 0; bi < m_Mesh.batches.size(); ++bi) {
            const Batch& b = m_Mesh.batches[bi];
            const Color& c = m_BatchColors[bi];
            for (uint32_t i = b.firstVertex; i < b.firstVertex + b.vertexCount; ++i) {
                const Vertex2D& v = m_Mesh.vertices[i];
                m_World[i] = Vertex2D{m.Apply(v.position), v.uv, Multiply(v.color, c)};
            }
        }
        m_WorldRectVersion = placement;
        m_WorldMeshVersion = m_MeshVersion;
    }
    for (size_t bi = 0; bi < m_Mesh.batches.size(); ++bi) {
        const Batch& b = m_Mesh.batches[bi];
        if (b.indexCount == 0 || m_BatchColors[bi].a <= 0) continue;
        // Indices are relative to the batch, so the vertex pointer has to start at the batch's
        // first vertex.
        io_List.AddTriangles(b.texture, m_World.data() + b.firstVertex, b.vertexCount,
                             m_Mesh.indices.data() + b.firstIndex, b.indexCount, b.alphaTexture);
    }
    DrawExtra(io_List, m, i_GroupAlpha);
}

}  // namespace engine
