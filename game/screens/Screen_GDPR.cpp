/*
 * Fills the consent screen with the configured texts and wires its three buttons. SetRefs looks
 * the children up by name, Open writes the texts and OnEnable gives the buttons their handlers, so
 * SetRefs has to come before both. Accepting stores the consent, closes the screen and then raises
 * a static event; the two links hand a configured address to the URL opener and change nothing
 * here.
 */
#include "screens/Screen_GDPR.h"

#include "engine/platform/UrlOpener.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "services/StorageManager.h"
#include "ui/ChildRefs.h"
#include "ui/ExtendedButton.h"
#include "ui/MenuSettings.h"

ENGINE_REGISTER_COMPONENT(CorvaneSDKSlim::Screen_GDPR)

namespace CorvaneSDKSlim {

void Screen_GDPR::SetRefs() {
    MenuScreenBase::SetRefs();
    m_TitleText = ChildRefs::Require<engine::Text>(*this, "Title");
    m_TermsOfServiceLinkText = ChildRefs::Require<engine::Text>(*this, "TermsOfService");
    m_PrivacyPolicyLinkText = ChildRefs::Require<engine::Text>(*this, "PrivacyPolicy");
    m_AgreeConditionText = ChildRefs::Require<engine::Text>(*this, "AgreeCondition");
    m_AcceptButtonText = ChildRefs::Require<engine::Text>(*this, "Accept");
    m_TermsOfServiceButton = ChildRefs::Require<ExtendedButton>(*this, "TermsOfServiceButton");
    m_PrivacyPolicyButton = ChildRefs::Require<ExtendedButton>(*this, "PrivacyPolicyButton");
    m_AcceptButton = ChildRefs::Require<ExtendedButton>(*this, "AcceptButton");
}

// The texts are read from the settings at each opening rather than kept, so a changed setting
// shows the next time the screen opens.
void Screen_GDPR::Open(bool i_Animate) {
    MenuScreenBase::Open(i_Animate);
    const GDPRData::TextData& text = MenuSettings().GDPR.Text;
    if (m_TitleText) m_TitleText->SetText(text.TitleText);
    if (m_TermsOfServiceLinkText) m_TermsOfServiceLinkText->SetText(text.TermsOfServiceLinkText);
    if (m_PrivacyPolicyLinkText) m_PrivacyPolicyLinkText->SetText(text.PrivacyPolicyLinkText);
    if (m_AgreeConditionText) m_AgreeConditionText->SetText(text.AgreeConditionText);
    if (m_AcceptButtonText) m_AcceptButtonText->SetText(text.AcceptButtonText);
}

void Screen_GDPR::OnEnable() {
    if (m_AcceptButton) m_AcceptButton->Setup([this] { OnAcceptPressed(); });
    if (m_TermsOfServiceButton) m_TermsOfServiceButton->Setup([this] { OpenTermsOfService(); });
    if (m_PrivacyPolicyButton) m_PrivacyPolicyButton->Setup([this] { OpenPrivacyPolicy(); });
}

// The order matters to listeners: when the event is raised the consent is already stored and Close
// has been called, so a listener can read the one and open another screen after the other.
void Screen_GDPR::OnAcceptPressed() {
    StorageManager::Instance()->SetIsGDPRConsentGiven(true);
    Close();
    OnAcceptButtonPressed.InvokeSafe();
}

bool Screen_GDPR::OpenTermsOfService() { return engine::UrlOpener::OpenUrl(MenuSettings().GDPR.TermsOfServiceURL); }

bool Screen_GDPR::OpenPrivacyPolicy() { return engine::UrlOpener::OpenUrl(MenuSettings().GDPR.PrivacyPolicyURL); }

}  // namespace CorvaneSDKSlim
