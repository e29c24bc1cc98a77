#pragma once
// A typed key-value parameter of the generic analytics logger: one of text, a 64-bit integer or
// a double. Setting one value clears the others.
#include <cstdint>
#include <string>

namespace CorvaneSDKSlim {

class kv {
public:
    std::string key;
    bool IsString = false;
    std::string valueString;
    bool IsLong = false;
    int64_t valueLong = 0;
    bool IsDouble = false;
    double valueDouble = 0;

    kv() = default;
    kv(std::string i_Key, const std::string& i_Value);
    kv(std::string i_Key, const char* i_Value);
    kv(std::string i_Key, int i_Value);
    kv(std::string i_Key, float i_Value);
    // Stored as the text "True" or "False".
    kv(std::string i_Key, bool i_Value);

    void SetValueString(const std::string& i_Value);
    void SetValueLong(int64_t i_Value);
    void SetValueDouble(double i_Value);
    void ClearValues();
};

}  // namespace CorvaneSDKSlim
