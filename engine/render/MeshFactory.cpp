/*
 * Generates the basic shapes from two builders: Face for flat rectangles and Lathe for round
 * bodies spun about Y. Both push vertices with their normals first and then call Triangle, which
 * reads those normals to choose the winding, so callers need not care about corner order. Finish
 * must run once the geometry is complete; Lathe does this itself, while the shapes made of faces
 * call it directly. Build picks a shape by name.
 */
#include "engine/render/MeshFactory.h"

#include <cmath>
#include <vector>

namespace engine {
namespace {

// Adds a triangle wound counter-clockwise about its vertices' mean normal; slivers are dropped.
void Triangle(Mesh& m, uint32_t a, uint32_t b, uint32_t c) {
    const Vec3& pa = m.vertices[a].position;
    const Vec3 cr = glm::cross(m.vertices[b].position - pa, m.vertices[c].position - pa);
    // The cross product's length is twice the area, so this drops triangles below about 5e-8
    // square units. Lathe relies on it at poles and hard edges, where rings collapse or coincide.
    if (glm::dot(cr, cr) < 1e-14f) return;
    const Vec3 n = m.vertices[a].normal + m.vertices[b].normal + m.vertices[c].normal;
    m.indices.push_back(a);
    // Only the sign matters, so the normals are summed without dividing.
    if (glm::dot(cr, n) >= 0) {
        m.indices.push_back(b);
        m.indices.push_back(c);
    } else {
        m.indices.push_back(c);
        m.indices.push_back(b);
    }
}

// A flat face: centre c, normal n, "up" v (in the face), half extents hu and hv.
void Face(Mesh& m, const Vec3& c, const Vec3& n, const Vec3& v, float hu, float hv) {
    const Vec3 u = glm::cross(n, v);  // a viewer facing the face sees u pointing right
    const uint32_t base = static_cast<uint32_t>(m.vertices.size());
    const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        // Maps texture coordinates 0 and 1 to -1 and 1, so (1, 0) becomes the corner at +u, -v.
        const float su = uvs[i].x * 2 - 1, sv = uvs[i].y * 2 - 1;
        MeshVertex vert;
        vert.position = c + u * (su * hu) + v * (sv * hv);
        vert.normal = n;
        vert.uv = uvs[i];
        m.vertices.push_back(vert);
    }
    Triangle(m, base, base + 1, base + 2);
    Triangle(m, base, base + 2, base + 3);
}

// A surface of revolution about Y. Each profile point is (radius, y) with its normal given as
// (radial, y) components; repeating a point with another normal makes a hard edge.
struct ProfilePoint {
    float radius, y, nr, ny;
};

// Needs at least one profile point, a segment count of 1 or more and no zero normals.
Mesh Lathe(const std::vector<ProfilePoint>& profile, int segments) {
    Mesh m;
    const int rings = static_cast<int>(profile.size());
    // v runs along the profile by arc length, so textures do not stretch at the caps.
    std::vector<float> arc(profile.size(), 0.0f);
    for (int i = 1; i < rings; ++i)
        arc[i] = arc[i - 1] + std::hypot(profile[i].radius - profile[i - 1].radius, profile[i].y - profile[i - 1].y);
    // For the cylinder the lengths are 0, 0.5, 0.5, 2.5, 2.5, 3, so its side covers v from 0.167
    // to 0.833. A profile without length divides by 1 instead of 0.
    const float total = arc.back() > 0 ? arc.back() : 1.0f;
    for (int i = 0; i < rings; ++i) {
        const ProfilePoint& p = profile[i];
        const float nlen = std::hypot(p.nr, p.ny);
        // The last column repeats the first position with u = 1 instead of 0; sharing one vertex
        // would squeeze the whole texture backwards into the last segment.
        for (int j = 0; j <= segments; ++j) {
            const float a = 2.0f * math::kPi * static_cast<float>(j) / static_cast<float>(segments);
            const float s = std::sin(a), c = std::cos(a);
            MeshVertex v;
            v.position = {p.radius * s, p.y, p.radius * c};
            // Dividing by nlen lets profiles give normals of any length, such as the cone's (1,
            // 0.5).
            v.normal = Vec3(p.nr * s, p.ny, p.nr * c) / nlen;
            v.uv = {static_cast<float>(j) / static_cast<float>(segments), arc[i] / total};
            m.vertices.push_back(v);
        }
    }
    const uint32_t stride = static_cast<uint32_t>(segments + 1);
    for (int i = 0; i + 1 < rings; ++i)
        for (int j = 0; j < segments; ++j) {
            // With 4 segments the stride is 5, so i = 1, j = 2 gives a = 7, b = 8, d = 12, c = 13.
            const uint32_t a = i * stride + j, b = a + 1, d = a + stride, c = d + 1;
            Triangle(m, a, b, c);
            Triangle(m, a, c, d);
        }
    m.Finish();
    return m;
}

}  // namespace

