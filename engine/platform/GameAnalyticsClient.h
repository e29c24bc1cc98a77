#pragma once
// The design-event and progression analytics service, as the game reaches it. This machine's
// client writes every event it is given to the analytics log (service "GameAnalytics"). Its keys
// are settings; the client only remembers whether it was given them.
#include <string>
#include <vector>

namespace engine {

class GameAnalyticsClient {
public:
    static constexpr const char* kService = "GameAnalytics";

    void SetCustomDimensions01(const std::vector<std::string>& i_Values) { m_Dimensions01 = i_Values; }
    void SetCustomDimensions02(const std::vector<std::string>& i_Values) { m_Dimensions02 = i_Values; }
    void SetCustomDimensions03(const std::vector<std::string>& i_Values) { m_Dimensions03 = i_Values; }
    void Initialize(const std::string& i_GameKey, const std::string& i_SecretKey);
    bool IsInitialized() const { return m_Initialized; }
    // Error events the service still accepts.
    void SetMaxAllowedDebugErrors(int i_Count) { m_AllowedErrors = i_Count; }
    int MaxAllowedDebugErrors() const { return m_AllowedErrors; }
    void SetCustomDimension01(const std::string& i_Value) { m_Dimension01 = i_Value; }
    const std::string& CustomDimension01() const { return m_Dimension01; }

    // A design event: the colon-separated name and its value.
    void NewDesignEvent(const std::string& i_EventName, float i_Value);
    // A progression event of one level: status "Start", "Complete" or "Fail".
    void NewProgressionEvent(const std::string& i_Status, const std::string& i_Progression01);
    // An exception log; dropped once the error allowance is used up.
    void NewErrorEvent(const std::string& i_Message);

private:
    std::vector<std::string> m_Dimensions01, m_Dimensions02, m_Dimensions03;
    std::string m_Dimension01;
    bool m_Initialized = false;
    bool m_HasKeys = false;
    int m_AllowedErrors = 0;
};

}  // namespace engine
