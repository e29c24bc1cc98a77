/*
 * Runs a child program and collects its two output streams without blocking on reads. Start makes
 * a pipe per stream, forks and keeps the read ends; the caller then alternates WaitAny, which
 * sleeps until a pipe has news, with Pump, which empties the pipes. A descriptor of -1 means
 * closed, and once both are closed Pump calls Reap, which stores the exit code and marks the
 * worker finished.
 */
#include "autoplay/WorkerProcess.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Error output kept from a worker: enough for its last messages.
constexpr size_t kErrorTail = 4096;

void CloseFd(int& io_Fd) {
    // Resetting to -1 makes a second close do nothing, so a descriptor number reused elsewhere in
    // the process is not closed by mistake.
    if (io_Fd >= 0) close(io_Fd);
    io_Fd = -1;
}
}  // namespace

WorkerProcess::~WorkerProcess() {
    // A child still running is killed and then waited for; without the wait it would remain as a
    // zombie.
    if (m_Pid > 0) {
        kill(m_Pid, SIGKILL);
        waitpid(m_Pid, nullptr, 0);
    }
    CloseFd(m_Out);
    CloseFd(m_Err);
}

std::string WorkerProcess::SelfExecutable() {
    char path[PATH_MAX];
    // readlink writes no terminator, so one byte of the buffer is held back for it.
    const ssize_t n = readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (n <= 0) return {};
    path[n] = '\0';
    return path;
}

bool WorkerProcess::Start(const std::string& i_Executable, const std::vector<std::string>& i_Arguments) {
    int out[2], err[2];
    // Close-on-exec keeps these descriptors out of other programs started later. A write end
    // inherited there would hold the pipe open and delay end of file. The dup2 copies in the child
    // do not carry the flag.
    if (pipe2(out, O_CLOEXEC) != 0) {
        m_Error = std::string("pipe: ") + std::strerror(errno);
        return false;
    }
    if (pipe2(err, O_CLOEXEC) != 0) {
        m_Error = std::string("pipe: ") + std::strerror(errno);
        close(out[0]);
        close(out[1]);
        return false;
    }
    // The argument array is built before fork because allocating memory is not async-signal-safe.
    // Its pointers refer into args, which must stay unchanged until execv.
    std::vector<std::string> args;
    args.push_back(i_Executable);
    args.insert(args.end(), i_Arguments.begin(), i_Arguments.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    const pid_t pid = fork();
    if (pid < 0) {
        m_Error = std::string("fork: ") + std::strerror(errno);
        for (int fd : {out[0], out[1], err[0], err[1]}) close(fd);
        return false;
    }
    if (pid == 0) {
        // Child: only async-signal-safe calls until exec.
        dup2(out[1], STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        execv(i_Executable.c_str(), argv.data());
        // Reached only when execv fails. _exit skips the buffers and exit handlers copied from the
        // parent, and the failure reaches the parent as exit code 127.
        _exit(127);
    }
    // The parent must drop its write ends, or its own copies would keep the pipes from ever
    // reporting end of file.
    close(out[1]);
    close(err[1]);
    m_Pid = pid;
    m_Out = out[0];
    m_Err = err[0];
    // Drain reads until the pipe is empty; in blocking mode that last read would stall the caller.
    fcntl(m_Out, F_SETFL, fcntl(m_Out, F_GETFL) | O_NONBLOCK);
    fcntl(m_Err, F_SETFL, fcntl(m_Err, F_GETFL) | O_NONBLOCK);
    return true;
}

bool WorkerProcess::Drain(int& io_Fd, std::string& o_Text) {
    if (io_Fd < 0) return false;
    char buffer[4096];
    while (true) {
        const ssize_t n = read(io_Fd, buffer, sizeof(buffer));
        if (n > 0) {
            o_Text.append(buffer, static_cast<size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        // True means the pipe is empty for now but still open.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
        CloseFd(io_Fd);  // end of file or a read error
        return false;
    }
}

void WorkerProcess::Pump() {
    if (m_Pid <= 0) return;
    Drain(m_Out, m_Output);
    Drain(m_Err, m_ErrorOutput);
    if (m_ErrorOutput.size() > kErrorTail) m_ErrorOutput.erase(0, m_ErrorOutput.size() - kErrorTail);
    if (m_Out < 0 && m_Err < 0) Reap();
}

void WorkerProcess::Reap() {
    int status = 0;
    while (waitpid(m_Pid, &status, 0) < 0 && errno == EINTR) {
    }
    m_Pid = -1;
    m_Finished = true;
    // A child ended by signal 9 gives 128 + 9 = 137.
    if (WIFEXITED(status)) m_ExitCode = WEXITSTATUS(status);
    else if (WIFSIGNALED(status)) m_ExitCode = 128 + WTERMSIG(status);
}

void WorkerProcess::WaitAny(const std::vector<WorkerProcess*>& i_Workers, int i_TimeoutMs) {
    std::vector<pollfd> fds;
    for (const WorkerProcess* w : i_Workers)
        for (int fd : {w->m_Out, w->m_Err})
            if (fd >= 0) fds.push_back({fd, POLLIN, 0});
    // With no open pipe there is nothing to wait for, so this returns at once instead of sleeping
    // through the timeout.
    if (fds.empty()) return;
    poll(fds.data(), fds.size(), i_TimeoutMs);
}
