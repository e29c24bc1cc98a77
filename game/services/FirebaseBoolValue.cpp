/*
 * Stores a bool as an int and converts the default the same way for a key with nothing stored.
 */
#include "services/FirebaseBoolValue.h"

#include "engine/storage/PlayerPrefs.h"

namespace CorvaneSDKSlim {

bool FirebaseBoolValue::Value() const { return engine::PlayerPrefs::GetInt(Key, m_DefaultValue ? 1 : 0) == 1; }

void FirebaseBoolValue::SetValue(bool i_Value) { engine::PlayerPrefs::SetInt(Key, i_Value ? 1 : 0); }

}  // namespace CorvaneSDKSlim
