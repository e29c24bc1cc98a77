#pragma once
// Writes a duel down as it is played: every pointer event in the frame the game received it
// (whoever made it: a person at the window or the bot), every command the bot made without a
// screen, and the state hash at the end of each turn.
#include "autoplay/DuelRecord.h"

namespace engine {
class Application;
}

class DuelRecorder {
public:
    DuelRecorder(engine::Application& i_App, DuelRecord i_Header);
    ~DuelRecorder();
    DuelRecorder(const DuelRecorder&) = delete;
    DuelRecorder& operator=(const DuelRecorder&) = delete;

    // A command applied in the current frame.
    void RecordCommand(eDuelCommand i_Command, eWeaponType i_Weapon);
    // A turn that ended in the current frame; the hash is taken now.
    void RecordTurn(int i_Turn, int i_Level);

    // Duels the recording covers (a person's run ends when they quit, not after a set number).
    void SetLevels(int i_Levels) { m_Record.Levels = i_Levels; }

    const DuelRecord& Record() const { return m_Record; }

private:
    void CaptureFrameEvents();

    engine::Application& m_App;
    DuelRecord m_Record;
    int m_Hook = 0;
};
