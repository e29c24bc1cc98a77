/*
 * Constructors take the key and pass the value to a setter, which clears all three slots before
 * raising its own flag.
 */
#include "services/kv.h"

namespace CorvaneSDKSlim {

kv::kv(std::string i_Key, const std::string& i_Value) : key(std::move(i_Key)) { SetValueString(i_Value); }
// Without this overload a string literal would choose the bool constructor; null becomes empty
// text with IsString still set.
kv::kv(std::string i_Key, const char* i_Value) : key(std::move(i_Key)) { SetValueString(i_Value ? i_Value : ""); }
kv::kv(std::string i_Key, int i_Value) : key(std::move(i_Key)) { SetValueLong(i_Value); }
// Widening keeps the float's rounding: 0.1f is stored as about 0.1000000015.
kv::kv(std::string i_Key, float i_Value) : key(std::move(i_Key)) { SetValueDouble(i_Value); }
kv::kv(std::string i_Key, bool i_Value) : key(std::move(i_Key)) { SetValueString(i_Value ? "True" : "False"); }

void kv::SetValueString(const std::string& i_Value) {
    ClearValues();
    IsString = true;
    valueString = i_Value;
}

void kv::SetValueLong(int64_t i_Value) {
    ClearValues();
    IsLong = true;
    valueLong = i_Value;
}

void kv::SetValueDouble(double i_Value) {
    ClearValues();
    IsDouble = true;
    valueDouble = i_Value;
}

// Leaves the key alone; no flag set means no value.
void kv::ClearValues() {
    IsString = IsLong = IsDouble = false;
    valueString.clear();
    valueLong = 0;
    valueDouble = 0;
}

}  // namespace CorvaneSDKSlim
