#pragma once
// The bot's visit to the weapon shop between levels, tap by tap as a person makes it: on the
// welcome screen it opens the shop with its button, taps a weapon it can afford (its price is not
// red; the tap buys it, scrolling the list up to it if it is further down), taps the deck slot the weapon goes to (an empty one if the deck has room,
// else one its own stream picks), buys again while the coins last, and closes the shop. Anything
// that does not come up in time is given up, so a visit never stalls the run.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

class ItemData;

class BotShopper {
public:
    struct Hooks {
        // Press and release on the named element when shown and pressable; false when it is not.
        std::function<bool(const char* i_Name, uint64_t i_Frame)> Tap;
        std::function<uint64_t()> Random;  // the bot's own stream
        // Press, drag and release between two window points (scrolls the list).
        std::function<void(engine::Vec2 i_From, engine::Vec2 i_To, uint64_t i_Frame)> Drag;
    };

    BotShopper(Hooks i_Hooks, int i_ThinkFrames, int i_GiveUpFrames);

    // The welcome screen has come up (again): a visit is due.
    void Begin(uint64_t i_Frame);
    // One step of the visit; true while it is under way (the welcome screen waits for it).
    bool Tick(uint64_t i_Frame);

    int Purchases() const { return m_Purchases; }
    int DeckChanges() const { return m_DeckChanges; }
    int CoinsPaid() const { return m_CoinsPaid; }
    // What it bought, in order (the game's shop items).
    const std::vector<const ItemData*>& Bought() const { return m_BoughtItems; }

private:
    enum class ePhase { Idle, Open, Pick, Place, Check, Close };

    void Enter(ePhase i_Phase, uint64_t i_Frame);
    bool PickWeapon(uint64_t i_Frame);
    bool PlaceWeapon(uint64_t i_Frame);
    static bool ShopOpen();

    Hooks m_Hooks;
    int m_ThinkFrames;
    int m_GiveUpFrames;
    ePhase m_Phase = ePhase::Idle;
    uint64_t m_PhaseSince = 0;
    const ItemData* m_Bought = nullptr;
    int m_CoinsBefore = 0;
    bool m_Paid = false;
    int m_Scrolls = 0;
    int m_Purchases = 0;
    int m_DeckChanges = 0;
    int m_CoinsPaid = 0;
    std::vector<const ItemData*> m_BoughtItems;
};
