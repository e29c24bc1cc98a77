#pragma once
// The consent screen: terms of service and privacy policy links, and the accept button that
// stores the consent and closes it. The links open in the system browser (http and https only)
// and leave the screen open.
#include "engine/core/Event.h"
#include "ui/MenuScreenBase.h"

namespace engine {
class Text;
}

namespace CorvaneSDKSlim {

class ExtendedButton;

class Screen_GDPR : public MenuScreenBase {
    ENGINE_COMPONENT(Screen_GDPR)
public:
    static inline engine::Event<> OnAcceptButtonPressed;

    using MenuScreenBase::Open;
    void SetRefs() override;
    void Open(bool i_Animate) override;

    void OnAcceptPressed();
    // False when the address was refused (it is logged).
    bool OpenTermsOfService();
    bool OpenPrivacyPolicy();

protected:
    void OnEnable() override;

private:
    engine::Text* m_TitleText = nullptr;
    engine::Text* m_TermsOfServiceLinkText = nullptr;
    engine::Text* m_PrivacyPolicyLinkText = nullptr;
    engine::Text* m_AgreeConditionText = nullptr;
    engine::Text* m_AcceptButtonText = nullptr;
    ExtendedButton* m_TermsOfServiceButton = nullptr;
    ExtendedButton* m_PrivacyPolicyButton = nullptr;
    ExtendedButton* m_AcceptButton = nullptr;
};

}  // namespace CorvaneSDKSlim
