#pragma once
// Starts programs directly (never through a shell) and reaps them, so no
// started child lingers as a zombie while the front end keeps running.
//
// A start without wait still gives the new program time to get going, so
// that programs started one after another begin their work in that order
// (a converter has done its start-up work before the next program starts).
// The call returns at the first of:
//   - the program has ended (it is reaped before the call returns);
//   - the program is idle, waiting for input: sampled every 5 ms, every one
//     of its threads is sleeping interruptibly (state S in
//     /proc/<pid>/task/*/stat: not running or waiting for a processor (R),
//     not waiting for the disk (D)), and between samples it used less than
//     a tenth of one processor, at 4 samples in a row (a quiet spell of at
//     least 20 ms). A program waiting for a processor on a busy machine is R,
//     so it is never taken for idle; the tenth lets an idle event loop wake
//     for a timer. Sampling starts once the new program runs: posix_spawn
//     returns only after the exec has succeeded;
//   - 1,000 ms have passed since the process was created.
// The wait sleeps between samples and wakes at once when the program ends.
// It runs on the real clock whatever clock the caller uses: the child is a
// real process.
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace gui::platform {

struct LaunchRequest {
    std::string program;                // path of the program file
    std::vector<std::string> args;      // argv[1..]
    std::string workingDirectory;       // the child's current directory
};

// How a started program stood when launchProcess returned.
enum class StartState {
    Ended,     // it had ended (and was reaped)
    Idle,      // it was waiting for input
    TimeUp,    // still busy after the longest wait
};

struct Launched {
    pid_t pid = 0;
    StartState state = StartState::Ended;
};

inline constexpr std::chrono::milliseconds kLongestStartWait{1000};

// Starts the program with the inherited environment and no inherited file
// descriptors beyond 0-2. Nothing when the process could not be created or
// its program file could not be executed; that is known at once. With wait,
// returns only after the child has ended; without, as described above.
std::optional<Launched> launchProcess(const LaunchRequest& request, bool wait);

// Waits until every child that launchProcess started has ended, or the time
// is up. True when none is left running.
bool waitForLaunchedChildren(std::chrono::milliseconds timeout);

} // namespace gui::platform
