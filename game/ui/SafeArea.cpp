/*
 * Registers the marker component and passes its version to the reflector, nothing more.
 */
#include "ui/SafeArea.h"

#include "engine/assets/Reflector.h"
#include "engine/scene/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(CorvaneSDKSlim::SafeArea)

namespace CorvaneSDKSlim {

void SafeArea::Reflect(engine::Reflector& r) { r("Version", Version); }

}  // namespace CorvaneSDKSlim
