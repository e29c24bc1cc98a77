#pragma once
// A remote int value kept in the preference store: the stored int under Key.
#include <string>

#include "services/FirebaseGenericValueType.h"

namespace CorvaneSDKSlim {

class FirebaseIntValue : public FirebaseGenericValueType<int> {
public:
    using FirebaseGenericValueType::FirebaseGenericValueType;

    int Value() const override;
    void SetValue(int i_Value) override;
};

}  // namespace CorvaneSDKSlim
