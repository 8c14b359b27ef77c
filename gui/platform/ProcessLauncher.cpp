#include "ProcessLauncher.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "StartWait.h"

extern char** environ;

namespace gui::platform {
namespace {

// Children still running when their start returns are reaped by one
// detached thread each; the count lets tests wait for them to have finished
// their work.
struct Children {
    std::mutex mutex;
    std::condition_variable changed;
    int running = 0;
};

Children& children()
{
    static auto* instance = new Children;  // outlives detached reaper threads at exit
    return *instance;
}

void countEnded()
{
    Children& c = children();
    std::lock_guard lock(c.mutex);
    --c.running;
    c.changed.notify_all();
}

void reap(pid_t pid)
{
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    countEnded();
}

// The child starts with default signal handling and nothing blocked,
// whatever this process changed for itself.
class SpawnAttributes {
public:
    SpawnAttributes()
    {
        ::posix_spawnattr_init(&attr_);
        sigset_t none, all;
        sigemptyset(&none);
        sigfillset(&all);
        ::posix_spawnattr_setsigmask(&attr_, &none);
        ::posix_spawnattr_setsigdefault(&attr_, &all);
        ::posix_spawnattr_setflags(&attr_, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    }
    ~SpawnAttributes() { ::posix_spawnattr_destroy(&attr_); }
    SpawnAttributes(const SpawnAttributes&) = delete;
    SpawnAttributes& operator=(const SpawnAttributes&) = delete;
    const posix_spawnattr_t* get() const { return &attr_; }

private:
    posix_spawnattr_t attr_;
};

class FileActions {
public:
    FileActions() { ::posix_spawn_file_actions_init(&actions_); }
    ~FileActions() { ::posix_spawn_file_actions_destroy(&actions_); }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;
    posix_spawn_file_actions_t* get() { return &actions_; }

private:
    posix_spawn_file_actions_t actions_;
};

} // namespace

std::optional<Launched> launchProcess(const LaunchRequest& request, bool wait)
{
    if (request.program.empty())
        return std::nullopt;
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(request.program.c_str()));
    for (const std::string& arg : request.args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    FileActions actions;
    if (!request.workingDirectory.empty()
        && ::posix_spawn_file_actions_addchdir_np(actions.get(), request.workingDirectory.c_str()) != 0)
        return std::nullopt;
    // Handles are not inherited.
    if (::posix_spawn_file_actions_addclosefrom_np(actions.get(), 3) != 0)
        return std::nullopt;

    const SpawnAttributes attributes;
    Children& c = children();
    pid_t pid = 0;
    {
        std::lock_guard lock(c.mutex);
        // posix_spawn returns once the child has executed the program file,
        // and reports a failed exec (missing file, no permission) as its
        // result: success means the new program runs.
        if (::posix_spawn(&pid, request.program.c_str(), actions.get(), attributes.get(), argv.data(), environ) != 0)
            return std::nullopt;
        ++c.running;
    }
    if (wait) {
        reap(pid);
        return Launched{pid, StartState::Ended};
    }
    const StartState state = waitForStartedProgram(pid);
    if (state == StartState::Ended)
        countEnded();
    else
        std::thread(reap, pid).detach();
    return Launched{pid, state};
}

bool waitForLaunchedChildren(std::chrono::milliseconds timeout)
{
    Children& c = children();
    std::unique_lock lock(c.mutex);
    return c.changed.wait_for(lock, timeout, [&c] { return c.running == 0; });
}

} // namespace gui::platform
