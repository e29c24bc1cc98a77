/*
 * Runs whole duels unattended, or with a person playing, in one of two modes: live play, which may
 * be recorded, and the replay of a recording. Both constructors boot a game with an observer
 * polled at the end of each frame, then hook a bot or a replayer in after the update. Live
 * commands pass through one function that applies them and records those that took effect, while
 * ended turns go to the recorder or are checked by the replayer. The run loop steps frames,
 * reports duels as their result screens close, and decides when and with what outcome the session
 * ends.
 */
#include "autoplay/AutoplaySession.h"

#include <cstdio>

#include "autoplay/BotPlayer.h"
#include "autoplay/DuelCommands.h"
#include "autoplay/DuelObserver.h"
#include "autoplay/DuelRecorder.h"
#include "autoplay/DuelReplayer.h"
#include "autoplay/StateHash.h"
#include "engine/app/Application.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "framework/DuelGame.h"
#include "combat/AI.h"
#include "combat/Player.h"
#include "engine/assets/EnumNames.h"
#include "framework/GameplayController.h"
#include "framework/Level.h"
#include "framework/LevelManager.h"
#include "services/StorageManager.h"

namespace {
// Frames a replay keeps running past its last recorded frame, so a late turn end and the last
// result screen's coins (they land after the recorded tap) are still seen.
constexpr uint64_t kReplayTailFrames = 900;
}  // namespace

// Boot comes before the recorder, which needs the running application and takes the screen size
// and DPI as they stand after start-up. Without a person playing, the bot is hooked in last; its
// lambda sends every command through Command(), so bot play is recorded too.
AutoplaySession::AutoplaySession(const AutoplayOptions& i_Options) : m_Options(i_Options) {
    engine::Pointer::Reset();
    Boot(m_Options.FirstLevel);
    if (m_Options.Record) {
        DuelRecord header;
        header.Build = DUEL_VERSION;
        header.Seed = m_Options.Seed;
        header.FirstLevel = m_Options.FirstLevel;
        header.Levels = m_Options.Levels;
        header.ScreenWidth = engine::Pointer::ScreenWidth();
        header.ScreenHeight = engine::Pointer::ScreenHeight();
        header.ScreenDpi = engine::Pointer::Dpi();
        m_Recorder = std::make_unique<DuelRecorder>(m_Game->App(), std::move(header));
    }
    // A person's session gets neither the bot nor this hook, so the duel time limit is not applied
    // to it.
    if (m_Options.PersonPlays) return;
    BotPlayer::Settings bot;
    bot.Weapons = m_Options.BotWeapons;
    bot.Shop = m_Options.BotShop;
    m_Bot = std::make_unique<BotPlayer>(m_Options.Seed, [this](eDuelCommand c, eWeaponType w) { Command(c, w); }, bot);
    m_Hooks.push_back(m_Game->App().AddHook(engine::FrameStage::AfterUpdate, [this](float) {
        // The bound is checked before the bot's tick: a duel over its limit is left through a
        // NextLevel command, which lands in the recording like the bot's own.
        if (CheckDuelBound()) Command(eDuelCommand::NextLevel, {});
        m_Bot->Tick();
    }));
}

AutoplaySession::AutoplaySession(const AutoplayOptions& i_Options, const DuelRecord& i_Replay)
    : m_Options(i_Options), m_Replay(i_Replay) {
    // The recording's seed and level range replace the caller's before Boot() reads them; the
    // other options stay as given.
    m_Options.Seed = m_Replay->Seed;
    m_Options.Levels = m_Replay->Levels;
    m_Options.FirstLevel = m_Replay->FirstLevel;
    engine::Pointer::Reset();
    // The recording's screen: pointer positions mean the same on it.
    if (m_Options.Headless) engine::Pointer::SetScreen(m_Replay->ScreenWidth, m_Replay->ScreenHeight, m_Replay->ScreenDpi);
    Boot(m_Options.FirstLevel);
    m_Replayer = std::make_unique<DuelReplayer>(*m_Replay);
    // The recording carries the reset that followed a cut-off duel.
    m_Hooks.push_back(m_Game->App().AddHook(engine::FrameStage::AfterUpdate, [this](float) {
        CheckDuelBound();
        m_Replayer->Tick();
    }));
    // The hook first fires after the first frame's update, so this extra tick gives the replayer
    // its turn before any frame has run.
    m_Replayer->Tick();
}

