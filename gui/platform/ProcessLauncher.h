#pragma once
// Starts programs directly (never through a shell) and reaps them, so no
// started child lingers as a zombie while the front end keeps running.
#include <chrono>
#include <string>
#include <vector>

namespace gui::platform {

struct LaunchRequest {
    std::string program;                // path of the program file
    std::vector<std::string> args;      // argv[1..]
    std::string workingDirectory;       // the child's current directory
};

// Starts the program with the inherited environment and no inherited file
// descriptors beyond 0-2. True when the process was created and its program
// file was executed. With wait, returns only after the child has ended.
bool launchProcess(const LaunchRequest& request, bool wait);

// Waits until every child that launchProcess started has ended, or the time
// is up. True when none is left running.
bool waitForLaunchedChildren(std::chrono::milliseconds timeout);

} // namespace gui::platform
