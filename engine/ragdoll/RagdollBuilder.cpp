/*
 * Turns one table of body parts into a JSON scene template holding the same skeleton twice: once
 * with bodies, colliders and hit receivers for the simulated rig, once as bare transforms for the
 * animator to move. Template calls Tree for both; Tree walks the table by parent name, and
 * PartNode scales and fills each node. Build hands the result to TemplateLibrary to make the
 * objects.
 */
#include "engine/ragdoll/RagdollBuilder.h"

#include "engine/assets/TemplateLibrary.h"

namespace engine {
namespace {

// Proportions for a 1.8 m, 60 kg figure. Each part's origin is its joint with its parent; its
// collider hangs from there.
struct PartShape {
    const char* name;
    const char* parent;
    Vec3 position;  // relative to the parent part (the hips: to the rig)
    const char* shape;  // "box", "sphere", "capsule"
    Vec3 size;          // box size; sphere (radius); capsule (radius, height)
    Vec3 center;
    float massShare;
};
constexpr float kHalfShoulder = 0.21f;
constexpr float kHalfHips = 0.09f;
// Hips, thigh and calf offsets cancel: 0.95 - 0.05 - 0.45 - 0.45 = 0 puts the lower end of the
// legs on y = 0, so change a leg length together with the hips' height. Ragdoll finds the parts by
// these names. A parent must match a name here exactly, or the part and everything under it is
// left out.
const PartShape kParts[] = {
    {"Hips", nullptr, {0, 0.95f, 0}, "box", {0.30f, 0.20f, 0.18f}, {0, 0, 0}, 10},
    {"Spine", "Hips", {0, 0.08f, 0}, "box", {0.32f, 0.46f, 0.18f}, {0, 0.23f, 0}, 14},
    {"Head", "Spine", {0, 0.50f, 0}, "sphere", {0.11f, 0, 0}, {0, 0.11f, 0}, 5},
    {"LUpperArm", "Spine", {-kHalfShoulder, 0.44f, 0}, "capsule", {0.05f, 0.30f, 0}, {0, -0.15f, 0}, 2.5f},
    {"LForeArm", "LUpperArm", {0, -0.30f, 0}, "capsule", {0.045f, 0.28f, 0}, {0, -0.14f, 0}, 2},
    {"RUpperArm", "Spine", {kHalfShoulder, 0.44f, 0}, "capsule", {0.05f, 0.30f, 0}, {0, -0.15f, 0}, 2.5f},
    {"RForeArm", "RUpperArm", {0, -0.30f, 0}, "capsule", {0.045f, 0.28f, 0}, {0, -0.14f, 0}, 2},
    {"LThigh", "Hips", {-kHalfHips, -0.05f, 0}, "capsule", {0.075f, 0.45f, 0}, {0, -0.225f, 0}, 7},
    {"LCalf", "LThigh", {0, -0.45f, 0}, "capsule", {0.06f, 0.45f, 0}, {0, -0.225f, 0}, 4},
    {"RThigh", "Hips", {kHalfHips, -0.05f, 0}, "capsule", {0.075f, 0.45f, 0}, {0, -0.225f, 0}, 7},
    {"RCalf", "RThigh", {0, -0.45f, 0}, "capsule", {0.06f, 0.45f, 0}, {0, -0.225f, 0}, 4},
};
// Must equal the sum of the massShare column, or the parts will not add up to the requested mass.
// At 90 kg the hips get 90 * 10 / 60 = 15 kg.
constexpr float kTotalShare = 60.0f;
constexpr float kDesignHeight = 1.8f;

Json Vec(const Vec3& v) { return Json::array({v.x, v.y, v.z}); }

Json PartNode(const PartShape& p, const RagdollBuildSettings& s, bool i_Simulated) {
    // Lengths scale with height but mass does not: at 0.9 m, k is 0.5 and the hips sit at 0.475.
    const float k = s.height / kDesignHeight;
    Json node = {{"name", p.name}, {"position", Vec(p.position * k)}};
    if (i_Simulated) {
        node["layer"] = s.layer;
        node["tag"] = s.tag;
        Json collider;
        if (std::string(p.shape) == "box") {
            collider = {{"type", "BoxCollider"}, {"size", Vec(p.size * k)}};
        } else if (std::string(p.shape) == "sphere") {
            collider = {{"type", "SphereCollider"}, {"radius", p.size.x * k}};
        } else {
            collider = {{"type", "CapsuleCollider"}, {"radius", p.size.x * k}, {"height", p.size.y * k}, {"direction", 1}};
        }
        collider["center"] = Vec(p.center * k);
        node["components"] = Json::array({
            {{"type", "Rigidbody"}, {"mass", s.mass * p.massShare / kTotalShare}, {"drag", 0.05f}, {"angularDrag", 0.3f},
             {"maxAngularVelocity", 50.0f}, {"canSleep", false}},
            collider,
            {{"type", "MuscleHitReceiver"}},
        });
    }
    return node;
}

// Nests the parts under their parents, in table order.
Json Tree(const char* i_Parent, const RagdollBuildSettings& s, bool i_Simulated) {
    Json children = Json::array();
    for (const PartShape& p : kParts) {
        const bool match = i_Parent ? (p.parent && std::string(p.parent) == i_Parent) : p.parent == nullptr;
        if (!match) continue;
        Json node = PartNode(p, s, i_Simulated);
        Json sub = Tree(p.name, s, i_Simulated);
        if (!sub.empty()) node["children"] = sub;
        children.push_back(node);
    }
    return children;
}

}  // namespace

Json RagdollBuilder::Template(const RagdollBuildSettings& i_Settings) {
    Json rig = {{"name", "Rig"},
                {"components", Json::array({{{"type", "Ragdoll"}}, {{"type", "RagdollBehaviour"}}})},
                {"children", Tree(nullptr, i_Settings, true)}};
    // Sits beside Rig under the shared root, where the Ragdoll's search below its parent finds it
    // by its default name.
    Json target = {{"name", "Target"}, {"children", Tree(nullptr, i_Settings, false)}};
    return {{"name", i_Settings.name}, {"children", Json::array({rig, target})}};
}

SceneObject* RagdollBuilder::Build(Scene& i_Scene, const RagdollBuildSettings& i_Settings, SceneObject* i_Parent) {
    return TemplateLibrary::Build(Template(i_Settings), "(ragdoll)", i_Scene, i_Parent);
}

}  // namespace engine
