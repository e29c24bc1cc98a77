/*
 * Lists the currency display fields for the Reflector, with the nested records passed as whole
 * objects.
 */
#include "framework/HUDVariablesEditor.h"

namespace CorvaneSDKSlim {

void HUDVariablesEditorBase::Reflect(engine::Reflector& r) {
    r("IsUseCollectables", IsUseCollectables);
    r("EarnObject", EarnObject);
    r("CollectableData", CollectableData);
    r("AnimationData", AnimationData);
}

}  // namespace CorvaneSDKSlim
