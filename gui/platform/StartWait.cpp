#include "StartWait.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/pidfd.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>

#include "FileDescriptor.h"

namespace gui::platform {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto kSampleInterval = 5ms;
constexpr int kQuietSamples = 4;
// Processor time that still counts as quiet: a tenth of the time between
// two samples, room for an idle event loop's timer, far below any real work.
constexpr int kQuietShare = 10;

// The state letter of one thread: the field after the command name, which
// is in parentheses and may itself hold ") ".
char threadState(const std::string& statPath)
{
    const FileDescriptor fd(::open(statPath.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0)
        return 0;
    char buffer[512];
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n <= 0)
        return 0;
    const std::string_view stat(buffer, static_cast<std::size_t>(n));
    const std::size_t close = stat.rfind(')');
    if (close == std::string_view::npos || close + 2 >= stat.size())
        return 0;
    return stat[close + 2];
}

// True when every thread of the process sleeps interruptibly. A thread that
// has exited and is not yet gone from the list (Z, X) does not count.
bool allThreadsSleeping(pid_t pid)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = ::opendir(tasks.c_str());
    if (!dir)
        return false;
    bool sleeping = true;
    bool any = false;
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        const char state = threadState(tasks + '/' + entry->d_name + "/stat");
        if (state == 'Z' || state == 'X')
            continue;
        any = true;
        if (state != 'S') {
            sleeping = false;
            break;
        }
    }
    ::closedir(dir);
    return sleeping && any;
}

// The processor time of all the process's threads (nanosecond precision).
std::optional<Clock::duration> processorTime(pid_t pid)
{
    clockid_t clock;
    timespec ts{};
    if (::clock_getcpuclockid(pid, &clock) != 0 || ::clock_gettime(clock, &ts) != 0)
        return std::nullopt;
    return std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(ts.tv_sec)
                                                       + std::chrono::nanoseconds(ts.tv_nsec));
}

// True once the child has ended: reaped here, or gone already. A child
// that cannot be waited for has been reaped by someone else (the kernel
// does so at once where this process ignores SIGCHLD, a setting that
// programs inherit); its process id may by now be another process's.
bool reapIfEnded(pid_t pid)
{
    int status = 0;
    pid_t got;
    while ((got = ::waitpid(pid, &status, WNOHANG)) < 0 && errno == EINTR) {
    }
    return got == pid || (got < 0 && errno == ECHILD);
}

} // namespace

StartState waitForStartedProgram(pid_t pid)
{
    const Clock::time_point deadline = Clock::now() + kLongestStartWait;
    // Readable once the child has ended, so the wait between samples ends
    // at once then. Without it (an old kernel) the samples see the end.
    const FileDescriptor ended(static_cast<int>(::pidfd_open(pid, 0)));
    pollfd watch{ended.get(), POLLIN, 0};

    Clock::time_point sampledAt = Clock::now();
    std::optional<Clock::duration> used = processorTime(pid);
    int quiet = 0;
    while (true) {
        const auto left = deadline - Clock::now();
        if (left <= Clock::duration::zero())
            return reapIfEnded(pid) ? StartState::Ended : StartState::TimeUp;
        const auto nap = std::min<Clock::duration>(kSampleInterval, left);
        const int napMs = static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(nap).count());
        ::poll(&watch, ended.get() >= 0 ? 1 : 0, napMs);

        // Looked at before the end is asked for: a look at a process id
        // that, the child gone, named another process counts for nothing.
        const Clock::time_point now = Clock::now();
        const bool sleeping = allThreadsSleeping(pid);
        const std::optional<Clock::duration> usedNow = processorTime(pid);
        if (reapIfEnded(pid))
            return StartState::Ended;
        const bool calm = used && usedNow && (*usedNow - *used) * kQuietShare < now - sampledAt;
        quiet = sleeping && calm ? quiet + 1 : 0;
        sampledAt = now;
        used = usedNow;
        if (quiet >= kQuietSamples)
            return StartState::Idle;
    }
}

} // namespace gui::platform
