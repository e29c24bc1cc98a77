#pragma once
// One slot of a shop tab: shows an item in its state (owned, locked by level, for a video, for
// coins, coming soon) and acts on a click by that state: buy, watch, select.
//
// States: None (no item, hidden), Unlocked (owned and its level passed), Locked (level not yet
// passed), Ads (for a video), Money (for coins; the price turns red while the coins fall short),
// ComingSoon (placeholder on the coming-soon tab).
#include <memory>

#include "economy/ItemData.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class ScrollRect;
class Text;
}  // namespace engine

namespace CorvaneSDKSlim {
class ExtendedButton;
}

class ShopItem : public engine::Component {
    ENGINE_COMPONENT(ShopItem)
public:
    enum class eState : int { None = 0, Unlocked = 1, Locked = 2, Ads = 3, Money = 4, ComingSoon = 6 };

    // Raised after the slot's item was unlocked from the slot.
    static inline engine::Event<ShopItem&> OnUnlock;

    const ItemData* Item = nullptr;
    eState State = eState::None;

    // Binds the named children once; a missing one is a content error.
    void BindRefs();
    void Initialize(const ItemData* i_Item, bool i_IsComingSoon);
    void UpdateState();
    // Optionally punches, then shows the frame when the item is the selected one.
    void Select(bool i_Force, bool i_Animate);
    void PunchScale(const engine::Vec3& i_From, float i_Power, float i_Duration, int i_Vibration, float i_Elasticity,
                    float i_Delay);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { *m_Alive = false; }

private:
    void OnClick();
    void OnSelectItem(const ItemData& i_Item);
    void OnCoinsChanged(int i_Coins);
    void ShowState();
    void UpdatePriceColor();
    void BuyFromSlot();
    void NudgePrice();
    void RequestVideo();
    void PlacePreview();
    void SetupButton();

    // A drag that starts on a slot scrolls the list instead; its release is no click.
    engine::ScrollRect* m_Scroll = nullptr;
    bool m_Dragged = false;

    engine::Image* m_FrameSelectedImage = nullptr;
    engine::Text* m_RequiredLevelText = nullptr;
    engine::Text* m_PriceText = nullptr;
    engine::Text* m_NameText = nullptr;  // optional
    engine::SceneObject* m_AdsRoot = nullptr;
    engine::SceneObject* m_MoneyRoot = nullptr;
    engine::SceneObject* m_LockedButtonRoot = nullptr;
    engine::SceneObject* m_LockedBG = nullptr;
    CorvaneSDKSlim::ExtendedButton* m_Button = nullptr;
    engine::SceneObject* m_Root = nullptr;
    engine::SceneObject* m_LockedRoot = nullptr;
    engine::SceneObject* m_UnlockedRoot = nullptr;
    engine::SceneObject* m_ComingSoonRoot = nullptr;
    engine::Image* m_UnlockedImagePreview = nullptr;
    engine::Image* m_FadeImage = nullptr;
    bool m_Bound = false;
    // Video outcomes may arrive after the slot is gone.
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};
