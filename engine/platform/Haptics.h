#pragma once
// Haptic patterns of the device. Patterns are numbered 0 to 6 (selection, success, warning,
// failure, light, medium and heavy impact); a device without patterns may fall back to a plain
// vibration when asked to. Desktops have no haptic hardware: the first request logs one line
// saying so, every request is counted and nothing else happens, so tests and autoplay can check
// what the game asked for. Main thread only.
#include <array>
#include <cstddef>

namespace engine {

class Haptics {
public:
    static constexpr int kPatternCount = 7;

    struct Request {
        int type = -1;  // -1: none yet
        bool defaultToRegularVibrate = false;
        bool allowVibrationOnLegacyDevices = false;
    };

    // Plays pattern i_Type; a number outside the pattern range plays nothing (it is still counted).
    static void Play(int i_Type, bool i_DefaultToRegularVibrate, bool i_AllowVibrationOnLegacyDevices);
    // One plain vibration.
    static void Vibrate();

    static size_t PatternRequests();             // all Play calls
    static size_t PatternRequests(int i_Type);   // Play calls of one pattern
    static size_t VibrationRequests();
    static Request LastRequest();
    static void ResetCounters();

private:
    struct State {
        std::array<size_t, kPatternCount> perType{};
        size_t total = 0;
        size_t vibrations = 0;
        Request last;
    };
    static State& Get();
};

}  // namespace engine
