/*
 * Keeps the start-up state and forwards events to the installed log, whether or not the SDK was
 * started.
 */
#include "engine/platform/AppsFlyerClient.h"

namespace engine {

void AppsFlyerClient::InitSDK(const std::string& i_DevKey, const std::string& i_AppId) {
    m_HasDevKey = !i_DevKey.empty();
    m_AppId = i_AppId;
    // StartSDK copies this flag, so calling it before InitSDK leaves the client not started.
    m_Initialized = true;
}

void AppsFlyerClient::SendEvent(const std::string& i_EventName, const AnalyticsParams& i_Values) {
    if (AnalyticsLog* log = AnalyticsLog::Installed()) log->Append(kService, i_EventName, i_Values, std::nullopt);
}

}  // namespace engine
