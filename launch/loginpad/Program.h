#pragma once
#include "gui/runtime/Program.h"
#include "launch/loginpad/account/PasswordForm.h"

namespace loginpad {

struct Options {
    // The cost of hashing a new password. Only tests of other behaviour
    // lower it; the program always uses the default.
    int hashIterations = account::kDefaultIterations;
};

// The whole program: its windows and its handlers.
gui::Program makeProgram(Options options = {});

} // namespace loginpad
