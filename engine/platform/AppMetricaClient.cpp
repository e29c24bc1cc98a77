/*
 * Hands each event to the installed log with no value; without a log it is dropped.
 */
#include "engine/platform/AppMetricaClient.h"

namespace engine {

void AppMetricaClient::ReportEvent(const std::string& i_EventName, const AnalyticsParams& i_Params) {
    if (AnalyticsLog* log = AnalyticsLog::Installed()) log->Append(kService, i_EventName, i_Params, std::nullopt);
}

}  // namespace engine
