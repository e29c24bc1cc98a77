#pragma once
// Moves a clothing piece onto a skeleton: every part of the piece named after a bone is
// re-parented to the bone of that name below the reference skeleton, keeping its pose relative
// to the bone, so the piece follows the fighter's body.
#include <string>

#include "engine/scene/ComponentRegistry.h"

class Reskinner : public engine::Component {
    ENGINE_COMPONENT(Reskinner)
public:
    // Editor action.
    void reassign();
    // Moves the bone-named children of i_Piece (searched depth-first) onto i_Skeleton's bones.
    // Returns how many parts moved.
    static int Reassign(engine::SceneObject& i_Piece, engine::SceneObject& i_Skeleton);

    void Reflect(engine::Reflector& r) override;

private:
    std::string m_TargetSkin;  // the piece (empty: this object)
    std::string m_RefSkin;     // the skeleton root it follows
};
