#pragma once
// How counters, senders and earn messages write an amount: plain decimal, or shortened to
// thousands and millions ("12k", "12.34k", "123.5k", "1.5M"), optionally placed into a format
// whose placeholder {0} takes the value.
#include <string>
#include <string_view>

class CollectableText {
public:
    // Below 10,000 (negative values too) the plain number.
    static std::string ShortNumber(int i_Value);
    // The format with every {0} replaced by the text.
    static std::string Format(std::string_view i_Format, std::string_view i_Value);
    // The value (shortened when asked) in the format, or alone when the format is empty.
    static std::string Write(std::string_view i_Format, int i_Value, bool i_HideBigNumbers);
};