// Hooks go first because their lambdas capture this session and use its members. The recorder and
// observer follow while the game still exists, since the recorder was built on its application.
AutoplaySession::~AutoplaySession() {
    for (int id : m_Hooks) m_Game->App().RemoveHook(id);
    m_Recorder.reset();
    m_Observer.reset();
    m_Game.reset();
}

void AutoplaySession::Boot(int i_FirstLevel) {
    CorvaneSDKSlim::DuelGameOptions game;
    game.AssetsDir = m_Options.AssetsDir;
    game.PrefsPath = m_Options.PrefsPath;
    // Without a prefs path, the game is told to keep its prefs in memory.
    game.InMemoryPrefs = m_Options.PrefsPath.empty();
    game.Seed = m_Options.Seed;
    game.Headless = m_Options.Headless;
    // Pointer positions are kept in window pixels of the screen the recording names.
    game.ResizableWindow = !m_Options.Record;
    game.Verbose = m_Options.Verbose;
    game.AnalyticsLogPath = m_Options.AnalyticsLogPath;
    game.QAReportPath = m_Options.QAReportPath;
    m_Game = std::make_unique<CorvaneSDKSlim::DuelGame>(game);
    // Before the first frame, which loads the stored level's arena.
    CorvaneSDKSlim::StorageManager::Instance()->SetCurrentLevel(i_FirstLevel);
    m_Observer = std::make_unique<DuelObserver>();
    m_Observer->OnTurnEnded = [this](int i_Turn, int i_Level) { OnTurnEnded(i_Turn, i_Level); };
    m_Hooks.push_back(m_Game->App().AddHook(engine::FrameStage::EndOfFrame, [this](float) { m_Observer->Poll(); }));
}

// Describes the moment for the cut-off message. With no controller the turn state reads "none",
// and with no level both fighters are null and are skipped, so the later use of level->Player()
// never meets a null level.
std::string AutoplaySession::StuckState() const {
    std::string state = "turn state ";
    state += GameplayController::IsInstanceNull() ? "none" : std::string(engine::EnumName(GameplayController::Instance()->CurrentGameState()));
    const Level* level = LevelManager::IsInstanceNull() ? nullptr : LevelManager::Instance()->CurrentLevelStructure();
    for (const Character* fighter : {static_cast<const Character*>(level ? level->Player() : nullptr),
                                     static_cast<const Character*>(level ? level->AI() : nullptr)}) {
        if (!fighter) continue;
        state += fighter == static_cast<const Character*>(level->Player()) ? ", player " : ", opponent ";
        state += fighter->HeldThrowable() ? "holds " + std::string(engine::EnumName(fighter->WeaponType())) : std::string("holds nothing");
        const engine::Vec3 at = fighter->CharacterCenter()->Position();
        char where[96];
        std::snprintf(where, sizeof(where), " and %s at (%.2f, %.2f, %.2f)", fighter->IsUnpinnedOrGettingUp() ? "is down" : "stands", at.x,
                      at.y, at.z);
        state += where;
    }
    return state;
}

// True only on the call that cuts a duel off; a duel exactly at the limit goes on. The message is
// put together before CutOff(), while the duel is still running: with two results held, it speaks
// of duel 3.
bool AutoplaySession::CheckDuelBound() {
    if (!m_Observer->InDuel() || m_Observer->DuelSeconds() <= m_Options.MaxDuelSeconds) return false;
    m_Problem = "duel " + std::to_string(m_Observer->Results().size() + 1) + " (level " +
                std::to_string(CorvaneSDKSlim::StorageManager::Instance()->CurrentLevel()) + ") passed " +
                std::to_string(static_cast<int>(m_Options.MaxDuelSeconds)) + " game seconds and was cut off (" + StuckState() + ")";
    // Never cleared, so one cut-off duel marks the whole session even when later duels end
    // normally.
    m_CutOff = true;
    m_Observer->CutOff();
    return true;
}

// A refused command is not recorded, so a recording holds only commands that changed something or
// were at least accepted.
void AutoplaySession::Command(eDuelCommand i_Command, eWeaponType i_Weapon) {
    if (!DuelCommands::Apply(i_Command, i_Weapon)) return;
    if (m_Recorder) m_Recorder->RecordCommand(i_Command, i_Weapon);
}

