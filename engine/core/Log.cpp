/*
 * Switches logging through spdlog's global level, which also holds the on/off state.
 */
#include "engine/core/Log.h"

namespace engine::log {

void SetEnabled(bool i_Enabled) {
    spdlog::set_level(i_Enabled ? spdlog::level::debug : spdlog::level::off);
}

bool IsEnabled() { return spdlog::get_level() != spdlog::level::off; }

}  // namespace engine::log
