#pragma once
// An error reported by an ad network: a numeric code and a description.
#include <string>

namespace CorvaneSDKSlim {

class IAdNetworkError {
public:
    int code = 0;
    std::string description;

    IAdNetworkError() = default;
    IAdNetworkError(int i_Code, std::string i_Description);
    // Networks that report their codes as text; a code that is not a whole number reads 0.
    IAdNetworkError(const std::string& i_Code, std::string i_Description);

    int getErrorCode() const { return code; }
    int getCode() const { return code; }
    const std::string& getDescription() const { return description; }
};

}  // namespace CorvaneSDKSlim
