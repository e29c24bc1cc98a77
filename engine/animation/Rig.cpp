/*
 * Reads a skeleton from JSON into a flat array of bones and answers questions about its rest pose.
 * Parse accepts bones one at a time, checking each against those already taken, and fills in
 * missing lengths once all are known. Because a parent always sits earlier in the array than its
 * children, the rest pose queries can climb from bone to root by parentIndex and are sure to end.
 */
#include "engine/animation/Rig.h"

#include <cmath>

#include "engine/assets/AssetDatabase.h"

namespace engine {
namespace {
// The error texts in Parse spell out 10 themselves, so they must change along with this value.
constexpr float kRigMaxExtent = 10.0f;  // metres, for bone offsets, radii and lengths

struct RigData {
    std::string name;
    std::vector<Rig::Bone> bones;
    void Reflect(Reflector& r) {
        r("name", name);
        r("bones", bones);
    }
};
}  // namespace

// parentIndex is left out because Parse derives it from the parent's name.
void Rig::Bone::Reflect(Reflector& r) {
    r("name", name);
    r("parent", parent);
    r("position", position);
    r("rotation", rotation);
    r("radius", radius);
    r("length", length);
}

std::shared_ptr<Rig> Rig::Parse(const Json& i_Data, const std::string& i_File) {
    RigData data;
    ReadFromJson(i_Data, data, i_File);
    auto rig = std::make_shared<Rig>();
    rig->m_Name = data.name;
    if (data.bones.empty()) throw AssetError(i_File, "bones", "a rig needs at least one bone");
    for (size_t i = 0; i < data.bones.size(); ++i) {
        Bone bone = data.bones[i];
        const std::string at = Reflector::Index("bones", i);
        if (bone.name.empty()) throw AssetError(i_File, Reflector::Join(at, "name"), "a bone needs a name");
        if (rig->Find(bone.name) >= 0)
            throw AssetError(i_File, Reflector::Join(at, "name"), "bone \"" + bone.name + "\" is declared twice");
        if (bone.parent.empty()) {
            if (i != 0) throw AssetError(i_File, Reflector::Join(at, "parent"), "only the first bone may be the root");
        } else {
            // Find sees only the bones accepted so far, so a bone naming itself or a later one as
            // parent is refused, which also rules out cycles.
            bone.parentIndex = rig->Find(bone.parent);
            if (bone.parentIndex < 0)
                throw AssetError(i_File, Reflector::Join(at, "parent"),
                                 "parent \"" + bone.parent + "\" must be a bone declared before this one");
        }
        if (i == 0 && !bone.parent.empty())
            throw AssetError(i_File, Reflector::Join(at, "parent"), "the first bone is the root and has no parent");
        if (bone.radius < 0) throw AssetError(i_File, Reflector::Join(at, "radius"), "must not be negative");
        // A fighter is under two metres tall: a bone metres away or metres thick is a typing slip
        // that would fling the ragdoll out of the arena in its first step.
        for (int c = 0; c < 3; ++c)
            if (!(std::abs(bone.position[c]) <= kRigMaxExtent))
                throw AssetError(i_File, Reflector::Index(Reflector::Join(at, "position"), static_cast<size_t>(c)), "must be from -10 to 10");
        // Written as a negated comparison so that NaN, which fails every comparison, is refused
        // too.
        if (!(bone.radius <= kRigMaxExtent)) throw AssetError(i_File, Reflector::Join(at, "radius"), "must be from 0 to 10");
        // There is no lower limit because a negative length asks for the value to be worked out
        // below.
        if (!(bone.length <= kRigMaxExtent)) throw AssetError(i_File, Reflector::Join(at, "length"), "must be at most 10");
        rig->m_Bones.push_back(std::move(bone));
    }
    // Runs as a second loop because children come after their parents. The first child in file
    // order decides: with Spine at (0, 0.12, 0) under Hips, Hips gets length 0.12. A bone without
    // children gets 0.
    for (size_t i = 0; i < rig->m_Bones.size(); ++i) {
        Bone& bone = rig->m_Bones[i];
        if (bone.length >= 0) continue;
        bone.length = 0;
        for (const Bone& child : rig->m_Bones)
            if (child.parentIndex == static_cast<int>(i)) {
                bone.length = glm::length(child.position);
                break;
            }
    }
    return rig;
}

std::shared_ptr<Rig> Rig::Load(const std::string& i_RelativePath) {
    return Parse(AssetDatabase::ReadJson(i_RelativePath), i_RelativePath);
}

int Rig::Find(std::string_view i_Name) const {
    for (size_t i = 0; i < m_Bones.size(); ++i)
        if (m_Bones[i].name == i_Name) return static_cast<int>(i);
    return -1;
}

// Turns the local offset by the parent's accumulated rotation, then adds the parent's position.
// With no rotations, Hips at height 0.95 and Spine 0.12 above it put Spine at 1.07. The index must
// be a valid one, so a -1 from Find has to be caught first.
Vec3 Rig::RestPosition(int i_Bone) const {
    const Bone& bone = m_Bones[static_cast<size_t>(i_Bone)];
    if (bone.parentIndex < 0) return bone.position;
    return RestPosition(bone.parentIndex) + RestRotation(bone.parentIndex) * bone.position;
}

// The parent's rotation goes on the left, as quaternion products don't commute and the bone's own
// rotation is given in its parent's frame.
Quat Rig::RestRotation(int i_Bone) const {
    const Bone& bone = m_Bones[static_cast<size_t>(i_Bone)];
    if (bone.parentIndex < 0) return bone.rotation;
    return RestRotation(bone.parentIndex) * bone.rotation;
}

}  // namespace engine
