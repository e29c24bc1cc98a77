/*
 * Holds the pause and focus flags as file-local globals, shared by the whole process.
 */
#include "engine/platform/AppLifecycle.h"

namespace engine {
namespace {
bool g_Paused = false;
bool g_Focus = true;
}  // namespace

bool AppLifecycle::IsPaused() { return g_Paused; }
bool AppLifecycle::HasFocus() { return g_Focus; }

void AppLifecycle::SetPaused(bool i_Paused) {
    if (g_Paused == i_Paused) return;
    // Stored before the event is raised, so a subscriber that asks IsPaused sees the new value.
    g_Paused = i_Paused;
    OnPause.InvokeSafe(i_Paused);
}

void AppLifecycle::SetFocus(bool i_Focus) {
    if (g_Focus == i_Focus) return;
    g_Focus = i_Focus;
    OnFocus.InvokeSafe(i_Focus);
}

// Restores the start values without raising OnPause or OnFocus.
void AppLifecycle::Reset() {
    g_Paused = false;
    g_Focus = true;
}

}  // namespace engine
