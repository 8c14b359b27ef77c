#pragma once
// The wait of a start without wait: until the new program has ended, is
// idle waiting for input, or has had kLongestStartWait (the rule in
// ProcessLauncher.h). For launchProcess only.
#include <sys/types.h>

#include "ProcessLauncher.h"

namespace gui::platform {

// pid is a child of this process. It is reaped here when it has ended
// (Ended), unless the kernel did so already (where this process ignores
// SIGCHLD); otherwise it is left running.
StartState waitForStartedProgram(pid_t pid);

} // namespace gui::platform
