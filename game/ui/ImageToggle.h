#pragma once
// A pair of images of which one shows: OnImage for true, OffImage for false.
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace CorvaneSDKSlim {

class ImageToggle : public engine::Component {
    ENGINE_COMPONENT(ImageToggle)
public:
    engine::Image* OnImage = nullptr;
    engine::Image* OffImage = nullptr;

    void Reflect(engine::Reflector& r) override;
    void Awake() override { BindRefs(); }
    // Binds the two images by their child names (reported at load when missing).
    void BindRefs();

    void Set(bool i_State);
    void Toggle() { Set(!m_State); }
    bool State() const { return m_State; }

private:
    bool m_State = false;
    std::string m_OnImageName = "On";
    std::string m_OffImageName = "Off";
    bool m_Bound = false;
};

}  // namespace CorvaneSDKSlim
