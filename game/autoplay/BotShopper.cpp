/*
 * Takes a bot through a weapon shop visit as a state machine that Tick advances, with at most one
 * tap or drag per call. Begin enters Open; from there the visit runs Pick, Place, Check and back
 * to Pick until PickWeapon finds nothing to do, then Close and Idle. Phase changes go through
 * Enter, which restarts the wait that both the thinking pause and the giving up are measured by.
 * PickWeapon leaves the item it tapped in m_Bought, Place and Check read it, and it is null again
 * whenever Pick is entered.
 */
#include "autoplay/BotShopper.h"

#include <string>
#include <vector>

#include "economy/ItemData.h"
#include "economy/ShopItem.h"
#include "economy/ShopManager.h"
#include "engine/input/Pointer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiTestDriver.h"
#include "ui/MenuManager.h"
#include "ui/MenuScreenBase.h"

namespace {
// The shop screen's tabs and their slots, and the deck's slots, as its template names them.
constexpr int kBotShopTabs = 10;
constexpr int kBotShopSlotsPerTab = 6;
constexpr int kBotShopDeckSlots = 8;
// Drags up the list before an offer further down is given up.
constexpr int kBotShopMaxScrolls = 8;

// Slots are looked up by these names alone, so the text must match the template letter for letter;
// tab 2 and slot 3 give "Tab 2 Slot 3".
std::string BotShopSlotName(int i_Tab, int i_Slot) { return "Tab " + std::to_string(i_Tab) + " Slot " + std::to_string(i_Slot); }
std::string BotShopDeckSlotName(int i_Slot) { return "Deck Slot " + std::to_string(i_Slot); }
}  // namespace

BotShopper::BotShopper(Hooks i_Hooks, int i_ThinkFrames, int i_GiveUpFrames)
    : m_Hooks(std::move(i_Hooks)), m_ThinkFrames(i_ThinkFrames), m_GiveUpFrames(i_GiveUpFrames) {}

// Clears the item too, because Pick takes a non-null m_Bought to mean that a tap was made. The
// totals are left alone and add up over visits.
void BotShopper::Begin(uint64_t i_Frame) {
    m_Scrolls = 0;
    m_Bought = nullptr;
    Enter(ePhase::Open, i_Frame);
}

void BotShopper::Enter(ePhase i_Phase, uint64_t i_Frame) {
    m_Phase = i_Phase;
    m_PhaseSince = i_Frame;
}

// A screen that is still fading counts as not open, so Pick does not start on it.
bool BotShopper::ShopOpen() {
    if (CorvaneSDKSlim::MenuManager::IsInstanceNull()) return false;
    const auto* shop = CorvaneSDKSlim::MenuManager::Instance()->Find("Screen_Shop");
    return shop && shop->GetSceneObject().ActiveInHierarchy() && !shop->IsFading();
}

// A weapon the coins cover, among the slots on show; false when there is none.
bool BotShopper::PickWeapon(uint64_t i_Frame) {
    // True means a step was made, either a tap on an offer or a drag of the list. Only the tap
    // sets m_Bought, which is how Tick tells them apart.
    if (ShopManager::IsInstanceNull()) return false;
    struct Offer {
        std::string Name;
        const ItemData* Item;
    };
    std::vector<Offer> offers;
    bool belowView = false;
    for (int tab = 0; tab < kBotShopTabs; ++tab)
        for (int slot = 0; slot < kBotShopSlotsPerTab; ++slot) {
            const std::string name = BotShopSlotName(tab, slot);
            engine::SceneObject* o = engine::UiTestDriver::FindActive(name);
            const ShopItem* item = o ? o->GetComponent<ShopItem>() : nullptr;
            if (!item || !item->Item || item->State != ShopItem::eState::Money || item->Item->ItemType != eItemType::Weapon ||
                !ShopManager::Instance()->CanAfford(*item->Item))
                continue;
            // Off the screen further down the list: a person scrolls to it.
            if (!engine::UiTestDriver::IsTappable(name)) {
                belowView = true;
                continue;
            }
            offers.push_back({name, item->Item});
        }
    // Scrolling comes only when nothing on show can be bought, so a visible offer wins over those
    // below it. m_Scrolls counts the drags since the last tap that landed.
    if (offers.empty()) {
        if (!belowView || m_Scrolls >= kBotShopMaxScrolls) return false;
        ++m_Scrolls;
        const engine::Vec2 size{engine::Pointer::ScreenWidth(), engine::Pointer::ScreenHeight()};
        // On a screen 1000 high the pointer goes from 750 up to 400, which pulls the list up by
        // 350.
        m_Hooks.Drag({size.x * 0.5f, size.y * 0.75f}, {size.x * 0.5f, size.y * 0.4f}, i_Frame);
        return true;
    }
    const Offer& chosen = offers[static_cast<size_t>(m_Hooks.Random() % offers.size())];
    // Read before the tap, which may spend the coins at once. Place takes the difference: 500
    // before and 380 after adds 120 to m_CoinsPaid.
    m_CoinsBefore = ShopManager::Instance()->CoinsAmount();
    if (!m_Hooks.Tap(chosen.Name.c_str(), i_Frame)) return false;
    m_Scrolls = 0;
    m_Bought = chosen.Item;
    m_Paid = false;
    return true;
}

