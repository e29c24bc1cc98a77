/*
 * Feeds a record back into the game and finds the first turn that differs. Two cursors walk the
 * same input list, one for commands and one, a frame ahead, for pointer events. CheckTurn stores
 * the first mismatch as text in m_Divergence, and a non-empty text blocks later checks, so the
 * first message is kept. Finish belongs after the last turn, because it reports recorded turns
 * that were not matched.
 */
#include "autoplay/DuelReplayer.h"

#include "autoplay/DuelCommands.h"
#include "engine/input/Pointer.h"
#include "engine/time/Time.h"

void DuelReplayer::Tick() {
    const uint64_t frame = engine::Time::FrameCount();
    const auto& inputs = m_Record.Inputs;
    // Inputs of earlier frames are stepped over without being applied, so a command whose frame
    // was missed is dropped, not run late.
    for (; m_NextCommand < inputs.size() && inputs[m_NextCommand].Frame <= frame; ++m_NextCommand) {
        const RecordedInput& in = inputs[m_NextCommand];
        if (in.InputKind == RecordedInput::Kind::Command && in.Frame == frame) DuelCommands::Apply(in.Command, in.Weapon);
    }
    // In frame 96 this pushes the events recorded in frame 97, and the cursor then waits at the
    // first input of frame 98 or later.
    for (; m_NextPointer < inputs.size() && inputs[m_NextPointer].Frame <= frame + 1; ++m_NextPointer) {
        const RecordedInput& in = inputs[m_NextPointer];
        if (in.InputKind == RecordedInput::Kind::Pointer && in.Frame == frame + 1) engine::Pointer::Push(in.Pointer);
    }
}

bool DuelReplayer::CheckTurn(int i_Turn, int i_Level, uint64_t i_Hash) {
    if (Diverged()) return false;
    // Turn 0 would give -1, which wraps to a huge index and is caught by the size check below.
    const size_t index = static_cast<size_t>(i_Turn - 1);
    if (index >= m_Record.Turns.size()) {
        m_Divergence = "turn " + std::to_string(i_Turn) + " (level " + std::to_string(i_Level) +
                       ") was never played in the recording";
        return false;
    }
    const TurnHash& expected = m_Record.Turns[index];
    const uint64_t frame = engine::Time::FrameCount();
    if (expected.Hash != i_Hash || expected.Frame != frame || expected.Level != i_Level) {
        m_Divergence = "turn " + std::to_string(i_Turn) + " (level " + std::to_string(expected.Level) + ") differs: recorded " +
                       HashText(expected.Hash) + " at frame " + std::to_string(expected.Frame) + ", replayed " +
                       HashText(i_Hash) + " at frame " + std::to_string(frame);
        return false;
    }
    ++m_TurnsMatched;
    return true;
}

bool DuelReplayer::Done() const {
    // The command cursor also steps over pointer entries, so reaching the end means no input is
    // left for a later frame.
    return m_NextCommand >= m_Record.Inputs.size() && engine::Time::FrameCount() > m_Record.LastFrame();
}

void DuelReplayer::Finish() {
    if (Diverged() || static_cast<size_t>(m_TurnsMatched) >= m_Record.Turns.size()) return;
    // The match count doubles as an index: with 3 of 5 turns matched, Turns[3] is the fourth turn,
    // the first one missing.
    const TurnHash& missing = m_Record.Turns[static_cast<size_t>(m_TurnsMatched)];
    m_Divergence = "turn " + std::to_string(missing.Turn) + " (level " + std::to_string(missing.Level) +
                   ") never ended in the replay (recorded at frame " + std::to_string(missing.Frame) + ")";
}
