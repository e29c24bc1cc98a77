/*
 * Turns an amount into display text. Write picks the plain or the short number and passes it
 * through Format unless the format is empty; all functions are stateless.
 */
#include "economy/CollectableText.h"

#include <cmath>
#include <cstdio>

namespace {
// The value rounded to at most i_Places decimals, trailing zeros dropped, then the suffix.
std::string CollectableTextDecimals(double i_Value, int i_Places, char i_Suffix) {
    char text[40];
    std::snprintf(text, sizeof text, "%.*f", i_Places, i_Value);
    std::string s(text);
    // Zeros are dropped only after a decimal point, or a whole "100" would shrink to "1".
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    s += i_Suffix;
    return s;
}
}  // namespace

std::string CollectableText::ShortNumber(int i_Value) {
    const long long n = i_Value;
    if (n < 10000) return std::to_string(n);
    // The band is chosen before rounding: 99999 becomes 99.999, then "100.00", and shows as
    // "100k". In the next band 123456 gives "123.5k".
    if (n < 100000) return CollectableTextDecimals(static_cast<double>(n) / 1000.0, 2, 'k');
    if (n < 1000000) return CollectableTextDecimals(static_cast<double>(n) / 1000.0, 1, 'k');
    if (n < 100000000) return CollectableTextDecimals(static_cast<double>(n) / 1000000.0, 2, 'M');
    return CollectableTextDecimals(static_cast<double>(n) / 1000000.0, 1, 'M');
}

std::string CollectableText::Format(std::string_view i_Format, std::string_view i_Value) {
    constexpr std::string_view placeholder = "{0}";
    std::string out;
    size_t at = 0;
    for (size_t hit = i_Format.find(placeholder); hit != std::string_view::npos; hit = i_Format.find(placeholder, at)) {
        out.append(i_Format.substr(at, hit - at));
        out.append(i_Value);
        // Continues after the placeholder, so inserted text is never searched again. A format
        // without {0} comes out unchanged, without the value.
        at = hit + placeholder.size();
    }
    out.append(i_Format.substr(at));
    return out;
}

std::string CollectableText::Write(std::string_view i_Format, int i_Value, bool i_HideBigNumbers) {
    const std::string value = i_HideBigNumbers ? ShortNumber(i_Value) : std::to_string(i_Value);
    return i_Format.empty() ? value : Format(i_Format, value);
}
