#include "services/FirebaseStringValue.h"

#include "engine/storage/PlayerPrefs.h"

namespace CorvaneSDKSlim {

// Hands the current default to the store on each read, so replacing it affects a key with nothing
// stored.
std::string FirebaseStringValue::Value() const { return engine::PlayerPrefs::GetString(Key, m_DefaultValue); }

void FirebaseStringValue::SetValue(std::string i_Value) { engine::PlayerPrefs::SetString(Key, i_Value); }

}  // namespace CorvaneSDKSlim