// A unit cube about the origin. Top and bottom take Z as their "up", because Y is parallel to
// their normal and the cross product in Face would vanish.
Mesh MeshFactory::Box() {
    Mesh m;
    const Vec3 X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);
    Face(m, Z * 0.5f, Z, Y, 0.5f, 0.5f);
    Face(m, -Z * 0.5f, -Z, Y, 0.5f, 0.5f);
    Face(m, X * 0.5f, X, Y, 0.5f, 0.5f);
    Face(m, -X * 0.5f, -X, Y, 0.5f, 0.5f);
    Face(m, Y * 0.5f, Y, Z, 0.5f, 0.5f);
    Face(m, -Y * 0.5f, -Y, -Z, 0.5f, 0.5f);
    m.Finish();
    return m;
}

// Diameter 1, with phi running from the south to the north pole: 4 rings give -90, -45, 0, 45 and
// 90 degrees. i_Rings must not be 0, as it divides.
Mesh MeshFactory::Sphere(int i_Segments, int i_Rings) {
    std::vector<ProfilePoint> profile;
    for (int i = 0; i <= i_Rings; ++i) {
        const float phi = -math::kPi / 2 + math::kPi * static_cast<float>(i) / static_cast<float>(i_Rings);
        profile.push_back({0.5f * std::cos(phi), 0.5f * std::sin(phi), std::cos(phi), std::sin(phi)});
    }
    return Lathe(profile, i_Segments);
}

// Two half spheres of radius 0.5 centred at y = -0.5 and 0.5, 2 units tall in all. The straight
// side needs no points of its own: it spans the last ring of the lower cap and the first of the
// upper, whose normals both point outward.
Mesh MeshFactory::Capsule(int i_Segments, int i_RingsPerCap) {
    std::vector<ProfilePoint> profile;
    for (int i = 0; i <= i_RingsPerCap; ++i) {
        const float phi = -math::kPi / 2 + (math::kPi / 2) * static_cast<float>(i) / static_cast<float>(i_RingsPerCap);
        profile.push_back({0.5f * std::cos(phi), -0.5f + 0.5f * std::sin(phi), std::cos(phi), std::sin(phi)});
    }
    for (int i = 0; i <= i_RingsPerCap; ++i) {
        const float phi = (math::kPi / 2) * static_cast<float>(i) / static_cast<float>(i_RingsPerCap);
        profile.push_back({0.5f * std::cos(phi), 0.5f + 0.5f * std::sin(phi), std::cos(phi), std::sin(phi)});
    }
    return Lathe(profile, i_Segments);
}

// Radius 0.5 and height 2. Both rims appear twice, once with the cap's normal and once with the
// side's, for a hard edge.
Mesh MeshFactory::Cylinder(int i_Segments) {
    return Lathe({{0, -1, 0, -1}, {0.5f, -1, 0, -1}, {0.5f, -1, 1, 0}, {0.5f, 1, 1, 0}, {0.5f, 1, 0, 1}, {0, 1, 0, 1}},
                 i_Segments);
}

// The tip is a full ring of radius 0, so each segment has its own side normal there.
Mesh MeshFactory::Cone(int i_Segments) {
    // The side's normal is perpendicular to the slant from (0.5, -0.5) to (0, 0.5).
    return Lathe({{0, -0.5f, 0, -1}, {0.5f, -0.5f, 0, -1}, {0.5f, -0.5f, 1, 0.5f}, {0, 0.5f, 1, 0.5f}}, i_Segments);
}

// A 10 by 10 square in the XZ plane, facing up.
Mesh MeshFactory::Plane() {
    Mesh m;
    Face(m, Vec3(0), Vec3(0, 1, 0), Vec3(0, 0, 1), 5, 5);
    m.Finish();
    return m;
}

// A 1 by 1 square facing -Z; it has no back face.
Mesh MeshFactory::Quad() {
    Mesh m;
    Face(m, Vec3(0), Vec3(0, 0, -1), Vec3(0, 1, 0), 0.5f, 0.5f);
    m.Finish();
    return m;
}

// Names must match exactly; an unknown one returns false and leaves o_Mesh untouched. On success
// o_Mesh keeps its id and gains a new version, so caches see changed content in the same mesh.
bool MeshFactory::Build(std::string_view i_Shape, Mesh& o_Mesh) {
    if (i_Shape == "box") o_Mesh = Box();
    else if (i_Shape == "sphere") o_Mesh = Sphere();
    else if (i_Shape == "capsule") o_Mesh = Capsule();
    else if (i_Shape == "cylinder") o_Mesh = Cylinder();
    else if (i_Shape == "cone") o_Mesh = Cone();
    else if (i_Shape == "plane") o_Mesh = Plane();
    else if (i_Shape == "quad") o_Mesh = Quad();
    else return false;
    o_Mesh.Finish();
    return true;
}

}  // namespace engine
