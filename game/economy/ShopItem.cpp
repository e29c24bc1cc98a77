/*
 * Runs one slot of the shop list: it shows an item's state and turns a click into a purchase, a
 * video request or a selection. Initialize assigns the item, UpdateState derives State from the
 * item and the stored level, and ShowState switches the slot's parts to match. OnClick branches on
 * that State, and a successful unlock runs UpdateState again before OnUnlock is raised. The
 * selection frame is separate: Select recomputes it from what ShopManager reports, not from State.
 */
#include "economy/ShopItem.h"

#include <string>

#include "economy/ShopManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "screens/TutorialManager.h"
#include "services/AdsManager.h"
#include "services/RewardVideoPlacementIDs.h"
#include "services/StorageManager.h"
#include "ui/ChildRefs.h"
#include "ui/ExtendedButton.h"

ENGINE_REGISTER_COMPONENT(ShopItem)

using CorvaneSDKSlim::ChildRefs;

namespace {
const engine::Color k_ShopItemAffordable = engine::Color::White();
const engine::Color k_ShopItemShortOfCoins = engine::Color::Hex(0xFF5A5F);

// Without storage the level counts as 1, so items with a RequiredLevel of 0 still pass the level
// test.
int ShopItemStoredLevel() {
    return CorvaneSDKSlim::StorageManager::IsInstanceNull() ? 1 : CorvaneSDKSlim::StorageManager::Instance()->CurrentLevel();
}
}  // namespace

void ShopItem::BindRefs() {
    if (m_Bound) return;
    m_Bound = true;
    m_Button = GetComponent<CorvaneSDKSlim::ExtendedButton>();
    if (!m_Button) ChildRefs::Require<CorvaneSDKSlim::ExtendedButton>(*this, GetSceneObject().Name());
    m_Root = ChildRefs::RequireObject(*this, "Root");
    m_UnlockedRoot = ChildRefs::RequireObject(*this, "Unlocked Root");
    m_LockedRoot = ChildRefs::RequireObject(*this, "Locked Root");
    m_ComingSoonRoot = ChildRefs::RequireObject(*this, "Coming Soon Root");
    m_UnlockedImagePreview = ChildRefs::Require<engine::Image>(*this, "Preview");
    m_FadeImage = ChildRefs::Require<engine::Image>(*this, "Fade");
    m_LockedBG = ChildRefs::RequireObject(*this, "Locked BG");
    m_AdsRoot = ChildRefs::RequireObject(*this, "Ads Root");
    m_MoneyRoot = ChildRefs::RequireObject(*this, "Money Root");
    m_LockedButtonRoot = ChildRefs::RequireObject(*this, "Locked Button Root");
    m_FrameSelectedImage = ChildRefs::Require<engine::Image>(*this, "Frame Selected");
    m_RequiredLevelText = ChildRefs::Require<engine::Text>(*this, "Level Text");
    m_PriceText = ChildRefs::Require<engine::Text>(*this, "Price Text");
    // The name label is optional, unlike the parts bound with Require, so Initialize tests it
    // before writing.
    m_NameText = ChildRefs::Find<engine::Text>(*this, "Name Text");
    // Null when the slot sits outside a scroll list; the drag handlers allow for that.
    m_Scroll = GetSceneObject().GetComponentInParent<engine::ScrollRect>();
}

void ShopItem::SetupButton() {
    if (!m_Button) return;
    engine::ScrollRect* scroll = m_Scroll;
    m_Button->Setup(
        [this] {
            // Letting go after a drag must not count as a click. Starting a drag sets m_Dragged,
            // and the click is then dropped.
            if (!m_Dragged) OnClick();
        },
        [this](const engine::PointerEventData&) { m_Dragged = false; }, {},
        [this, scroll](const engine::PointerEventData& d) {
            m_Dragged = true;
            // The button takes the pointer events, so drags are handed on to the list; otherwise
            // it could not be scrolled by pulling on a slot.
            if (scroll) scroll->OnBeginDrag(d);
        },
        [scroll](const engine::PointerEventData& d) {
            if (scroll) scroll->OnDrag(d);
        },
        [scroll](const engine::PointerEventData& d) {
            if (scroll) scroll->OnEndDrag(d);
        });
}

