#pragma once
// Plays a recorded duel back into a freshly booted game: pointer events go into the pointer queue
// the frame before the one they were recorded in, commands are applied in their frame at the same
// stage the bot applied them, and each turn's state hash is compared with the recorded one.
#include <string>

#include "autoplay/DuelRecord.h"

class DuelReplayer {
public:
    explicit DuelReplayer(const DuelRecord& i_Record) : m_Record(i_Record) {}

    // Once per frame after the frame's update: this frame's commands, next frame's pointer events.
    // Also call once before the first frame.
    void Tick();
    // A turn ended in this frame with this state hash; false from the first turn that differs.
    bool CheckTurn(int i_Turn, int i_Level, uint64_t i_Hash);

    // Every input has been fed and the last recorded frame has passed.
    bool Done() const;
    bool Diverged() const { return !m_Divergence.empty(); }
    // The first difference, naming the turn.
    const std::string& Divergence() const { return m_Divergence; }
    // At the end: recorded turns that the replay never reached count as a difference.
    void Finish();
    int TurnsMatched() const { return m_TurnsMatched; }

private:
    const DuelRecord& m_Record;
    size_t m_NextCommand = 0;
    size_t m_NextPointer = 0;
    int m_TurnsMatched = 0;
    std::string m_Divergence;
};
