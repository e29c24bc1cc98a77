#include "combat/RagdollAnimatorEvent.h"

#include "engine/assets/Reflector.h"

void RagdollAnimatorEvent::Reflect(engine::Reflector& r) {
    r("StateName", StateName);
    r("CrossFadeTime", CrossFadeTime);
    r("Layer", Layer);
    r("NormalizedTime", NormalizedTime);
}
