#pragma once
// Marks a screen as fitted to the display's safe area. The version is kept with the content;
// desktop windows have no cut-outs, so nothing moves at run time.
#include "engine/assets/EnumNames.h"
#include "engine/scene/Component.h"

namespace CorvaneSDKSlim {

enum class eSafeAreaVersion : int { Version1 = 0, Version2 = 1 };

class SafeArea : public engine::Component {
    ENGINE_COMPONENT(SafeArea)
public:
    eSafeAreaVersion Version = eSafeAreaVersion::Version1;
    void Reflect(engine::Reflector& r) override;
};

}  // namespace CorvaneSDKSlim

ENGINE_ENUM_NAMES(CorvaneSDKSlim::eSafeAreaVersion, Version1, Version2)
