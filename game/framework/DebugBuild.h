#pragma once
// Whether this is a debug build of the application (DUEL_DEBUG_BUILD, set for the Debug build
// type). Developer-only switches of the configuration take effect only in such a build.

#ifdef DUEL_DEBUG_BUILD
inline constexpr bool kIsDebugBuild = true;
#else
inline constexpr bool kIsDebugBuild = false;
#endif
