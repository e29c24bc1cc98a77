/*
 * Completes initialisation within the call and logs it, like app activation, as an event without
 * parameters.
 */
#include "engine/platform/FacebookClient.h"

#include "engine/platform/AnalyticsLog.h"

namespace engine {

void FacebookClient::Init(const std::string& i_AppId, const std::function<void()>& i_OnInitComplete) {
    // A repeated call ends here: its callback does not run and no second init event is logged.
    if (m_Initialized) return;
    m_HasAppId = !i_AppId.empty();
    m_Initialized = true;
    if (AnalyticsLog* log = AnalyticsLog::Installed()) log->Append(kService, "init", {}, std::nullopt);
    // The flag is already set, so a callback that asks IsInitialized gets true.
    if (i_OnInitComplete) i_OnInitComplete();
}

void FacebookClient::ActivateApp() {
    if (AnalyticsLog* log = AnalyticsLog::Installed()) log->Append(kService, "activate_app", {}, std::nullopt);
}

}  // namespace engine
