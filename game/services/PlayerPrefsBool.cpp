/*
 * Maps booleans to stored ints; a key holding another number, such as 2, reads false and not
 * i_Default.
 */
#include "services/PlayerPrefsBool.h"

#include "engine/storage/PlayerPrefs.h"

namespace CorvaneSDKSlim {

bool PlayerPrefsBool::GetBool(std::string_view key, bool i_Default) {
    if (!engine::PlayerPrefs::HasKey(key)) return i_Default;
    return engine::PlayerPrefs::GetInt(key, 0) == 1;
}

void PlayerPrefsBool::SetBool(std::string_view key, bool state) { engine::PlayerPrefs::SetInt(key, state ? 1 : 0); }

}  // namespace CorvaneSDKSlim
