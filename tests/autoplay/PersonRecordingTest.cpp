// A person's run recorded: the pointer events reaching the game through the window's path (the
// pointer queue, the interface's routing, the input manager) are all the recording holds, and the
// recording replays turn for turn. A scripted person stands in for the window here: it taps and
// drags through the interface driver, which queues real pointer events between frames as the
// window's event pump does.
#include <gtest/gtest.h>

#include "autoplay/AutoplaySession.h"
#include "combat/Player.h"
#include "engine/input/Pointer.h"
#include "engine/time/Time.h"
#include "engine/ui/UiTestDriver.h"
#include "framework/GameplayController.h"
#include "framework/Level.h"
#include "framework/LevelManager.h"

namespace {

class ScriptedPerson {
public:
    // One look at the screen after a frame; false once it has seen enough turns.
    bool Act(const AutoplaySession& i_Session) {
        const uint64_t frame = engine::Time::FrameCount();
        if (i_Session.Recording()->Turns.size() >= kTurns || frame > kMaxFrames) return false;
        if (frame < m_BusyUntil) return true;
        const char* tap = nullptr;
        for (const char* name : {"Tap To Start Button", "Weapon Button 1", "Weapon Button 2", "Weapon Button 3"})
            if (engine::UiTestDriver::IsTappable(name)) {
                tap = name;
                break;
            }
        if (tap) {
            engine::UiTestDriver::Tap(tap);
            Pressed(frame + 1, engine::UiTestDriver::FramesFor(0));
        } else if (CanThrow()) {
            engine::UiTestDriver::Drag({270, 500}, {200, 700}, 10);
            Pressed(frame + 1, engine::UiTestDriver::FramesFor(10));
        }
        return true;
    }
    // Frames in which a press reached the game.
    const std::vector<uint64_t>& Presses() const { return m_Presses; }

private:
    static constexpr size_t kTurns = 3;
    static constexpr uint64_t kMaxFrames = 60 * 180;

    static bool CanThrow() {
        const Level* level = LevelManager::IsInstanceNull() ? nullptr : LevelManager::Instance()->CurrentLevelStructure();
        const Player* player = level ? level->Player() : nullptr;
        return player && !GameplayController::IsInstanceNull() &&
               GameplayController::Instance()->CurrentGameState() == eGameplayState::PlayerTurn && player->HeldThrowable() &&
               !player->IsUnpinnedOrGettingUp();
    }
    void Pressed(uint64_t i_Frame, int i_Frames) {
        m_Presses.push_back(i_Frame);
        // A person looks at the result for a moment before the next move.
        m_BusyUntil = i_Frame + static_cast<uint64_t>(i_Frames) + 20;
    }

    uint64_t m_BusyUntil = 30;
    std::vector<uint64_t> m_Presses;
};

TEST(PersonRecordingTest, APersonsPointerEventsAreRecordedInTheirFramesAndReplayTurnForTurn) {
    AutoplayOptions o;
    o.Seed = 6;
    o.Record = true;
    o.PersonPlays = true;
    DuelRecord record;
    std::vector<uint64_t> presses;
    {
        AutoplaySession session(o);
        ScriptedPerson person;
        const auto outcome = session.Run({}, [&] { return person.Act(session); });
        EXPECT_EQ(outcome, AutoplaySession::eOutcome::Stopped);
        record = DuelRecord::FromJson(session.Recording()->ToJson(), "person");
        presses = person.Presses();
    }
    ASSERT_GE(record.Turns.size(), 3u) << "the person's throws ended turns";
    std::vector<uint64_t> recordedPresses;
    for (const RecordedInput& in : record.Inputs) {
        ASSERT_EQ(in.InputKind, RecordedInput::Kind::Pointer) << "a person's run holds no bot commands";
        if (in.Pointer.type == engine::PointerEvent::Type::Down) recordedPresses.push_back(in.Frame);
    }
    EXPECT_EQ(recordedPresses, presses);
    EXPECT_EQ(record.Levels, 0) << "no duel was decided before the person stopped";

    AutoplayOptions replayOptions;
    AutoplaySession replay(replayOptions, record);
    const auto outcome = replay.Run({});
    EXPECT_EQ(outcome, AutoplaySession::eOutcome::Completed) << replay.Problem();
}

}  // namespace
