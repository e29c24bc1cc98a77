#pragma once
// Number formatting that does not depend on the user's language: the decimal point is '.',
// no digit grouping ("en-US" numbers, the C library's classic form). Applied at start-up to
// the C library, the C++ global locale and the standard streams.
#include <string>
#include <string_view>

namespace engine {

class Culture {
public:
    // Fixes number formatting and remembers the culture's name. Any name gets the classic form
    // (the only one the game formats with); false, with a log line, when it is not "en-US".
    static bool Apply(std::string_view i_Name = "en-US");
    static const std::string& Name();
};

}  // namespace engine
