#pragma once
// Procedural meshes, centred on the origin:
//   box       1 x 1 x 1
//   sphere    diameter 1
//   capsule   diameter 1, height 2 along Y
//   cylinder  diameter 1, height 2 along Y
//   cone      base diameter 1 at y = -0.5, apex at y = +0.5
//   plane     10 x 10 in XZ, facing +Y
//   quad      1 x 1 in XY, facing -Z (seen by a camera looking along +Z)
// Texture coordinates run left to right as a viewer in front of each face sees it.
#include <memory>
#include <string_view>

#include "engine/render/Mesh.h"

namespace engine {

class MeshFactory {
public:
    static Mesh Box();
    static Mesh Sphere(int i_Segments = 24, int i_Rings = 16);
    static Mesh Capsule(int i_Segments = 24, int i_RingsPerCap = 8);
    static Mesh Cylinder(int i_Segments = 24);
    static Mesh Cone(int i_Segments = 24);
    static Mesh Plane();
    static Mesh Quad();
    // One of the shapes above by its name; false for an unknown name.
    static bool Build(std::string_view i_Shape, Mesh& o_Mesh);
};

}  // namespace engine
