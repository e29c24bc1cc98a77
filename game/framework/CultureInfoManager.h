#pragma once
// Runs before every other manager and fixes number formatting to one culture ("en-US" by
// default) whatever the machine's locales say.
#include <string>

#include "engine/scene/Component.h"
#include "framework/ExecutionOrder.h"

namespace CorvaneSDKSlim {

class CultureInfoManager : public engine::Component {
    ENGINE_COMPONENT(CultureInfoManager)
    EXECUTION_ORDER(eExecutionOrder::CultureInfoManager)
public:
    // Makes i_CultureName ("en-US" form) the process's culture. Numbers always take the classic
    // form (no grouping, '.' decimal point); false, with a log line, for a name other than "en-US".
    static bool ApplyCulture(const std::string& i_CultureName);

protected:
    void Awake() override;
};

}  // namespace CorvaneSDKSlim