void ShopItem::OnEnable() {
    BindRefs();
    ShopManager::OnSelectItem.Subscribe(this, &ShopItem::OnSelectItem);
    CorvaneSDKSlim::StorageManagerBase::OnCoinsAmountChanged.Subscribe(this, &ShopItem::OnCoinsChanged);
    CorvaneSDKSlim::StorageManager::OnCoinsAmountChanged.Subscribe(this, &ShopItem::OnCoinsChanged);
}

void ShopItem::OnDisable() {
    ShopManager::OnSelectItem.Unsubscribe(this, &ShopItem::OnSelectItem);
    CorvaneSDKSlim::StorageManagerBase::OnCoinsAmountChanged.Unsubscribe(this, &ShopItem::OnCoinsChanged);
    CorvaneSDKSlim::StorageManager::OnCoinsAmountChanged.Unsubscribe(this, &ShopItem::OnCoinsChanged);
    // A punch cut off halfway would leave the slot or its price at an odd size for the next
    // showing, so both tweens are killed and both scales put back to 1.
    engine::TweenEngine::Get().Kill(&GetTransform());
    GetTransform().SetLocalScale(engine::Vec3(1));
    if (m_PriceText) {
        engine::TweenEngine::Get().Kill(&m_PriceText->GetTransform());
        m_PriceText->GetTransform().SetLocalScale(engine::Vec3(1));
    }
}

void ShopItem::Initialize(const ItemData* i_Item, bool i_IsComingSoon) {
    BindRefs();
    Item = i_Item;
    // With no item the slot is either a coming-soon placeholder or hidden. Item stays null, so
    // OnClick returns at once and UpdateState does nothing.
    if (!Item) {
        State = i_IsComingSoon ? eState::ComingSoon : eState::None;
        GetSceneObject().SetActive(i_IsComingSoon);
        if (i_IsComingSoon) ShowState();
        return;
    }
    GetSceneObject().SetActive(true);
    SetupButton();
    UpdateState();
    PlacePreview();
    // Refreshes the frame only; no punch is played while the list is being filled.
    Select(false, false);
    if (m_UnlockedImagePreview)
        m_UnlockedImagePreview->SetSprite(Item->ShopSprite.IsSet() ? Item->ShopSprite.name : Item->RewardSprite.name);
    // RequiredLevel counts from 0 while the text counts from 1: a value of 4 reads "Level 5",
    // which is also the first stored level that passes UpdateState.
    if (m_RequiredLevelText) m_RequiredLevelText->SetText("Level " + std::to_string(Item->RequiredLevel + 1));
    if (m_PriceText) m_PriceText->SetText(std::to_string(Item->RequiredMoney));
    if (m_NameText) m_NameText->SetText(Item->Name);
}

void ShopItem::UpdateState() {
    if (!Item) return;
    const int level = ShopItemStoredLevel();
    // Strictly below: a RequiredLevel of 4 fails at level 4 and passes at level 5.
    const bool levelPassed = Item->RequiredLevel < level;
    // Each branch also needs the level, so an item that is already unlocked still shows as Locked
    // until the level is reached. An unlock method other than video or cash ends up Locked too.
    if (Item->IsUnlocked() && levelPassed)
        State = eState::Unlocked;
    else if (Item->UnlockMethod == eItemUnlockMethod::AD && levelPassed)
        State = eState::Ads;
    else if (Item->UnlockMethod == eItemUnlockMethod::Cash && levelPassed)
        State = eState::Money;
    else
        State = eState::Locked;
    ShowState();
}

