#pragma once
// The social service, as the game reaches it: initialisation and app activation only. This
// machine's client completes its initialisation at once and writes both calls to the analytics
// log (service "Facebook"). The app id is a setting and is never written anywhere.
#include <functional>
#include <string>

namespace engine {

class FacebookClient {
public:
    static constexpr const char* kService = "Facebook";

    // i_OnInitComplete runs once the client is ready.
    void Init(const std::string& i_AppId, const std::function<void()>& i_OnInitComplete);
    bool IsInitialized() const { return m_Initialized; }
    void ActivateApp();

private:
    bool m_Initialized = false;
    bool m_HasAppId = false;
};

}  // namespace engine
