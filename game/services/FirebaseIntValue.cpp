/*
 * Bypasses the base's in-memory value, so reads and writes both go to the store under Key.
 */
#include "services/FirebaseIntValue.h"

#include "engine/storage/PlayerPrefs.h"

namespace CorvaneSDKSlim {

int FirebaseIntValue::Value() const { return engine::PlayerPrefs::GetInt(Key, m_DefaultValue); }

void FirebaseIntValue::SetValue(int i_Value) { engine::PlayerPrefs::SetInt(Key, i_Value); }

}  // namespace CorvaneSDKSlim
