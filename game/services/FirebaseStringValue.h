#pragma once
// A remote string value kept in the preference store: the stored string under Key.
#include <string>

#include "services/FirebaseGenericValueType.h"

namespace CorvaneSDKSlim {

class FirebaseStringValue : public FirebaseGenericValueType<std::string> {
public:
    using FirebaseGenericValueType::FirebaseGenericValueType;

    std::string Value() const override;
    void SetValue(std::string i_Value) override;
};

}  // namespace CorvaneSDKSlim