void ShopItem::ShowState() {
    const bool comingSoon = State == eState::ComingSoon;
    const bool closed = State == eState::Locked || State == eState::Ads || State == eState::Money;
    if (m_Root) m_Root->SetActive(true);
    if (m_ComingSoonRoot) m_ComingSoonRoot->SetActive(comingSoon);
    // Stays on for the closed states as well. They add the fade, the locked background and exactly
    // one of the ads, money and locked-button roots on top, while the separate locked root is
    // always off.
    if (m_UnlockedRoot) m_UnlockedRoot->SetActive(!comingSoon);
    if (m_LockedRoot) m_LockedRoot->SetActive(false);
    if (m_FadeImage) m_FadeImage->GetSceneObject().SetActive(closed);
    if (m_LockedBG) m_LockedBG->SetActive(closed);
    if (m_AdsRoot) m_AdsRoot->SetActive(State == eState::Ads);
    if (m_MoneyRoot) m_MoneyRoot->SetActive(State == eState::Money);
    if (m_LockedButtonRoot) m_LockedButtonRoot->SetActive(State == eState::Locked);
    // Only the placeholder clears the frame here; for real items Select decides.
    if (m_FrameSelectedImage && comingSoon) m_FrameSelectedImage->GetSceneObject().SetActive(false);
    UpdatePriceColor();
}

void ShopItem::UpdatePriceColor() {
    // The colour matters only while a price is showing. Coin changes reach every enabled slot, and
    // those in other states leave here.
    if (!m_PriceText || !Item || State != eState::Money || ShopManager::IsInstanceNull()) return;
    m_PriceText->SetColor(ShopManager::Instance()->CanAfford(*Item) ? k_ShopItemAffordable : k_ShopItemShortOfCoins);
}

void ShopItem::OnCoinsChanged(int) { UpdatePriceColor(); }

void ShopItem::PlacePreview() {
    if (!m_UnlockedImagePreview || ShopManager::IsInstanceNull()) return;
    // Takes the layout of the active shop, so that shop has to be set before its slots are
    // initialized.
    const ShopData* shop = ShopManager::Instance()->GetShopData(ShopManager::Instance()->ActiveShop());
    auto* rect = m_UnlockedImagePreview->GetComponent<engine::RectTransform>();
    if (!shop || !rect) return;
    // Offset and size are fractions of the slot, around its centre.
    const engine::Vec2 half = shop->PreviewSize * 0.5f;
    // Offset (0, 0.1) and size (0.8, 0.8) give centre (0.5, 0.6) and half 0.4, so the anchors run
    // from (0.1, 0.2) to (0.9, 1.0).
    const engine::Vec2 centre = engine::Vec2(0.5f) + shop->PreviewOffset;
    rect->SetAnchors(centre - half, centre + half);
    // With no extra size and no shift the picture fills its anchors exactly, so it scales with the
    // slot.
    rect->SetSizeDelta(engine::Vec2(0));
    rect->SetAnchoredPosition(engine::Vec2(0));
}

void ShopItem::Select(bool i_Force, bool i_Animate) {
    // Played before the early return below, so a clicked slot reacts even when it cannot show a
    // frame.
    if (i_Animate && ShopsData::Instance()) {
        const ShopSettings::PunchSettings& p = ShopsData::Instance()->ShopSettings.Tweens.PunchOnSelect;
        PunchScale(engine::Vec3(1), p.Power, p.Duration, p.Vibration, p.Elasticity, 0);
    }
    if (!m_FrameSelectedImage || !Item || ShopManager::IsInstanceNull()) return;
    ShopManager& shop = *ShopManager::Instance();
    const ShopData* data = shop.GetShopData(shop.ActiveShop());
    const ItemData* selected = shop.GetSelectedItem(Item->ItemType);
    // Forcing overrides only IsSelectable; weapons never get a frame. Items are matched by Name,
    // so names within a kind have to be unique for a single frame to show.
    const bool show = (i_Force || (data && data->IsSelectable)) && Item->ItemType != eItemType::Weapon && selected &&
                      selected->Name == Item->Name;
    m_FrameSelectedImage->GetSceneObject().SetActive(show);
}

