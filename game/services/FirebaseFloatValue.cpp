/*
 * Reads and writes the preference store directly on each call, with the current default as the
 * read's fallback.
 */
#include "services/FirebaseFloatValue.h"

#include "engine/storage/PlayerPrefs.h"

namespace CorvaneSDKSlim {

float FirebaseFloatValue::Value() const { return engine::PlayerPrefs::GetFloat(Key, m_DefaultValue); }

void FirebaseFloatValue::SetValue(float i_Value) { engine::PlayerPrefs::SetFloat(Key, i_Value); }

}  // namespace CorvaneSDKSlim
