#pragma once
// Whether the application is paused (minimised, hidden) and whether it has the input focus.
// The window backend reports changes; services that must react (ads, analytics) subscribe.
#include "engine/core/Event.h"

namespace engine {

class AppLifecycle {
public:
    static bool IsPaused();
    static bool HasFocus();
    // Raise the events only on a change.
    static void SetPaused(bool i_Paused);
    static void SetFocus(bool i_Focus);
    static void Reset();

    static inline Event<bool> OnPause;  // true when pausing, false when resuming
    static inline Event<bool> OnFocus;  // true when focus is gained
};

}  // namespace engine
