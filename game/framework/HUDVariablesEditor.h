#pragma once
// Currency display: which coin system is in use, the collectable kinds and the reward flights.
#include "economy/AnimationData.h"
#include "economy/CollectableDataDic.h"
#include "economy/EarnObjectData.h"

namespace CorvaneSDKSlim {

class HUDVariablesEditorBase {
public:
    // True: coins are the collectable Coin; false: the older coin system and its key.
    bool IsUseCollectables = false;
    EarnObjectData EarnObject;
    CollectableDataDic CollectableData;
    ::AnimationData AnimationData;

    void Reflect(engine::Reflector& r);
};

class HUDVariablesEditor : public HUDVariablesEditorBase {};

}  // namespace CorvaneSDKSlim
