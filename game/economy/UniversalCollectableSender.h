#pragma once
// The one label-less sender of the HUD ("Collectable Sender"): it moves to any screen point and
// flies an amount of any type from there to that type's counter (pickups, world rewards).
#include "economy/CollectableSender.h"

class UniversalCollectableSender : public CollectableSender {
    ENGINE_COMPONENT(UniversalCollectableSender)
public:
    // The screen point is in window pixels; false while a send is still running.
    bool Send(eCollectableType i_Type, int i_Amount, eCollectableSendAnimType i_AnimType, const engine::Vec2& i_ScreenPosition,
              Callback i_OnComplete);

protected:
    // No label: only its own rectangle.
    void BindRefs() override {}
};
