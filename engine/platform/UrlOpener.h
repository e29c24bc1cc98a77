#pragma once
// Opens web addresses in the system browser. Only http:// and https:// addresses without spaces
// or control characters are opened; anything else is refused with a log line. The address is
// handed to the launcher program (xdg-open) as one argument of a direct exec, never through a
// shell, so nothing in it is interpreted.
#include <string>
#include <string_view>

namespace engine {

class UrlOpener {
public:
    // True when the launcher was started (not whether a browser showed the page).
    static bool OpenUrl(std::string_view i_Url);
    static bool IsAllowed(std::string_view i_Url);
    // The program given the address: a name looked up in PATH, or a path. Default "xdg-open".
    static void SetLauncher(std::string i_Program);
    static const std::string& Launcher();
};

}  // namespace engine
