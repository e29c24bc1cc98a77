/*
 * Holds mesh data together with the id and version by which a cache can tell that its copy is
 * stale. Geometry is edited freely through the public vectors or Append, and Finish must follow to
 * bring bounds, outline normals and version up to date. Copying makes a mesh with a new id,
 * whereas assignment keeps the target's id and raises its version.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace engine {
namespace {
std::atomic<uint64_t> g_NextMeshId{1};

struct PositionKey {
    int32_t x, y, z;
    bool operator==(const PositionKey&) const = default;
};
struct PositionHash {
    size_t operator()(const PositionKey& k) const {
        return (static_cast<size_t>(k.x) * 73856093u) ^ (static_cast<size_t>(k.y) * 19349663u) ^
               (static_cast<size_t>(k.z) * 83492791u);
    }
};
// Coordinates must stay within about 214,000 units of the origin for the result to fit int32_t.
PositionKey Quantize(const Vec3& p) {
    constexpr float kGrid = 1e4f;  // 0.1 mm: merges seams, keeps distinct corners apart
    return {static_cast<int32_t>(std::lround(p.x * kGrid)), static_cast<int32_t>(std::lround(p.y * kGrid)),
            static_cast<int32_t>(std::lround(p.z * kGrid))};
}
}  // namespace

// All eight corners are needed because rotation can make any of them the extreme. The bits of i
// pick the corner: 5 is max x, min y, max z. The matrix must be affine, as w is not divided out.
Bounds Bounds::Transformed(const Mat4& m) const {
    Bounds out{Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner((i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z);
        const Vec3 p = Vec3(m * Vec4(corner, 1));
        out.min = glm::min(out.min, p);
        out.max = glm::max(out.max, p);
    }
    return out;
}

Mesh::Mesh() : m_Id(g_NextMeshId++) {}

Mesh::Mesh(const Mesh& o) : vertices(o.vertices), indices(o.indices), m_Bounds(o.m_Bounds), m_Id(g_NextMeshId++) {}

Mesh& Mesh::operator=(const Mesh& o) {
    vertices = o.vertices;
    indices = o.indices;
    m_Bounds = o.m_Bounds;
    ++m_Version;
    return *this;
}

void Mesh::Finish() {
    if (vertices.empty()) {
        m_Bounds = {};
    } else {
        // Starting from a real vertex keeps the origin out of the box when the mesh lies away from
        // it.
        m_Bounds = {vertices[0].position, vertices[0].position};
        for (const MeshVertex& v : vertices) {
            m_Bounds.min = glm::min(m_Bounds.min, v.position);
            m_Bounds.max = glm::max(m_Bounds.max, v.position);
        }
    }
    // Hard edges split vertices; the outline pushes every copy of a corner the same way.
    std::unordered_map<PositionKey, Vec3, PositionHash> sums;
    sums.reserve(vertices.size());
    for (const MeshVertex& v : vertices) sums[Quantize(v.position)] += v.normal;
    for (MeshVertex& v : vertices) {
        const Vec3 s = sums[Quantize(v.position)];
        const float len = glm::length(s);
        // A box corner sums three normals to (1, 1, 1), so each copy gets about 0.577 per axis.
        // Opposite normals cancel out, and the vertex then keeps its own.
        v.outlineNormal = len > 1e-6f ? s / len : v.normal;
    }
    ++m_Version;
}

// The part must be a different mesh, since this one's vectors grow during the loops. Outline
// normals are copied untransformed until Finish rebuilds them.
void Mesh::Append(const Mesh& i_Part, const Mat4& i_Matrix, const Color& i_Tint) {
    const uint32_t base = static_cast<uint32_t>(vertices.size());
    // The inverse transpose keeps normals perpendicular under uneven scale: scaling x by 2 turns
    // (1, 1, 0) into (0.5, 1, 0) before normalising. The matrix must be invertible.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(i_Matrix)));
    // A mirroring transform turns the winding over; swap two corners to keep faces outward.
    const bool mirrored = glm::determinant(glm::mat3(i_Matrix)) < 0;
    for (const MeshVertex& v : i_Part.vertices) {
        MeshVertex o = v;
        o.position = Vec3(i_Matrix * Vec4(v.position, 1));
        const Vec3 n = normalMatrix * v.normal;
        o.normal = glm::length(n) > 1e-9f ? glm::normalize(n) : v.normal;
        o.color = {v.color.r * i_Tint.r, v.color.g * i_Tint.g, v.color.b * i_Tint.b, v.color.a * i_Tint.a};
        vertices.push_back(o);
    }
    for (size_t i = 0; i + 2 < i_Part.indices.size(); i += 3) {
        const uint32_t a = base + i_Part.indices[i], b = base + i_Part.indices[i + 1], c = base + i_Part.indices[i + 2];
        indices.push_back(a);
        indices.push_back(mirrored ? c : b);
        indices.push_back(mirrored ? b : c);
    }
}

}  // namespace engine
