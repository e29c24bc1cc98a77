/*
 * Redraws one terminal line in place while work proceeds and wipes it at the end. Update times the
 * work from construction, has Line compose the text and writes it to standard error. Finish erases
 * it, also from the destructor, and m_Drawn keeps it silent when no line is on screen.
 */
#include "autoplay/TerminalProgressBar.h"

#include <algorithm>
#include <cmath>
#include <unistd.h>

namespace {
constexpr int kBarWidth = 30;
}

TerminalProgressBar::TerminalProgressBar(std::string i_Label, int i_Total) : TerminalProgressBar(std::move(i_Label), i_Total, isatty(STDERR_FILENO) == 1) {}

TerminalProgressBar::TerminalProgressBar(std::string i_Label, int i_Total, bool i_Enabled)
    : m_Label(std::move(i_Label)), m_Total(std::max(1, i_Total)), m_Enabled(i_Enabled), m_Start(std::chrono::steady_clock::now()) {}

TerminalProgressBar::~TerminalProgressBar() { Finish(); }

std::string TerminalProgressBar::Duration(double i_Seconds) {
    // Rounding comes before the split into units, so 59.6 seconds gives "1m00s" and not "60s".
    const long s = std::lround(std::max(0.0, i_Seconds));
    char text[32];
    if (s >= 3600) std::snprintf(text, sizeof(text), "%ldh%02ldm", s / 3600, (s / 60) % 60);
    else if (s >= 60) std::snprintf(text, sizeof(text), "%ldm%02lds", s / 60, s % 60);
    else std::snprintf(text, sizeof(text), "%lds", s);
    return text;
}

std::string TerminalProgressBar::Line(const std::string& i_Label, int i_Done, int i_Total, double i_ElapsedSeconds, int i_Width) {
    i_Total = std::max(1, i_Total);
    i_Done = std::clamp(i_Done, 0, i_Total);
    // Integer division rounds down, so the bar is full only when all is done: 7 of 20 at width 30
    // fills 10.
    const int filled = i_Done * i_Width / i_Total;
    std::string bar(static_cast<size_t>(filled), '#');
    bar.append(static_cast<size_t>(i_Width - filled), '.');
    std::string left = "--";
    // Assumes the average pace so far holds: 5 of 20 after 10 seconds leaves 15 steps of 2
    // seconds, "30s". With nothing done there is no pace to divide by.
    if (i_Done > 0) left = Duration(i_ElapsedSeconds / i_Done * (i_Total - i_Done));
    return i_Label + " [" + bar + "] " + std::to_string(i_Done) + "/" + std::to_string(i_Total) + "  left " + left;
}

void TerminalProgressBar::Update(int i_Done) {
    if (!m_Enabled) return;
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_Start).count();
    const std::string line = Line(m_Label, i_Done, m_Total, elapsed, kBarWidth);
    std::fprintf(stderr, "\r%s\033[K", line.c_str());
    std::fflush(stderr);
    m_Drawn = true;
}

void TerminalProgressBar::Finish() {
    if (!m_Drawn) return;
    std::fprintf(stderr, "\r\033[K");
    std::fflush(stderr);
    m_Drawn = false;
}
