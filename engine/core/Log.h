#pragma once
// Logging. The running game is silent; tools and tests turn output on when asked (--verbose).
#include <spdlog/spdlog.h>

namespace engine::log {

void SetEnabled(bool i_Enabled);
bool IsEnabled();

template <class... A>
void Info(spdlog::format_string_t<A...> f, A&&... a) { spdlog::info(f, std::forward<A>(a)...); }
template <class... A>
void Warn(spdlog::format_string_t<A...> f, A&&... a) { spdlog::warn(f, std::forward<A>(a)...); }
template <class... A>
void Error(spdlog::format_string_t<A...> f, A&&... a) { spdlog::error(f, std::forward<A>(a)...); }
template <class... A>
void Debug(spdlog::format_string_t<A...> f, A&&... a) { spdlog::debug(f, std::forward<A>(a)...); }

}  // namespace engine::log
