#pragma once
// Runs before every other manager and fixes number and date formatting to one culture
// ("en-US" by default) whatever the user's locale says.
#include <string>

#include "engine/scene/Component.h"
#include "framework/ExecutionOrder.h"

namespace CorvaneSDKSlim {

class CultureInfoManager : public engine::Component {
    ENGINE_COMPONENT(CultureInfoManager)
    EXECUTION_ORDER(eExecutionOrder::CultureInfoManager)
public:
    // Makes i_CultureName ("en-US" form) the process's culture; false when the system has no
    // such locale, in which case the neutral ("C") formatting is used.
    static bool ApplyCulture(const std::string& i_CultureName);

protected:
    void Awake() override;
};

}  // namespace CorvaneSDKSlim
