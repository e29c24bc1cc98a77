/*
 * Drives the player's side one step per frame from the game state and the turn state. Tick first
 * plays out any queued gesture; with none left, it notes state changes through Observe, then lets
 * the current state choose one action. An action is either pointer events queued in m_Gesture or a
 * command handed to the sink. Pauses are measured from m_Since, which a state change, a finished
 * gesture or an action moves forward. Chance draws come from m_Random in call order, so an extra
 * draw shifts the later choices of the same seed.
 */
#include "autoplay/BotPlayer.h"

#include <algorithm>
#include <cmath>

#include "aiming/TrajectoryManager.h"
#include "autoplay/DuelCommands.h"
#include "autoplay/ShotSearch.h"
#include "screens/HUDManager.h"
#include "screens/InteractionManager.h"
#include "screens/RateUsPopUp.h"
#include "weapons/WeaponButton.h"
#include "weapons/WeaponSelectionManager.h"
#include "combat/AI.h"
#include "combat/Player.h"
#include "economy/ShopManager.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "framework/GameConfig.h"
#include "framework/GameManager.h"
#include "framework/GameplayController.h"
#include "framework/Level.h"
#include "framework/LevelManager.h"
#include "weapons/Throwables.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTestDriver.h"
#include "ui/MenuManager.h"
#include "ui/MenuScreenBase.h"

namespace {
// The bot looks a little further ahead than the aiming line shows, as a person judges the rest of
// the arc by eye.
constexpr int kLookAheadSteps = 300;
// The bar deals this many cards.
constexpr size_t kBarButtons = 3;
// A person aims at the body, not at the feet the fighter stands on.
constexpr float kAimHeight = 0.9f;

// Null both without a level manager and when the manager has no current level, so callers need one
// check.
Level* BotLevel() {
    return LevelManager::IsInstanceNull() ? nullptr : LevelManager::Instance()->CurrentLevelStructure();
}
}  // namespace

BotPlayer::BotPlayer(uint64_t i_Seed, CommandSink i_Commands) : BotPlayer(i_Seed, std::move(i_Commands), Settings{}) {}

// The hooks capture this, so the player must stay at one address while the shopper lives. Without
// Shop, m_Shopper stays null, which is what the rest of the code tests.
BotPlayer::BotPlayer(uint64_t i_Seed, CommandSink i_Commands, const Settings& i_Settings)
    : m_Commands(std::move(i_Commands)), m_Settings(i_Settings), m_Random(i_Seed ^ 0x6a09e667f3bcc909ull) {
    if (!m_Settings.Shop) return;
    BotShopper::Hooks hooks;
    hooks.Tap = [this](const char* i_Name, uint64_t i_Frame) { return TapWhenReady(i_Name, i_Frame); };
    hooks.Random = [this] { return NextRandom(); };
    hooks.Drag = [this](engine::Vec2 i_From, engine::Vec2 i_To, uint64_t i_Frame) { Drag(i_From, i_To, i_Frame); };
    m_Shopper = std::make_unique<BotShopper>(std::move(hooks), m_Settings.ThinkFrames, m_Settings.GiveUpFrames);
}

