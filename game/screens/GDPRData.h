#pragma once
// The consent screen: whether it must be offered, its links and its texts.
#include <string>

namespace engine {
class Reflector;
}

struct GDPRData {
    struct TextData {
        std::string TitleText = "We've updated our Terms";
        std::string TermsOfServiceLinkText = "Terms of Service";
        std::string PrivacyPolicyLinkText = "Privacy Policy";
        std::string AgreeConditionText = "By tapping \"Accept\" you agree to them";
        std::string AcceptButtonText = "Accept";

        void Reflect(engine::Reflector& r);
    };

    bool IsGDPRRequired = false;
    std::string PrivacyPolicyURL;
    std::string TermsOfServiceURL;
    TextData Text;

    void Reflect(engine::Reflector& r);
};
