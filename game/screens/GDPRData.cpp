/*
 * Hands the consent settings to a Reflector under fixed string keys, with the screen's texts
 * nested under "Text"; renaming a member leaves its key unchanged.
 */
#include "screens/GDPRData.h"

#include "engine/assets/Reflector.h"

void GDPRData::TextData::Reflect(engine::Reflector& r) {
    r("TitleText", TitleText);
    r("TermsOfServiceLinkText", TermsOfServiceLinkText);
    r("PrivacyPolicyLinkText", PrivacyPolicyLinkText);
    r("AgreeConditionText", AgreeConditionText);
    r("AcceptButtonText", AcceptButtonText);
}

void GDPRData::Reflect(engine::Reflector& r) {
    r("IsGDPRRequired", IsGDPRRequired);
    r("PrivacyPolicyURL", PrivacyPolicyURL);
    r("TermsOfServiceURL", TermsOfServiceURL);
    r("Text", Text);
}