void AutoplaySession::OnTurnEnded(int i_Turn, int i_Level) {
    if (m_Recorder) m_Recorder->RecordTurn(i_Turn, i_Level);
    // The scene is hashed only in a replay, for comparison with the recorded turn.
    if (m_Replayer) m_Replayer->CheckTurn(i_Turn, i_Level, StateHash::OfGame(m_Game->Scene()));
}

// Null when not recording; otherwise it points into the recorder and is valid only as long as the
// session.
const DuelRecord* AutoplaySession::Recording() const { return m_Recorder ? &m_Recorder->Record() : nullptr; }
double AutoplaySession::GameSeconds() const { return engine::Time::GameTime(); }
uint64_t AutoplaySession::Frames() const { return engine::Time::FrameCount(); }
const BotShopper* AutoplaySession::Shopper() const { return m_Bot ? m_Bot->Shopper() : nullptr; }
int AutoplaySession::OverdueThrows() const {
    return GameplayController::IsInstanceNull() ? 0 : GameplayController::Instance()->OverdueThrows();
}

// A person's session has no bot or replayer to end the loop, so only i_AfterFrame returning false
// stops it.
AutoplaySession::eOutcome AutoplaySession::Run(const std::function<void(const DuelResult&)>& i_OnDuel,
                                               const std::function<bool()>& i_AfterFrame) {
    size_t reported = 0;
    int purchases = 0, deckChanges = 0;
    // A shopping bot's duels carry what it bought since the duel before.
    const std::function<void(const DuelResult&)> onDuel = [&](const DuelResult& i_Duel) {
        if (!i_OnDuel) return;
        const BotShopper* shopper = m_Bot ? m_Bot->Shopper() : nullptr;
        if (!shopper) return i_OnDuel(i_Duel);
        DuelResult d = i_Duel;
        d.Shopping = true;
        // The shopper's counters are running totals, so the last reported values are subtracted:
        // totals of 3 and then 5 purchases are reported as 3 and 2.
        d.Purchases = shopper->Purchases() - purchases;
        d.DeckChanges = shopper->DeckChanges() - deckChanges;
        purchases = shopper->Purchases();
        deckChanges = shopper->DeckChanges();
        i_OnDuel(d);
    };
    engine::Application& app = m_Game->App();
    while (true) {
        app.StepFrame(engine::Application::kDefaultFrameTime);
        // A duel is reported once its result screen has closed: its line carries the balance after it.
        const auto& results = m_Observer->Results();
        for (; reported < m_Observer->SettledCount(); ++reported)
            onDuel(results[reported]);
        // Counts closed result screens, not decided duels, so the last screen is played out before
        // the loop ends.
        const bool allPlayed = static_cast<int>(m_Observer->SettledCount()) >= m_Options.Levels;
        if (m_Bot && allPlayed) break;
        if (m_Replayer) {
            if (m_Replayer->Diverged()) break;
            // With a last recorded frame of 6000, the replay gives up waiting at frame 6901; the
            // next test ends it sooner once all turns matched and all duels settled.
            if (m_Replayer->Done() && engine::Time::FrameCount() > m_Replay->LastFrame() + kReplayTailFrames) break;
            if (m_Replayer->Done() && static_cast<size_t>(m_Replayer->TurnsMatched()) >= m_Replay->Turns.size() &&
                allPlayed)
                break;
        }
        if (i_AfterFrame && !i_AfterFrame()) {
            // The header's level count becomes the number of duels actually decided, since a
            // person may stop early.
            if (m_Recorder && m_Options.PersonPlays) m_Recorder->SetLevels(static_cast<int>(results.size()));
            return eOutcome::Stopped;
        }
    }
    // Duels decided in the last frame.
    const auto& results = m_Observer->Results();
    for (; reported < results.size(); ++reported)
        onDuel(results[reported]);
    if (m_Replayer) {
        // Finish() precedes the second Diverged() check so that a mismatch it finds still counts;
        // divergence outranks a cut-off and replaces its message.
        m_Replayer->Finish();
        if (m_Replayer->Diverged()) {
            m_Problem = m_Replayer->Divergence();
            return eOutcome::Diverged;
        }
    }
    return m_CutOff ? eOutcome::CutOff : eOutcome::Completed;
}
