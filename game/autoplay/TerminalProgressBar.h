#pragma once
// A one-line progress bar with an estimate of the time left, drawn on standard error only when
// standard error is a terminal (a log file or a pipe gets nothing).
#include <chrono>
#include <cstdio>
#include <string>

class TerminalProgressBar {
public:
    TerminalProgressBar(std::string i_Label, int i_Total);
    TerminalProgressBar(std::string i_Label, int i_Total, bool i_Enabled);
    ~TerminalProgressBar();
    TerminalProgressBar(const TerminalProgressBar&) = delete;
    TerminalProgressBar& operator=(const TerminalProgressBar&) = delete;

    void Update(int i_Done);
    // Clears the line.
    void Finish();

    bool Enabled() const { return m_Enabled; }
    // The drawn line for a state (without the carriage return), for tests.
    static std::string Line(const std::string& i_Label, int i_Done, int i_Total, double i_ElapsedSeconds, int i_Width);
    // "1h02m", "3m05s", "42s"
    static std::string Duration(double i_Seconds);

private:
    std::string m_Label;
    int m_Total;
    bool m_Enabled;
    bool m_Drawn = false;
    std::chrono::steady_clock::time_point m_Start;
};