void ShopItem::PunchScale(const engine::Vec3& i_From, float i_Power, float i_Duration, int i_Vibration, float i_Elasticity,
                          float i_Delay) {
    engine::Transform& t = GetTransform();
    // A punch still running is cut short and its scale put back before the next one starts.
    engine::TweenEngine::Get().Kill(&t);
    t.SetLocalScale(i_From);
    // SetTarget is what lets the Kill calls here and in OnDisable find this tween by its
    // transform.
    engine::Tweens::PunchScale(t, engine::Vec3(i_Power), i_Duration, i_Vibration, i_Elasticity)
        .SetDelay(i_Delay)
        .SetTarget(&t)
        .SetLink(GetSceneObject());
}

void ShopItem::NudgePrice() {
    if (!m_PriceText) return;
    engine::Transform& t = m_PriceText->GetTransform();
    engine::TweenEngine::Get().Kill(&t);
    // Without the reset, quick repeated clicks would each start from a half-punched scale and the
    // text would drift in size.
    t.SetLocalScale(engine::Vec3(1));
    engine::Tweens::PunchScale(t, engine::Vec3(0.35f), 0.3f, 8, 0.7f).SetTarget(&t).SetLink(m_PriceText->GetSceneObject());
}

// Every enabled slot recomputes its own frame, which is how the previously selected one loses it.
void ShopItem::OnSelectItem(const ItemData&) { Select(false, false); }

void ShopItem::OnClick() {
    if (!Item || ShopManager::IsInstanceNull()) return;
    // Keeps hold of the clicked item, so ClickItem below still reports it if an OnUnlock handler
    // gives this slot another one.
    const ItemData& item = *Item;
    ShopManager& shop = *ShopManager::Instance();
    Select(false, true);
    // State is read once, so a purchase that turns Money into Unlocked does not also go through
    // the selection branch in the same click.
    switch (State) {
        case eState::Money:
            if (shop.CanAfford(item))
                BuyFromSlot();
            else
                NudgePrice();  // the red price says why; a nudge draws the eye to it
            break;
        case eState::Ads: RequestVideo(); break;
        case eState::Unlocked: {
            const ShopData* data = shop.GetShopData(shop.ActiveShop());
            if (data && data->IsSelectable) shop.SelectItem(item);
            break;
        }
        default: break;
    }
    // Reported for every state, including Locked and a price that could not be paid.
    shop.ClickItem(item);
    if (!TutorialManager::IsInstanceNull() && TutorialManager::Instance()->IsTutorialActive() &&
        shop.ActiveShop() == eItemType::Weapon)
        TutorialManager::Instance()->CallNextStage();
}

void ShopItem::RequestVideo() {
    if (CorvaneSDKSlim::AdsManager::IsInstanceNull()) return;
    // The answer may come after the slot is gone or shows something else, so the item is captured
    // by itself. Its data has to outlive the request.
    const ItemData* item = Item;
    std::weak_ptr<bool> alive = m_Alive;
    // One reward per request, however often the network calls back.
    auto rewarded = std::make_shared<bool>(false);
    CorvaneSDKSlim::AdsManager::Instance()->ShowRewardVideo(
        [this, alive, item, rewarded] {
            if (*rewarded) return;
            *rewarded = true;
            // An item unlocked by other means while the video ran is left as it is.
            if (ShopManager::IsInstanceNull() || item->IsUnlocked()) return;
            // Granted before the slot is checked, so the player gets the item even when the slot
            // no longer exists. Only the redraw and OnUnlock need the slot alive and still showing
            // that item.
            ShopManager::Instance()->UnlockItemWithVideo(*item);
            auto a = alive.lock();
            if (a && *a && Item == item) {
                // State is brought up to date first, so OnUnlock handlers already see the slot as
                // it now stands.
                UpdateState();
                OnUnlock.InvokeSafe(*this);
            }
        },
        {}, CorvaneSDKSlim::RewardVideoPlacementIDs::UnlockSkin);
}

void ShopItem::BuyFromSlot() {
    // Relies on OnClick having checked both the item and the manager. A refused purchase changes
    // nothing in the slot and raises no event.
    if (!ShopManager::Instance()->BuyItem(*Item)) return;
    UpdateState();
    OnUnlock.InvokeSafe(*this);
}