bool BotShopper::PlaceWeapon(uint64_t i_Frame) {
    const ShopManager& shop = *ShopManager::Instance();
    std::vector<int> open, taken;
    for (int slot = 0; slot < kBotShopDeckSlots; ++slot) {
        if (!engine::UiTestDriver::IsTappable(BotShopDeckSlotName(slot))) continue;
        (shop.DeckItemAt(slot) ? taken : open).push_back(slot);
    }
    // An occupied slot is considered only when no empty one can be tapped.
    const std::vector<int>& from = open.empty() ? taken : open;
    if (from.empty()) return false;
    const int slot = from[static_cast<size_t>(m_Hooks.Random() % from.size())];
    return m_Hooks.Tap(BotShopDeckSlotName(slot).c_str(), i_Frame);
}

bool BotShopper::Tick(uint64_t i_Frame) {
    if (m_Phase == ePhase::Idle) return false;
    // The difference is unsigned, so i_Frame must not be lower than the frame the phase began on.
    const uint64_t waited = i_Frame - m_PhaseSince;
    if (waited < static_cast<uint64_t>(m_ThinkFrames)) return true;
    const bool givenUp = waited > static_cast<uint64_t>(m_GiveUpFrames);
    switch (m_Phase) {
        case ePhase::Open:
            if (ShopOpen()) Enter(ePhase::Pick, i_Frame);
            else if (givenUp) Enter(ePhase::Idle, i_Frame);
            else if (m_Hooks.Tap("Weapons Shop Button", i_Frame)) m_PhaseSince = i_Frame;
            break;
        case ePhase::Pick:
            if (!ShopOpen() && !givenUp) break;
            // Success with a null m_Bought means the list was only dragged, so Pick starts afresh
            // and looks at the slots again after the pause.
            if (ShopOpen() && PickWeapon(i_Frame)) Enter(m_Bought ? ePhase::Place : ePhase::Pick, i_Frame);
            else Enter(ePhase::Close, i_Frame);
            break;
        case ePhase::Place:
            // The item being unlocked is the sign that the purchase went through; until then
            // nothing is counted.
            if (!m_Paid && m_Bought->IsUnlocked()) {
                // Counted once, when the slot's tap has bought it.
                m_Paid = true;
                ++m_Purchases;
                m_BoughtItems.push_back(m_Bought);
                m_CoinsPaid += m_CoinsBefore - ShopManager::Instance()->CoinsAmount();
            }
            // When no deck slot takes the tap the phase stays, and it is tried again on the next
            // tick until the time is up.
            if (m_Paid && ShopManager::Instance()->CanChangeDeck && PlaceWeapon(i_Frame)) {
                Enter(ePhase::Check, i_Frame);
            } else if (givenUp) {
                // Not bought, or the deck never opened for it: on to the next offer.
                m_Bought = nullptr;
                Enter(ePhase::Pick, i_Frame);
            }
            break;
        case ePhase::Check:
            // Looked at once, after the thinking pause. A weapon that did not reach the deck still
            // counts as a purchase.
            if (m_Bought->IsInDeck()) ++m_DeckChanges;
            m_Bought = nullptr;
            Enter(ePhase::Pick, i_Frame);
            break;
        case ePhase::Close:
            if (!ShopOpen() || givenUp) Enter(ePhase::Idle, i_Frame);
            else if (m_Hooks.Tap("Close Button", i_Frame)) m_PhaseSince = i_Frame;
            break;
        case ePhase::Idle: break;
    }
    return m_Phase != ePhase::Idle;
}
