#pragma once
// The attribution service, as the game reaches it: named events with text parameters. This
// machine's client writes every event it is given to the analytics log (service "AppsFlyer");
// it has no attribution data, so no conversion callback ever comes. The developer key is a
// setting and is never written anywhere.
#include <string>

#include "engine/platform/AnalyticsLog.h"

namespace engine {

class AppsFlyerClient {
public:
    static constexpr const char* kService = "AppsFlyer";

    void SetIsDebug(bool i_IsDebug) { m_IsDebug = i_IsDebug; }
    void InitSDK(const std::string& i_DevKey, const std::string& i_AppId);
    void StartSDK() { m_Started = m_Initialized; }
    bool IsStarted() const { return m_Started; }
    const std::string& AppId() const { return m_AppId; }

    // Every parameter is text.
    void SendEvent(const std::string& i_EventName, const AnalyticsParams& i_Values);

private:
    std::string m_AppId;
    bool m_HasDevKey = false;
    bool m_IsDebug = false;
    bool m_Initialized = false;
    bool m_Started = false;
};

}  // namespace engine
