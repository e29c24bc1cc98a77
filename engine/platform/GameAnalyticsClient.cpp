/*
 * Turns design, progression and error calls into entries of the installed log. Only errors are
 * limited, by an allowance that starts at zero; the other events are logged even before
 * Initialize.
 */
#include "engine/platform/GameAnalyticsClient.h"

#include "engine/platform/AnalyticsLog.h"

namespace engine {

void GameAnalyticsClient::Initialize(const std::string& i_GameKey, const std::string& i_SecretKey) {
    // True only when both keys are non-empty; m_Initialized is set either way.
    m_HasKeys = !i_GameKey.empty() && !i_SecretKey.empty();
    m_Initialized = true;
}

void GameAnalyticsClient::NewDesignEvent(const std::string& i_EventName, float i_Value) {
    if (AnalyticsLog* log = AnalyticsLog::Installed()) log->Append(kService, i_EventName, {}, i_Value);
}

void GameAnalyticsClient::NewProgressionEvent(const std::string& i_Status, const std::string& i_Progression01) {
    if (AnalyticsLog* log = AnalyticsLog::Installed())
        log->Append(kService, "progression", {{"status", i_Status}, {"progression01", i_Progression01}}, std::nullopt);
}

void GameAnalyticsClient::NewErrorEvent(const std::string& i_Message) {
    // After SetMaxAllowedDebugErrors(2), two calls pass and the third stops here. The allowance is
    // spent even when no log is installed.
    if (m_AllowedErrors <= 0) return;
    --m_AllowedErrors;
    if (AnalyticsLog* log = AnalyticsLog::Installed())
        log->Append(kService, "exception", {{"message", i_Message}}, std::nullopt);
}

}  // namespace engine
