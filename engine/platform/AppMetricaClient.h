#pragma once
// The event-map analytics service, as the game reaches it: named events with a map of values.
// This machine's client writes every event it is given to the analytics log (service
// "AppMetrica").
#include <string>

#include "engine/platform/AnalyticsLog.h"

namespace engine {

class AppMetricaClient {
public:
    static constexpr const char* kService = "AppMetrica";

    void ReportEvent(const std::string& i_EventName, const AnalyticsParams& i_Params);
    // The service's own buffer. The log's worker already writes each event as it comes, so
    // there is nothing to hurry; the frame never waits for it.
    void SendEventsBuffer() { ++m_BufferSends; }
    int BufferSends() const { return m_BufferSends; }

private:
    int m_BufferSends = 0;
};

}  // namespace engine
