#pragma once
// A computer player in the player's seat. It plays the way a person does: taps to start, picks a
// weapon from the three the battle deck deals, looks for a throw on the aiming line, then presses,
// drags and releases on the screen through the pointer queue the window also feeds, so its throws
// take the same path through the input manager and the player's aiming as a person's. Its aim
// has a person's error, drawn from its own random stream so it never moves the game's. After the
// verdict it taps through the result screen like a person: a won level's reward is claimed
// through the video some of the time (its own stream decides), otherwise declined; a lost level
// is restarted with a tap; a revive is declined. Asked to, it visits the weapon shop on the welcome
// screen before each level (see BotShopper).
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "autoplay/BotShopper.h"
#include "autoplay/DuelRecord.h"
#include "engine/input/Pointer.h"
#include "framework/eGameState.h"
#include "framework/eGameplayState.h"

class WeaponSelectionManager;

class BotPlayer {
public:
    struct Settings {
        float AngleErrorDegrees = 4.0f;  // one standard deviation of the aim's direction
        float DragErrorPixels = 12.0f;   // one standard deviation of the drag's length
        int ThinkFrames = 30;            // before a tap, a pick or an aim
        int DragFrames = 14;             // the drag's length in frames
        int ResultFrames = 90;           // time spent on a result screen before the first tap
        float ClaimShare = 0.35f;        // share of won levels whose reward is claimed with the video
        // A button still not pressable after this long (no video loaded) is given up for the
        // screen's other way out.
        int GiveUpFrames = 360;
        // Waited for match-making to take over a started level before doing its end itself.
        int MatchMakingFrames = 120;
        // Weapons to throw in turn instead of the bar's cards (tests of one weapon); empty: the bar.
        std::vector<eWeaponType> Weapons;
        // Buys the weapons it can afford on the welcome screen and puts them in the deck.
        bool Shop = false;
    };
    using CommandSink = std::function<void(eDuelCommand i_Command, eWeaponType i_Weapon)>;

    BotPlayer(uint64_t i_Seed, CommandSink i_Commands);
    BotPlayer(uint64_t i_Seed, CommandSink i_Commands, const Settings& i_Settings);

    // Once per frame, after the frame's update.
    void Tick();
    // False: the bot stays on the result screen instead of going on to the next attempt.
    void SetPlayOn(bool i_PlayOn) { m_PlayOn = i_PlayOn; }
    int Aims() const { return m_Aims; }
    // Its shop visits (null when it does not shop).
    const BotShopper* Shopper() const { return m_Shopper.get(); }

private:
    struct Gesture {
        uint64_t Frame;
        engine::PointerEvent Event;
    };

    void Observe(eGameState i_Game, eGameplayState i_Turn, uint64_t i_Frame);
    void PushDueGesture(uint64_t i_Frame);
    bool AnswerRateUs(uint64_t i_Frame, uint64_t i_Waited);
    eWeaponType ChooseWeapon();
    eWeaponType ChooseFromBar(const WeaponSelectionManager& i_Bar);
    void BuildDeck();
    bool Aim(uint64_t i_Frame);
    // One step on the result screen shown, if any; true when a screen was there.
    bool PlayResultScreen(uint64_t i_Frame, uint64_t i_Waited);
    static bool ShopShown();
    // Queues a press and release on the named element when it is shown and pressable.
    bool TapWhenReady(const char* i_Name, uint64_t i_Frame);
    void Drag(engine::Vec2 i_From, engine::Vec2 i_To, uint64_t i_Frame);

    uint64_t NextRandom();
    float Uniform();  // [0, 1)
    float Gaussian();

    CommandSink m_Commands;
    Settings m_Settings;
    uint64_t m_Random;
    bool m_PlayOn = true;
    std::unique_ptr<BotShopper> m_Shopper;
    std::deque<Gesture> m_Gesture;
    std::vector<eWeaponType> m_Deck;
    eGameState m_SeenGame = eGameState::IsReloading;
    eGameplayState m_SeenTurn = eGameplayState::Waiting;
    uint64_t m_Since = 0;
    int m_Aims = 0;
    size_t m_NextForced = 0;
    // The result screen being played, and whether its reward is to be claimed with the video.
    const void* m_ResultScreen = nullptr;
    bool m_ClaimReward = false;
    bool m_ResultTapped = false;
    uint64_t m_ResultSince = 0;
};
