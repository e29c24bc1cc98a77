/*
 * Builds an ad error from a code given as a number or as text.
 */
#include "services/IAdNetworkError.h"

#include <charconv>

#include "engine/core/Log.h"

namespace CorvaneSDKSlim {

IAdNetworkError::IAdNetworkError(int i_Code, std::string i_Description)
    : code(i_Code), description(std::move(i_Description)) {}

IAdNetworkError::IAdNetworkError(const std::string& i_Code, std::string i_Description)
    : description(std::move(i_Description)) {
    const char* end = i_Code.data() + i_Code.size();
    auto [ptr, ec] = std::from_chars(i_Code.data(), end, code);
    // Both tests are needed: "12a" parses as 12 without an error but stops before the end, so the
    // code is reset to 0; empty text fails on the error itself.
    if (ec != std::errc() || ptr != end) {
        code = 0;
        engine::log::Warn("IAdNetworkError: error code \"{}\" is not a whole number; reading 0", i_Code);
    }
}

}  // namespace CorvaneSDKSlim
