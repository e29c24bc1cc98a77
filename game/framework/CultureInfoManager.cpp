#include "framework/CultureInfoManager.h"

#include "engine/platform/Culture.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/GameSettings.h"

namespace CorvaneSDKSlim {

// Installing the system's locale of that name would bring its digit grouping into every stream
// ("frames 1,200" on a machine with en_US installed): numbers keep the classic form instead,
// which is exactly how "en-US" writes them.
bool CultureInfoManager::ApplyCulture(const std::string& i_CultureName) { return engine::Culture::Apply(i_CultureName); }

void CultureInfoManager::Awake() {
    GameSettings* settings = GameSettings::Instance();
    if (settings && settings->General.SetSpecificCulture) ApplyCulture(settings->General.CultureName);
}

}  // namespace CorvaneSDKSlim

ENGINE_REGISTER_COMPONENT(CorvaneSDKSlim::CultureInfoManager)
