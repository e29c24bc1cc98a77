/*
 * Checks which addresses the opener accepts and how it hands one to the launcher program. The
 * fixture replaces the launcher with a small shell script that records its arguments in a file, so
 * the tests learn from that file whether it ran and what it received. The launcher setting is
 * static and outlives a test, so it is saved first and put back afterwards.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/platform/UrlOpener.h"

using engine::UrlOpener;

namespace {

// Points the opener at a stand-in launcher that writes its arguments, one per line, to a file.
class UrlOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Dir = std::filesystem::temp_directory_path() / ("duel_url_" + std::to_string(getpid()));
        std::filesystem::create_directories(m_Dir);
        m_Out = m_Dir / "args.txt";
        m_Launcher = m_Dir / "fake-open";
        // The script writes a temporary file and then renames it, so args.txt appears complete in
        // one step; the wait below looks only for its existence and could otherwise read half of
        // it. The stream is a temporary, closed at the end of this statement, before the script is
        // run.
        std::ofstream(m_Launcher) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" << m_Out.string()
                                  << ".tmp\"\nmv \"" << m_Out.string() << ".tmp\" \"" << m_Out.string() << "\"\n";
        chmod(m_Launcher.c_str(), 0755);
        m_Previous = UrlOpener::Launcher();
        UrlOpener::SetLauncher(m_Launcher.string());
    }
    void TearDown() override {
        UrlOpener::SetLauncher(m_Previous);
        std::filesystem::remove_all(m_Dir);
    }

    // The launcher runs detached; wait (generously) for what it wrote.
    std::vector<std::string> LauncherArguments() {
        // Waits at most 500 x 10 ms = 5 s. On a timeout the result is empty, which fails the
        // caller's size check.
        for (int i = 0; i < 500 && !std::filesystem::exists(m_Out); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::vector<std::string> lines;
        std::ifstream in(m_Out);
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        return lines;
    }

    std::filesystem::path m_Dir, m_Out, m_Launcher;
    std::string m_Previous;
};

TEST_F(UrlOpenerTest, RefusesEverythingButHttpAndHttps) {
    // Covers an empty address, other schemes, a missing host, characters before the scheme,
    // whitespace inside, and a scheme that merely begins with http.
    const char* refused[] = {"",
                             "file:///etc/passwd",
                             "javascript:alert(1)",
                             "ftp://example.com/x",
                             "mailto:someone@example.com",
                             "market://details?id=x",
                             "http://",
                             "https:///path-without-host",
                             "-https://example.com",
                             " https://example.com",
                             "https://example.com/a b",
                             "https://example.com/\nsecond-line",
                             "httpx://example.com"};
    for (const char* url : refused) {
        EXPECT_FALSE(UrlOpener::IsAllowed(url)) << url;
        EXPECT_FALSE(UrlOpener::OpenUrl(url)) << url;
    }
    // Absence cannot be polled for, so a launcher started by mistake gets a moment to leave its
    // file.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(std::filesystem::exists(m_Out)) << "the launcher ran for a refused address";
    for (const char* url : {"http://example.com", "https://example.com/p?q=1", "HTTPS://EXAMPLE.COM"})
        EXPECT_TRUE(UrlOpener::IsAllowed(url)) << url;
}

TEST_F(UrlOpenerTest, HandsTheAddressOverAsOneUninterpretedArgument) {
    // This file appears only if a shell runs the touch in the address. ${IFS} stands for the
    // space, since an address with a real space is refused.
    const std::filesystem::path marker = m_Dir / "pwned";
    // Shell syntax in an address must reach the launcher as text, never run.
    const std::string url = "https://example.com/?q=$(touch${IFS}" + marker.string() + ")&x=`id`;echo|cat'\"";
    ASSERT_TRUE(UrlOpener::OpenUrl(url));
    const auto args = LauncherArguments();
    ASSERT_EQ(args.size(), 1u);
    EXPECT_EQ(args[0], url);
    EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST_F(UrlOpenerTest, AMissingLauncherIsReportedAsNotStarted) {
    // The address itself is acceptable, so false can only come from the launcher. The first is a
    // full path, the second a bare name.
    UrlOpener::SetLauncher((m_Dir / "no-such-program").string());
    EXPECT_FALSE(UrlOpener::OpenUrl("https://example.com"));
    UrlOpener::SetLauncher("duel-no-such-launcher-in-path");
    EXPECT_FALSE(UrlOpener::OpenUrl("https://example.com"));
}

}  // namespace
