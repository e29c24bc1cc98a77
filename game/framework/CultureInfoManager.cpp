/*
 * Switches the C++ global locale and the C library's locale together at Awake, so streams and
 * printf-style calls format alike.
 */
#include "framework/CultureInfoManager.h"

#include <clocale>
#include <locale>

#include "engine/scene/ComponentRegistry.h"
#include "framework/GameSettings.h"

namespace CorvaneSDKSlim {

bool CultureInfoManager::ApplyCulture(const std::string& i_CultureName) {
    std::string posix = i_CultureName;
    for (char& c : posix)
        if (c == '-') c = '_';
    // For "en-US" the tries are en_US.UTF-8, en_US.utf8 and en_US. std::locale throws
    // std::runtime_error for an unknown name, which moves on to the next spelling before the C
    // locale is touched.
    for (const std::string& candidate : {posix + ".UTF-8", posix + ".utf8", posix}) {
        try {
            std::locale::global(std::locale(candidate.c_str()));
            std::setlocale(LC_ALL, candidate.c_str());
            return true;
        } catch (const std::runtime_error&) {
        }
    }
    // "en-US" formats numbers exactly as the neutral locale does, which every system has.
    std::locale::global(std::locale::classic());
    std::setlocale(LC_ALL, "C");
    return false;
}

void CultureInfoManager::Awake() {
    GameSettings* settings = GameSettings::Instance();
    if (settings && settings->General.SetSpecificCulture) ApplyCulture(settings->General.CultureName);
}

}  // namespace CorvaneSDKSlim

ENGINE_REGISTER_COMPONENT(CorvaneSDKSlim::CultureInfoManager)
