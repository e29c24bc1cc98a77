#pragma once
// The game's remote values: those of the service layer, nothing added.
#include "services/FirebaseRemoteConfigBase.h"

namespace CorvaneSDKSlim {

class FirebaseRemoteConfig : public FirebaseRemoteConfigBase {};

}  // namespace CorvaneSDKSlim
