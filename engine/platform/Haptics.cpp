/*
 * Counts haptic requests in one shared state, which the queries read and ResetCounters clears.
 */
#include "engine/platform/Haptics.h"

#include "engine/core/Log.h"

namespace engine {
namespace {
// A desktop has no haptic motor: said once, on the first pulse asked for, then pulses are only
// counted.
void ReportNoHapticDevice() {
    // Kept outside State, so ResetCounters does not make the line appear again.
    static bool s_Reported = false;
    if (s_Reported) return;
    s_Reported = true;
    log::Info("haptics: no haptic device on this machine; pulses are counted, not felt");
}
}  // namespace

Haptics::State& Haptics::Get() {
    static State s_State;
    return s_State;
}

void Haptics::Play(int i_Type, bool i_DefaultToRegularVibrate, bool i_AllowVibrationOnLegacyDevices) {
    ReportNoHapticDevice();
    State& s = Get();
    ++s.total;
    // Play with type 7 raises the total and becomes the last request but has no counter of its
    // own, so the total can exceed the sum of perType. The check also keeps the index inside the
    // array.
    if (i_Type >= 0 && i_Type < kPatternCount) ++s.perType[static_cast<size_t>(i_Type)];
    s.last = Request{i_Type, i_DefaultToRegularVibrate, i_AllowVibrationOnLegacyDevices};
}

void Haptics::Vibrate() {
    ReportNoHapticDevice();
    // Separate from total, so plain vibrations do not show in PatternRequests.
    ++Get().vibrations;
}

size_t Haptics::PatternRequests() { return Get().total; }

size_t Haptics::PatternRequests(int i_Type) {
    return i_Type >= 0 && i_Type < kPatternCount ? Get().perType[static_cast<size_t>(i_Type)] : 0;
}

size_t Haptics::VibrationRequests() { return Get().vibrations; }

Haptics::Request Haptics::LastRequest() { return Get().last; }

// A fresh State also puts the last request's type back to -1.
void Haptics::ResetCounters() { Get() = State{}; }

}  // namespace engine
