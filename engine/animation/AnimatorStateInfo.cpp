/*
 * Matches a state by name hash; info that isn't valid matches no name.
 */
#include "engine/animation/AnimatorStateInfo.h"

#include "engine/animation/AnimatorControllerAsset.h"

namespace engine {

bool AnimatorStateInfo::IsName(std::string_view i_Name) const {
    return valid && nameHash == AnimatorControllerAsset::Hash(i_Name);
}

}  // namespace engine
