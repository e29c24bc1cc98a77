#pragma once
// Booleans in the preference store: stored as the int 1 or 0; only a stored 1 reads true.
#include <string_view>

namespace CorvaneSDKSlim {

class PlayerPrefsBool {
public:
    PlayerPrefsBool() = delete;

    // i_Default when the key is absent, else whether the stored int is 1.
    static bool GetBool(std::string_view key, bool i_Default);
    static void SetBool(std::string_view key, bool state);
};

}  // namespace CorvaneSDKSlim
