#pragma once
// A remotely overridable value: a key and a built-in default. This generic holder keeps its value
// in memory; the typed holders keep theirs in the preference store under the key, so a value once
// received survives restarts.
#include <string>
#include <utility>

#include "engine/assets/Reflector.h"

namespace CorvaneSDKSlim {

template <class T>
class FirebaseGenericValueType {
public:
    FirebaseGenericValueType(std::string i_Key, T i_DefaultValue)
        : Key(std::move(i_Key)), m_DefaultValue(i_DefaultValue), m_Value(std::move(i_DefaultValue)) {}
    virtual ~FirebaseGenericValueType() = default;

    std::string Key;

    virtual T Value() const { return m_Value; }
    virtual void SetValue(T i_Value) { m_Value = std::move(i_Value); }

    // Replaces the default; with i_UpdateValue the value is set to it too.
    void SetToDefaultValue(T i_DefaultValue, bool i_UpdateValue) {
        m_DefaultValue = i_DefaultValue;
        if (i_UpdateValue) SetValue(std::move(i_DefaultValue));
    }
    const T& DefaultValue() const { return m_DefaultValue; }

    void Reflect(engine::Reflector& r) { r("Key", Key)("m_DefaultValue", m_DefaultValue); }

protected:
    T m_DefaultValue;

private:
    T m_Value;
};

}  // namespace CorvaneSDKSlim
