#pragma once
// A remote float value kept in the preference store: the stored float under Key.
#include <string>

#include "services/FirebaseGenericValueType.h"

namespace CorvaneSDKSlim {

class FirebaseFloatValue : public FirebaseGenericValueType<float> {
public:
    using FirebaseGenericValueType::FirebaseGenericValueType;

    float Value() const override;
    void SetValue(float i_Value) override;
};

}  // namespace CorvaneSDKSlim
