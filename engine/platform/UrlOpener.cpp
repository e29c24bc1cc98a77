/*
 * Opens a web address by running a launcher program in a separate process. OpenUrl filters the
 * address with IsAllowed, resolves the launcher with FindProgram, then forks twice and executes it
 * directly, without a shell. A pipe brings back an exec error, so a true result means that the
 * launcher started, not that a page was shown. The launcher's name is one process-wide string that
 * SetLauncher replaces.
 */
#include "engine/platform/UrlOpener.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::string g_Launcher = "xdg-open";

// Only s is lowered, so the prefix must be given in lower case.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

// A copy fit for one log line.
std::string Printable(std::string_view s) {
    std::string out;
    for (char c : s.substr(0, 200)) out += (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) ? '?' : c;
    return out;
}

// A name with a slash is checked as it stands; otherwise the PATH directories are tried in order
// and the first executable match wins. Empty entries are skipped: "/a::/b" tries only /a and /b.
// An empty result means not found.
std::string FindProgram(const std::string& name) {
    if (name.find('/') != std::string::npos) return access(name.c_str(), X_OK) == 0 ? name : std::string();
    const char* env = std::getenv("PATH");
    const std::string path = env && *env ? env : "/usr/local/bin:/usr/bin:/bin";
    size_t start = 0;
    while (start <= path.size()) {
        const size_t end = path.find(':', start);
        const std::string dir = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!dir.empty()) {
            const std::string candidate = dir + "/" + name;
            if (access(candidate.c_str(), X_OK) == 0) return candidate;
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return {};
}
}  // namespace

bool UrlOpener::IsAllowed(std::string_view i_Url) {
    size_t hostStart;
    if (StartsWithNoCase(i_Url, "https://")) hostStart = 8;
    else if (StartsWithNoCase(i_Url, "http://")) hostStart = 7;
    else return false;
    if (hostStart >= i_Url.size() || i_Url[hostStart] == '/') return false;  // no host
    for (char c : i_Url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    return true;
}

void UrlOpener::SetLauncher(std::string i_Program) { g_Launcher = std::move(i_Program); }
const std::string& UrlOpener::Launcher() { return g_Launcher; }

bool UrlOpener::OpenUrl(std::string_view i_Url) {
    if (!IsAllowed(i_Url)) {
        log::Warn("not opening \"{}\": only http:// and https:// addresses are opened", Printable(i_Url));
        return false;
    }
    const std::string program = FindProgram(g_Launcher);
    if (program.empty()) {
        log::Warn("cannot open \"{}\": launcher \"{}\" not found", Printable(i_Url), g_Launcher);
        return false;
    }
    // Everything the children need is prepared here: after fork only exec-safe calls are made.
    const std::string url(i_Url);
    char* const argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(url.c_str()), nullptr};
    int report[2];
    // Close-on-exec makes success visible: a working exec closes the write end without writing
    // anything.
    if (pipe2(report, O_CLOEXEC) != 0) return false;
    const int devNull = open("/dev/null", O_RDWR | O_CLOEXEC);

    const pid_t child = fork();
    if (child < 0) {
        close(report[0]);
        close(report[1]);
        if (devNull >= 0) close(devNull);
        return false;
    }
    if (child == 0) {
        // A grandchild runs the launcher, so the game never waits on the browser and leaves no zombie.
        const pid_t grandchild = fork();
        if (grandchild == 0) {
            setsid();
            if (devNull >= 0) {
                dup2(devNull, STDIN_FILENO);
                dup2(devNull, STDOUT_FILENO);
            }
            execv(argv[0], argv);
            const int err = errno;
            [[maybe_unused]] const ssize_t w = write(report[1], &err, sizeof err);
            _exit(127);
        }
        // The first child reports only whether the second fork worked. _exit skips the exit
        // handlers and stdio buffers inherited from the game.
        _exit(grandchild < 0 ? 1 : 0);
    }
    // The parent must drop its own write end, or the read below would never reach the end of the
    // pipe.
    close(report[1]);
    if (devNull >= 0) close(devNull);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    bool started = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (started) {
        // The pipe closes on a successful exec; otherwise it carries the exec error.
        int err = 0;
        ssize_t n;
        while ((n = read(report[0], &err, sizeof err)) < 0 && errno == EINTR) {
        }
        if (n > 0) {
            started = false;
            log::Warn("cannot open \"{}\": {}", Printable(i_Url), std::strerror(err));
        }
    }
    close(report[0]);
    return started;
}

}  // namespace engine
