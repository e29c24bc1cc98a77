#pragma once
// The real game with the shop screen reached as a player reaches it: the welcome screen's shop
// buttons, slot and deck taps through the pointer (a slot below the fold is scrolled into view
// first), and lookups of the slots by the item they show.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/DeckItem.h"
#include "economy/Screen_Shop.h"
#include "economy/ShopItem.h"
#include "economy/ShopManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTestDriver.h"
#include "engine/storage/PlayerPrefs.h"
#include "harness/GameHarness.h"
#include "screens/TutorialManager.h"
#include "services/StorageManager.h"
#include "ui/MenuManager.h"

namespace shop_test {

using namespace CorvaneSDKSlim;

class ShopScreenTest : public ::testing::Test {
protected:
    // The shop tour has been taken, unless a test asks for it.
    void SetUp() override {
        m_Game = std::make_unique<testing_harness::GameHarness>();
        engine::PlayerPrefs::SetInt(TutorialManager::k_IsTutorialActiveKey, 1);
    }
    void TearDown() override { m_Game.reset(); }

    ShopManager& Shop() { return *ShopManager::Instance(); }
    StorageManager& Storage() { return *StorageManager::Instance(); }
    Screen_Shop* Screen() { return MenuManager::Instance()->GetMenuScreen<Screen_Shop>(); }
    bool ShopOpen() { return MenuManager::Instance()->IsScreenOpened("Screen_Shop"); }

    // The welcome screen at a stored level, then its shop button for the kind.
    void OpenShopAt(int i_Level, eItemType i_Type) {
        Storage().SetCurrentLevel(i_Level);
        // The welcome screen decides on its shop buttons when it opens.
        if (MenuManager::Instance()->IsScreenOpened("Screen_Welcome")) {
            MenuManager::Instance()->CloseMenuScreen("Screen_Welcome");
            m_Game->Seconds(0.5f);
        }
        MenuManager::Instance()->OpenWelcomeScreen();
        m_Game->Seconds(0.5f);
        ASSERT_TRUE(Tap(i_Type == eItemType::Weapon ? "Weapons Shop Button" : "Skins Shop Button"));
        m_Game->Seconds(0.5f);
        ASSERT_TRUE(ShopOpen());
    }
    bool Tap(const std::string& i_Name) {
        if (!engine::UiTestDriver::IsTappable(i_Name)) {
            engine::Vec2 at;
            const bool shown = engine::UiTestDriver::CenterOf(i_Name, at);
            engine::SceneObject* top = shown ? m_Game->Game().Ui().Events().Raycast(at) : nullptr;
            ADD_FAILURE() << i_Name << (shown ? " is covered by " + (top ? top->Name() : std::string("nothing")) : " is not shown");
            return false;
        }
        engine::UiTestDriver::Tap(i_Name);
        m_Game->Frames(engine::UiTestDriver::FramesFor(0));
        return true;
    }
    bool Shown(const std::string& i_Name) { return engine::UiTestDriver::FindActive(i_Name) != nullptr; }

    std::vector<ShopItem*> ShownSlots() {
        std::vector<ShopItem*> slots;
        if (Screen()) Screen()->GetSceneObject().GetComponentsInChildren(slots, false);
        return slots;
    }
    ShopItem* SlotOf(const std::string& i_ItemName) {
        for (ShopItem* s : ShownSlots())
            if (s->Item && s->Item->Name == i_ItemName) return s;
        return nullptr;
    }
    const ItemData& Weapon(const std::string& i_Name) {
        for (const ItemData& i : Shop().GetItems(eItemType::Weapon))
            if (i.Name == i_Name) return i;
        throw std::runtime_error("no weapon " + i_Name);
    }
    DeckItem* DeckSlot(int i_Index) {
        std::vector<DeckItem*> slots;
        Screen()->GetSceneObject().GetComponentsInChildren(slots, true);
        for (DeckItem* d : slots)
            if (d->DeckIndex() == i_Index) return d;
        return nullptr;
    }

    // Scrolls the list so the object sits in the middle of its viewport, as a swipe would.
    void Reveal(engine::SceneObject& i_Object) {
        engine::ScrollRect* scroll = Screen()->ScrollList();
        auto* target = i_Object.GetComponent<engine::RectTransform>();
        auto* content = scroll->Content();
        engine::RectTransform* viewport = scroll->Viewport();
        const engine::Vec2 local = viewport->WorldToLocal().Apply(target->WorldCenter());
        const engine::Rect& r = viewport->LocalRect();
        const engine::Vec2 centre(r.x + r.w * 0.5f, r.y + r.h * 0.5f);
        const engine::Vec2 scale = content->GetSceneObject().Parent()->GetComponent<engine::RectTransform>()->WorldToLocal().ApplyVector(
            viewport->LocalToWorld().ApplyVector(engine::Vec2(0, centre.y - local.y)));
        scroll->SetContentAnchoredPosition(content->AnchoredPosition() + engine::Vec2(0, scale.y));
        m_Game->Frames(2);
    }
    bool TapSlot(const std::string& i_ItemName) {
        ShopItem* slot = SlotOf(i_ItemName);
        if (!slot) return false;
        Reveal(slot->GetSceneObject());
        return Tap(slot->GetSceneObject().Name());
    }

    std::unique_ptr<testing_harness::GameHarness> m_Game;
};

}  // namespace shop_test