uint64_t BotPlayer::NextRandom() {
    // splitmix64: the bot's stream is separate from the game's.
    uint64_t z = (m_Random += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

// Keeps the top 24 bits, which a float holds exactly, so the largest result is (2^24 - 1) / 2^24.
// With more bits the division could round up to 1.
float BotPlayer::Uniform() { return static_cast<float>(NextRandom() >> 40) / static_cast<float>(1ull << 24); }

// Takes two draws per call. The floor of 1e-7 also bounds the result: the square root is at most
// about 5.7, so an error never exceeds 5.7 standard deviations.
float BotPlayer::Gaussian() {
    // Box-Muller; the log's argument stays above 0.
    const float u = std::max(Uniform(), 1e-7f);
    const float v = Uniform();
    return std::sqrt(-2.0f * std::log(u)) * std::cos(6.2831853f * v);
}

// Restarts the thinking time whenever either state changes. The seen states are stored last
// because the checks before them compare old with new.
void BotPlayer::Observe(eGameState i_Game, eGameplayState i_Turn, uint64_t i_Frame) {
    if (i_Game == m_SeenGame && i_Turn == m_SeenTurn) return;
    // Coming back from a pause keeps the deck as it was; entering play from another state deals a
    // new one.
    if (i_Game == eGameState::Playing && m_SeenGame != eGameState::Playing && m_SeenGame != eGameState::Paused) BuildDeck();
    // Screens are reused: a new verdict is a new opening even of the same screen.
    if (i_Game != m_SeenGame) m_ResultScreen = nullptr;
    if (i_Game == eGameState::Idle && i_Game != m_SeenGame && m_Shopper) m_Shopper->Begin(i_Frame);
    m_SeenGame = i_Game;
    m_SeenTurn = i_Turn;
    m_Since = i_Frame;
}

// Shuffles the decked weapons in place, swapping each position with itself or a later one: with 4
// cards, position 0 draws from 0 to 3, 1 from 1 to 3 and 2 from 2 to 3. The loop tests i + 1
// because size() - 1 would wrap around on an empty deck.
void BotPlayer::BuildDeck() {
    m_Deck.clear();
    if (ShopManager::IsInstanceNull()) return;
    for (const ItemData* item : ShopManager::Instance()->GetDeckedItems(eItemType::Weapon)) m_Deck.push_back(item->m_WeaponType);
    for (size_t i = 0; i + 1 < m_Deck.size(); ++i) {
        const size_t j = i + static_cast<size_t>(NextRandom() % (m_Deck.size() - i));
        std::swap(m_Deck[i], m_Deck[j]);
    }
}

// Forced weapons come first, then the bot's own deck, then the knife when there is nothing to deal
// from. With two forced weapons the counter gives first, second, first, and it runs on from duel
// to duel.
eWeaponType BotPlayer::ChooseWeapon() {
    if (!m_Settings.Weapons.empty()) return m_Settings.Weapons[m_NextForced++ % m_Settings.Weapons.size()];
    if (m_Deck.empty()) BuildDeck();
    if (m_Deck.empty()) return eWeaponType::Knife;
    // One of the cards the bar shows; the chosen card goes to the back of the deck.
    const size_t shown = std::min(kBarButtons, m_Deck.size());
    const size_t index = static_cast<size_t>(NextRandom() % shown);
    // Picking index 1 from A, B, C, D leaves A, C, D, B, so D moves into the three on show and B
    // has to work its way forward again.
    const eWeaponType chosen = m_Deck[index];
    m_Deck.erase(m_Deck.begin() + static_cast<std::ptrdiff_t>(index));
    m_Deck.push_back(chosen);
    return chosen;
}

// Draws among the cards really on show, leaving m_Deck untouched. Buttons without an item or
// hidden in the hierarchy are passed over; if none remain, ChooseWeapon decides.
eWeaponType BotPlayer::ChooseFromBar(const WeaponSelectionManager& i_Bar) {
    if (!m_Settings.Weapons.empty()) return ChooseWeapon();
    std::vector<eWeaponType> shown;
    for (const WeaponButton* button : i_Bar.Buttons())
        if (button->ButtonItemData() && button->GetSceneObject().ActiveInHierarchy()) shown.push_back(button->WeaponType());
    if (shown.empty()) return ChooseWeapon();
    return shown[static_cast<size_t>(NextRandom() % shown.size())];
}

// Sends events one frame ahead, since Tick runs after the frame's update: one stamped 101 is
// pushed during frame 100. Only the front is tested, so gestures must be queued in rising frame
// order.
void BotPlayer::PushDueGesture(uint64_t i_Frame) {
    while (!m_Gesture.empty() && m_Gesture.front().Frame <= i_Frame + 1) {
        engine::Pointer::Push(m_Gesture.front().Event);
        m_Gesture.pop_front();
    }
}

// The rate-us popup covers the game until it is answered: a tap on "later", after a moment's
// look, as a person would. True while the popup is up (nothing else is done meanwhile).
bool BotPlayer::AnswerRateUs(uint64_t i_Frame, uint64_t i_Waited) {
    if (CorvaneSDKSlim::InteractionManager::IsInstanceNull()) return false;
    CorvaneSDKSlim::RateUsPopUp* popup = CorvaneSDKSlim::InteractionManager::Instance()->GetRateUsPopUp();
    engine::Vec2 at;
    if (!popup || !popup->LaterButtonCenter(at)) return false;
    // True here holds up the rest of Tick while the bot looks at the popup. The wait runs from
    // m_Since, so if the popup is still up after a tap, the next tap comes a full thinking time
    // later.
    if (i_Waited < static_cast<uint64_t>(m_Settings.ThinkFrames)) return true;
    engine::PointerEvent e;
    e.position = glm::round(at);
    e.type = engine::PointerEvent::Type::Down;
    m_Gesture.push_back({i_Frame + 1, e});
    e.type = engine::PointerEvent::Type::Up;
    m_Gesture.push_back({i_Frame + 2, e});
    PushDueGesture(i_Frame);
    return true;
}

// Queues a whole throw: press, drag and release. False means something needed is not there yet and
// nothing was queued; Tick then waits another thinking time before it tries again.
bool BotPlayer::Aim(uint64_t i_Frame) {
    Level* level = BotLevel();
    Player* player = level ? level->Player() : nullptr;
    AI* opponent = level ? level->AI() : nullptr;
    Throwables* weapon = player ? player->HeldThrowable() : nullptr;
    if (!weapon || !opponent || TrajectoryManager::IsInstanceNull()) return false;
    const auto& config = *CorvaneSDKSlim::GameConfig::Instance();
    const ThrowableProperties* stats = config.GamePlay.WeaponParameters.WeaponStats.Find(weapon->WeaponType());

    ShotSearch::Input in;
    in.Start = weapon->ThrowableCenter()->Position();
    in.Target = opponent->CharacterCenter()->Position() + engine::Vec3(0, kAimHeight, 0);
    in.Gravity = engine::Physics::Gravity();
    // A weapon without an entry in the configuration is planned with the default force of
    // ThrowableProperties.
    in.TrajectoryForce = stats ? stats->TrajectoryForce : ThrowableProperties{}.TrajectoryForce;
    in.DragThresholds = config.Player.DragDistanceThresHold;
    TrajectoryManager* trajectory = TrajectoryManager::Instance();
    // The search tests its shots on paths from the game's own TrajectoryManager, so a plan follows
    // the same prediction code.
    const ShotSearch::Plan plan =
        ShotSearch::Find(in, [trajectory](const engine::Vec3& s, const engine::Vec3& v, std::vector<engine::Vec3>& out) {
            trajectory->PredictPath(s, v, kLookAheadSteps, out);
        });
    const float angle = plan.AngleDegrees + Gaussian() * m_Settings.AngleErrorDegrees;
    // However far the error shortens the drag, it stays a pixel past the threshold's x: with a
    // threshold of 50, a plan of 55 and an error of -12, the drag is 51 and not 43.
    const float pixels = std::max(in.DragThresholds.x + 1, plan.DragPixels + Gaussian() * m_Settings.DragErrorPixels);
    const engine::Vec2 drag = ShotSearch::DragVector(angle, pixels);

    // The drag is centred on the screen; window pixels have y down, the drag vector y up.
    const engine::Vec2 centre{engine::Pointer::ScreenWidth() * 0.5f, engine::Pointer::ScreenHeight() * 0.5f};
    // The finger moves against the drag vector, as in pulling back a sling. For a drag of (100,
    // 60) on an 800 by 600 screen, the press is at (450, 270) and the release at (350, 330).
    const engine::Vec2 half{drag.x * 0.5f, -drag.y * 0.5f};
    const engine::Vec2 from = glm::round(centre + half);
    const engine::Vec2 to = glm::round(centre - half);
    auto event = [](engine::PointerEvent::Type t, engine::Vec2 p) {
        engine::PointerEvent e;
        e.type = t;
        e.pointerId = 0;
        e.position = p;
        return e;
    };
    // Called at frame 100 with 14 drag frames, this presses at 101, moves from 102 to 115 and
    // releases at 119.
    uint64_t frame = i_Frame + 1;
    m_Gesture.push_back({frame, event(engine::PointerEvent::Type::Down, from)});
    for (int i = 1; i <= m_Settings.DragFrames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(m_Settings.DragFrames);
        // Starts and ends slowly: a quarter of the way through the time, the finger has covered
        // about 0.16 of the distance. At t = 1 this is exactly 1, so the last move lands on the
        // release point.
        const float eased = t * t * (3 - 2 * t);
        m_Gesture.push_back({++frame, event(engine::PointerEvent::Type::Move, glm::round(from + (to - from) * eased))});
    }
    // A short hold on the line before letting go.
    frame += 4;
    m_Gesture.push_back({frame, event(engine::PointerEvent::Type::Up, to)});
    ++m_Aims;
    PushDueGesture(i_Frame);
    return true;
}

// Queues nothing when it returns false, so a caller may try again next frame or go on to another
// button in the same one.
bool BotPlayer::TapWhenReady(const char* i_Name, uint64_t i_Frame) {
    engine::SceneObject* o = engine::UiTestDriver::FindActive(i_Name);
    const engine::Button* button = o ? o->GetComponent<engine::Button>() : nullptr;
    engine::Vec2 at;
    if (!button || !button->IsInteractable() || !engine::UiTestDriver::IsTappable(i_Name) || !engine::UiTestDriver::CenterOf(i_Name, at))
        return false;
    auto event = [](engine::PointerEvent::Type t, engine::Vec2 p) {
        engine::PointerEvent e;
        e.type = t;
        e.pointerId = 0;
        e.position = glm::round(p);
        return e;
    };
    // At frame 100 the press for 101 goes out at once; the release for 103 waits in the queue, and
    // Tick does nothing else until it is sent.
    m_Gesture.push_back({i_Frame + 1, event(engine::PointerEvent::Type::Down, at)});
    m_Gesture.push_back({i_Frame + 3, event(engine::PointerEvent::Type::Up, at)});
    PushDueGesture(i_Frame);
    return true;
}

// Moves at an even pace, unlike the eased drag in Aim. Called at frame 100 with 14 drag frames, it
// releases at 121.
void BotPlayer::Drag(engine::Vec2 i_From, engine::Vec2 i_To, uint64_t i_Frame) {
    auto event = [](engine::PointerEvent::Type t, engine::Vec2 p) {
        engine::PointerEvent e;
        e.type = t;
        e.pointerId = 0;
        e.position = glm::round(p);
        return e;
    };
    uint64_t frame = i_Frame + 1;
    m_Gesture.push_back({frame, event(engine::PointerEvent::Type::Down, i_From)});
    for (int i = 1; i <= m_Settings.DragFrames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(m_Settings.DragFrames);
        m_Gesture.push_back({++frame, event(engine::PointerEvent::Type::Move, i_From + (i_To - i_From) * t)});
    }
    // Held still before letting go, so the list stops where the finger did.
    frame += 6;
    m_Gesture.push_back({frame, event(engine::PointerEvent::Type::Up, i_To)});
    PushDueGesture(i_Frame);
}

bool BotPlayer::ShopShown() {
    if (CorvaneSDKSlim::MenuManager::IsInstanceNull()) return false;
    const auto* shop = CorvaneSDKSlim::MenuManager::Instance()->Find("Screen_Shop");
    return shop && shop->GetSceneObject().ActiveInHierarchy();
}

// True means a result screen or a video close button was dealt with, even if this frame was spent
// waiting.
bool BotPlayer::PlayResultScreen(uint64_t i_Frame, uint64_t i_Waited) {
    // A video in the window waits for its close button, as it does for a person.
    if (TapWhenReady("Video Close", i_Frame)) return true;
    if (CorvaneSDKSlim::MenuManager::IsInstanceNull()) return false;
    const auto* menus = CorvaneSDKSlim::MenuManager::Instance();
    // A screen still fading counts as not shown, so neither its time nor a tap starts before it
    // has settled.
    auto shown = [menus](const char* i_Name) -> const CorvaneSDKSlim::MenuScreenBase* {
        const auto* screen = menus->Find(i_Name);
        return screen && screen->GetSceneObject().ActiveInHierarchy() && !screen->IsFading() ? screen : nullptr;
    };
    const CorvaneSDKSlim::MenuScreenBase* screen = nullptr;
    for (const char* name : {"Screen_LevelCompletedReward", "Screen_LevelCompleted", "Screen_LevelFailedwithRevive", "Screen_LevelFailed"})
        if (!screen) screen = shown(name);
    if (!screen) return false;
    // A new opening is known by its pointer, which Observe clears when the game state changes. The
    // reward choice is drawn once here; drawn every frame, it would soon come out as a claim
    // whatever the share.
    if (screen != m_ResultScreen) {
        m_ResultScreen = screen;
        m_ClaimReward = Uniform() < m_Settings.ClaimShare;
        m_ResultTapped = false;
        m_ResultSince = i_Frame;
    }
    const uint64_t onScreen = i_Frame - m_ResultSince;
    // Both waits must be over, by default 30 frames since the last change and 90 on this screen.
    // After a successful tap the bot leaves the screen alone until a new opening clears
    // m_ResultTapped.
    if (m_ResultTapped || i_Waited < static_cast<uint64_t>(m_Settings.ThinkFrames) ||
        onScreen < static_cast<uint64_t>(m_Settings.ResultFrames))
        return true;
    const bool givenUp = onScreen > static_cast<uint64_t>(m_Settings.GiveUpFrames);
    const std::string_view type = screen->TypeName();
    bool tapped = false;
    if (type == "Screen_LevelFailed") {
        tapped = TapWhenReady("Tap To Restart", i_Frame);
    } else if (type == "Screen_LevelFailedwithRevive") {
        tapped = TapWhenReady("No Thanks Button", i_Frame);
    } else if (engine::UiTestDriver::FindActive("Get Skin Button")) {
        // The item is complete: take it with the video, or let it go.
        tapped = (m_ClaimReward && !givenUp && TapWhenReady("Get Skin Button", i_Frame)) || TapWhenReady("Lose Skin Button", i_Frame);
    } else {
        // A bot that wants the reward keeps trying the claim button and declines only after
        // GiveUpFrames, by default from the 361st frame on this screen. One that does not want it
        // declines straight away.
        tapped = (m_ClaimReward && !givenUp && TapWhenReady("Claim Button", i_Frame)) ||
                 ((!m_ClaimReward || givenUp) && TapWhenReady("No Thanks Button", i_Frame));
    }
    // A failed tap leaves the flag clear, so the same choice is tried again next frame.
    if (tapped) {
        m_ResultTapped = true;
        m_Since = i_Frame;
    }
    return true;
}

void BotPlayer::Tick() {
    const uint64_t frame = engine::Time::FrameCount();
    if (!m_Gesture.empty()) {
        // One gesture at a time: no state is read and no new action chosen until the release has
        // gone out.
        PushDueGesture(frame);
        // The turn restarts its thinking time once the gesture is over.
        if (m_Gesture.empty()) m_Since = frame;
        return;
    }
    if (CorvaneSDKSlim::GameManager::IsInstanceNull() || GameplayController::IsInstanceNull()) return;
    const eGameState game = CorvaneSDKSlim::GameManager::Instance()->GameState;
    const eGameplayState turn = GameplayController::Instance()->CurrentGameState();
    Observe(game, turn, frame);
    // Taken after Observe, so a state change seen this frame gives 0 and the full thinking time
    // follows.
    const uint64_t waited = frame - m_Since;
    if (AnswerRateUs(frame, waited)) return;
    Level* level = BotLevel();
    switch (game) {
        case eGameState::Idle:
            if (!level || waited < static_cast<uint64_t>(m_Settings.ThinkFrames)) break;
            // A true result means the shopper is still busy, which holds back the start of the
            // level.
            if (m_Shopper && m_Shopper->Tick(frame)) break;
            // A shop left open over the welcome screen (the tour after level 2) is closed first, as
            // a person would; one that will not close is left after a while.
            if (ShopShown() && waited < static_cast<uint64_t>(m_Settings.GiveUpFrames)) {
                TapWhenReady("Close Button", frame);
                break;
            }
            m_Commands(eDuelCommand::StartGame, {});
            break;
        case eGameState::Playing: {
            Player* player = level ? level->Player() : nullptr;
            if (!player || player->IsPlayerDead() || waited < static_cast<uint64_t>(m_Settings.ThinkFrames)) break;
            AI* opponent = level->AI();
            // Command branches below set m_Since themselves: a command need not change the state
            // at once, and without the reset it would be sent again next frame.
            if (turn == eGameplayState::SelectingWeapon && opponent && !opponent->GetSceneObject().ActiveSelf() &&
                waited >= static_cast<uint64_t>(m_Settings.MatchMakingFrames)) {
                // Nothing took the level into match-making: do what its end does.
                m_Commands(eDuelCommand::BeginDuel, {});
                m_Since = frame;
            } else if (WeaponSelectionManager* bar = DuelCommands::ShownWeaponBar();
                       bar && (turn == eGameplayState::SelectingWeapon || turn == eGameplayState::Waiting)) {
                m_Commands(eDuelCommand::PickWeapon, ChooseFromBar(*bar));
                m_Since = frame;
            } else if (turn == eGameplayState::SelectingWeapon && opponent && opponent->GetSceneObject().ActiveSelf() &&
                       HUDManager::IsInstanceNull()) {
                // With no HUD there is no bar to read, so the card comes from the bot's own
                // shuffled deck once the opponent is active.
                m_Commands(eDuelCommand::PickWeapon, ChooseWeapon());
                m_Since = frame;
            } else if (turn == eGameplayState::PlayerTurn && player->HeldThrowable() && !player->IsUnpinnedOrGettingUp()) {
                // A release that came while the fighter was down was ignored and left the aim pending;
                // once it stands again, a fresh press starts the aim over, as a person would.
                if (!Aim(frame)) m_Since = frame;
            }
            break;
        }
        case eGameState::GamePreOver:
        case eGameState::Finished:
        case eGameState::GameOver:
            // With play-on off, the bot does nothing in these three states, and the verdict stays
            // on screen.
            if (m_PlayOn) PlayResultScreen(frame, waited);
            break;
        default: break;
    }
}
