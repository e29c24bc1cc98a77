#pragma once
// Makes a vertical layout lay its children out anew shortly after it is shown, once their sizes
// have settled.
#include "engine/scene/Component.h"

namespace engine {
class VerticalLayoutGroup;
}

namespace CorvaneSDKSlim {

class LayoutFix : public engine::Component {
    ENGINE_COMPONENT(LayoutFix)
public:
    void Awake() override;
    void OnEnable() override;
    void resetLayout();

private:
    engine::VerticalLayoutGroup* m_Layout = nullptr;
    bool m_FirstLaunch = true;
};

}  // namespace CorvaneSDKSlim
