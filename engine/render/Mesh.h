#pragma once
// Triangle mesh data on the CPU. The window backend uploads a mesh when it first draws it and
// again whenever its version changes. Triangles wind counter-clockwise seen from the side their
// normals point to.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Bounds {
    Vec3 min{0};
    Vec3 max{0};
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    // The box enclosing this one after a transform.
    Bounds Transformed(const Mat4& i_Matrix) const;
};

struct MeshVertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};
    Color color;              // multiplied into the material colour; lets one mesh carry parts of several colours
    Vec3 outlineNormal{0, 1, 0};  // normals averaged over coincident vertices, so the outline hull has no cracks
};

class Mesh {
public:
    Mesh();
    Mesh(const Mesh& i_Other);
    Mesh& operator=(const Mesh& i_Other);

    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;

    const Bounds& GetBounds() const { return m_Bounds; }
    // Call after editing vertices or indices: recomputes bounds and outline normals and bumps the version.
    void Finish();
    // Appends another mesh transformed by i_Matrix, its vertex colours multiplied by i_Tint.
    void Append(const Mesh& i_Part, const Mat4& i_Matrix, const Color& i_Tint = Color::White());
    size_t TriangleCount() const { return indices.size() / 3; }

    // Identity for GPU caches: unique per mesh object, the version changes with every Finish.
    uint64_t Id() const { return m_Id; }
    uint32_t Version() const { return m_Version; }

private:
    Bounds m_Bounds;
    uint64_t m_Id;
    uint32_t m_Version = 0;
};

}  // namespace engine
