/*
 * Builds a DuelRecord in memory while the game runs. Pointer events come in through an input-stage
 * hook, while commands and turn ends come in by direct calls. All of them are stamped with the
 * current frame count, so each call must be made in the frame it describes.
 */
#include "autoplay/DuelRecorder.h"

#include "autoplay/StateHash.h"
#include "engine/app/Application.h"
#include "engine/input/Pointer.h"
#include "engine/time/Time.h"

DuelRecorder::DuelRecorder(engine::Application& i_App, DuelRecord i_Header) : m_App(i_App), m_Record(std::move(i_Header)) {
    // Only the header's settings survive; lists left over from an earlier record would mix with
    // the new ones.
    m_Record.Inputs.clear();
    m_Record.Turns.clear();
    // Added after the interface's input stage, which begins the frame's pointer events.
    m_Hook = m_App.AddHook(engine::FrameStage::Input, [this](float) { CaptureFrameEvents(); });
}

// The hook holds this, so it must not outlive the recorder, and the application must still exist
// here.
DuelRecorder::~DuelRecorder() { m_App.RemoveHook(m_Hook); }

void DuelRecorder::CaptureFrameEvents() {
    // Without this check, a batch begun in an older frame could be recorded again under the
    // current frame number.
    if (engine::Pointer::BegunFrame() != engine::Time::FrameCount()) return;
    for (const engine::PointerEvent& e : engine::Pointer::FrameEvents()) {
        RecordedInput in;
        in.Frame = engine::Time::FrameCount();
        in.InputKind = RecordedInput::Kind::Pointer;
        in.Pointer = e;
        in.Pointer.frame = in.Frame;
        m_Record.Inputs.push_back(in);
    }
}

void DuelRecorder::RecordCommand(eDuelCommand i_Command, eWeaponType i_Weapon) {
    RecordedInput in;
    in.Frame = engine::Time::FrameCount();
    in.InputKind = RecordedInput::Kind::Command;
    in.Command = i_Command;
    in.Weapon = i_Weapon;
    m_Record.Inputs.push_back(in);
}

void DuelRecorder::RecordTurn(int i_Turn, int i_Level) {
    m_Record.Turns.push_back({i_Turn, engine::Time::FrameCount(), i_Level, StateHash::OfGame(m_App.GetScene())});
}
