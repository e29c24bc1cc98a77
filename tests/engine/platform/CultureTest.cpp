/*
 * Checks that numbers are written with a decimal point after Apply, through streams and through
 * snprintf, and that Apply returns true for en-US but false for de-DE. The first test puts a comma
 * locale in force beforehand and restores the earlier global locale as its last step.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <locale>
#include <sstream>

#include "engine/platform/Culture.h"

namespace {
// A user locale that writes 1234.5 as "1.234,5".
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};
}  // namespace

TEST(CultureTest, NumbersUseTheClassicFormWhateverTheUserLocale) {
    // The new locale owns the facet, so nothing here deletes it.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    {
        std::ostringstream s;
        s << 1234.5;
        ASSERT_EQ(s.str(), "1.234,5");  // the stand-in user locale is in force
    }
    EXPECT_TRUE(engine::Culture::Apply("en-US"));
    // A stream copies the global locale when it is constructed, so one made before Apply would
    // prove nothing.
    std::ostringstream s;
    s << 1234.5;
    EXPECT_EQ(s.str(), "1234.5");
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", 0.25);
    EXPECT_STREQ(buf, "0.25");
    EXPECT_EQ(engine::Culture::Name(), "en-US");
    std::locale::global(before);
}

TEST(CultureTest, OtherNamesStillGetTheClassicFormButSaySo) {
    EXPECT_FALSE(engine::Culture::Apply("de-DE"));
    std::ostringstream s;
    s << 0.5;
    EXPECT_EQ(s.str(), "0.5");
    EXPECT_TRUE(engine::Culture::Apply());
}
