#pragma once
// One slot of the battle deck: shows the weapon at its deck position and, while a chosen weapon
// waits for a place, takes it on a click (the slot's weapon goes back to the grid).
#include "economy/ItemData.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}
namespace CorvaneSDKSlim {
class ExtendedButton;
class Rotator;
}  // namespace CorvaneSDKSlim

class DeckItem : public engine::Component {
    ENGINE_COMPONENT(DeckItem)
public:
    const ItemData* Item = nullptr;

    void BindRefs();
    void Initialize(const ItemData* i_Item);
    void SetDeckIndex(int i_Index) { m_DeckIndex = i_Index; }
    int DeckIndex() const { return m_DeckIndex; }
    void StartShake();
    void StopShake();
    bool IsShaking() const;

protected:
    void OnEnable() override;

private:
    void OnClick();

    engine::Image* m_UnlockedImagePreview = nullptr;
    CorvaneSDKSlim::ExtendedButton* m_Button = nullptr;
    CorvaneSDKSlim::Rotator* m_Rotator = nullptr;
    int m_DeckIndex = 0;
    bool m_Bound = false;
};
