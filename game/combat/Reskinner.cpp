/*
 * Attaches the parts of a clothing piece to the bones that share their names. The component's
 * action resolves the piece and the skeleton from names, then hands both to the static Reassign,
 * which other components can call with objects they found themselves. Reassign works in two
 * passes, first gathering the moves and then re-parenting.
 */
#include "combat/Reskinner.h"

#include <vector>

#include "engine/assets/Reflector.h"
#include "engine/scene/SceneObject.h"

ENGINE_REGISTER_COMPONENT(Reskinner)

void Reskinner::Reflect(engine::Reflector& r) { r("m_TargetSkin", m_TargetSkin)("m_RefSkin", m_RefSkin); }

int Reskinner::Reassign(engine::SceneObject& i_Piece, engine::SceneObject& i_Skeleton) {
    // Collect first: re-parenting while walking would change the walk.
    std::vector<std::pair<engine::SceneObject*, engine::SceneObject*>> moves;
    std::vector<engine::SceneObject*> stack{&i_Piece};
    while (!stack.empty()) {
        engine::SceneObject* o = stack.back();
        stack.pop_back();
        for (size_t i = 0; i < o->ChildCount(); ++i) {
            engine::SceneObject* child = o->GetChild(i);
            // The skeleton root is tested separately so that a part carrying its name can be
            // attached to the root itself.
            engine::SceneObject* bone = i_Skeleton.Name() == child->Name() ? &i_Skeleton : i_Skeleton.FindDeep(child->Name());
            // A part is not moved onto itself or onto a bone inside its own subtree, which would
            // make a cycle; its children are searched instead. A matched part is not searched
            // further: if Hips holds Spine and both are bone names, Hips moves with Spine still
            // under it and the count is 1.
            if (bone && bone != child && !bone->IsChildOf(*child))
                moves.emplace_back(child, bone);
            else
                stack.push_back(child);
        }
    }
    // Passing false keeps the local pose, so the part takes its place relative to the new bone.
    for (auto& [part, bone] : moves) part->SetParent(bone, false);
    return static_cast<int>(moves.size());
}

void Reskinner::reassign() {
    engine::SceneObject& self = GetSceneObject();
    engine::SceneObject* piece = m_TargetSkin.empty() ? &self : self.FindDeep(m_TargetSkin);
    engine::SceneObject* root = &self;
    while (root->Parent()) root = root->Parent();
    // The search starts at the top of the hierarchy because the skeleton may lie outside this
    // object's own branch.
    engine::SceneObject* skeleton = root->FindDeep(m_RefSkin);
    if (piece && skeleton) Reassign(*piece, *skeleton);
}
