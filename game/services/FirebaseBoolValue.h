#pragma once
// A remote int value kept in the preference store: the stored int under Key, 1 for true and 0 for false; any other stored int reads false.
#include <string>

#include "services/FirebaseGenericValueType.h"

namespace CorvaneSDKSlim {

class FirebaseBoolValue : public FirebaseGenericValueType<bool> {
public:
    using FirebaseGenericValueType::FirebaseGenericValueType;

    bool Value() const override;
    void SetValue(bool i_Value) override;
};

}  // namespace CorvaneSDKSlim
