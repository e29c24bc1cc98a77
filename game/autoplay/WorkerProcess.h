#pragma once
// A child process started from an executable and an argument list (no shell in between), with
// its standard output and standard error read through pipes. Several run side by side; the
// caller waits on all of them at once with WaitAny.
#include <string>
#include <sys/types.h>
#include <vector>

class WorkerProcess {
public:
    WorkerProcess() = default;
    ~WorkerProcess();
    WorkerProcess(const WorkerProcess&) = delete;
    WorkerProcess& operator=(const WorkerProcess&) = delete;

    // False (with Error() set) when the process cannot be started.
    bool Start(const std::string& i_Executable, const std::vector<std::string>& i_Arguments);
    bool Running() const { return m_Pid > 0; }
    // Reads what is ready without blocking; reaps the process once both pipes are closed.
    void Pump();
    bool Finished() const { return m_Finished; }
    // Exit code, or 128 + signal number when a signal ended it.
    int ExitCode() const { return m_ExitCode; }
    const std::string& Output() const { return m_Output; }
    const std::string& ErrorOutput() const { return m_ErrorOutput; }
    const std::string& Error() const { return m_Error; }

    // Blocks until one of the workers has something to read (or i_TimeoutMs passes).
    static void WaitAny(const std::vector<WorkerProcess*>& i_Workers, int i_TimeoutMs);

    // This program's own executable file.
    static std::string SelfExecutable();

private:
    void Reap();
    static bool Drain(int& io_Fd, std::string& o_Text);

    pid_t m_Pid = -1;
    int m_Out = -1;
    int m_Err = -1;
    bool m_Finished = false;
    int m_ExitCode = -1;
    std::string m_Output;
    std::string m_ErrorOutput;
    std::string m_Error;
};
