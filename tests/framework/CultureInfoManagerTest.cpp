// Numbers print the same on every machine: whatever locale the machine installs globally (here a
// stand-in that groups digits and writes a decimal comma, as en_US groups thousands), the culture
// set-up leaves streams and the C library in the classic form.
#include <gtest/gtest.h>

#include <cstdio>
#include <locale>
#include <sstream>

#include "framework/CultureInfoManager.h"
#include "harness/GameHarness.h"

namespace {

struct GroupingDecimalComma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

class CultureInfoManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Before = std::locale::global(std::locale(std::locale::classic(), new GroupingDecimalComma));
        std::ostringstream s;
        s << 1200;
        ASSERT_EQ(s.str(), "1.200");  // the machine's locale is in force
    }
    void TearDown() override { std::locale::global(m_Before); }

    static std::string Printed() {
        std::ostringstream s;
        s << "frames " << 1200 << " time " << 1234.5;
        char c[32];
        std::snprintf(c, sizeof c, " %.2f", 0.25);
        return s.str() + c;
    }

    std::locale m_Before;
};

TEST_F(CultureInfoManagerTest, EveryCultureNamePrintsNumbersInTheClassicForm) {
    for (const char* name : {"en-US", "de-DE", "fr-FR", "no-such"}) {
        std::locale::global(std::locale(std::locale::classic(), new GroupingDecimalComma));
        EXPECT_EQ(CorvaneSDKSlim::CultureInfoManager::ApplyCulture(name), std::string(name) == "en-US") << name;
        EXPECT_EQ(Printed(), "frames 1200 time 1234.5 0.25") << name;
    }
}

TEST_F(CultureInfoManagerTest, TheBootedGamePrintsNumbersInTheClassicForm) {
    testing_harness::GameHarness game;
    EXPECT_EQ(Printed(), "frames 1200 time 1234.5 0.25");
    std::ostringstream console;
    console.imbue(std::cout.getloc());  // the standard streams too
    console << 1200;
    EXPECT_EQ(console.str(), "1200");
}

}  // namespace
