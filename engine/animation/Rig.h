#pragma once
// A skeleton described as data (animation/<name>.json): bones with their parents, rest local
// positions and rotations, and the thickness of the body part each one carries.
//   { "name": "Humanoid",
//     "bones": [ { "name": "Hips", "position": [0, 0.95, 0], "radius": 0.13 },
//                { "name": "Spine", "parent": "Hips", "position": [0, 0.12, 0], "radius": 0.14 } ] }
// Bones come parents first; exactly one has no parent (the root, placed relative to whatever
// object the skeleton is built under). "length" defaults to the distance to the first child.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Reflector.h"
#include "engine/core/Math.h"

namespace engine {

class Rig {
public:
    struct Bone {
        std::string name;
        std::string parent;          // empty for the root
        Vec3 position{0};            // rest local position
        Quat rotation{1, 0, 0, 0};   // rest local rotation (Euler degrees in the data)
        float radius = 0.05f;        // thickness of the body part, metres
        float length = -1;           // metres from the joint to the part's far end
        int parentIndex = -1;
        void Reflect(Reflector& r);
    };

    static std::shared_ptr<Rig> Parse(const Json& i_Data, const std::string& i_File);
    static std::shared_ptr<Rig> Load(const std::string& i_RelativePath);

    const std::string& Name() const { return m_Name; }
    const std::vector<Bone>& Bones() const { return m_Bones; }
    int Find(std::string_view i_Name) const;
    // Rest position of a bone's joint relative to the object the skeleton is built under.
    Vec3 RestPosition(int i_Bone) const;
    Quat RestRotation(int i_Bone) const;

private:
    std::string m_Name;
    std::vector<Bone> m_Bones;
};

}  // namespace engine
