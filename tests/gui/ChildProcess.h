#pragma once
// Tests that need another user, fewer rights or a system that refuses
// some calls run those steps in a child process: what the child gives up
// stays given up in it alone.
#include <gtest/gtest.h>

#include <sys/types.h>
#include <unistd.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace gui::testing {

// The exit status of child once it has ended, or 128 and the signal that
// ended it. A child still running after a minute fails the test, naming
// step, and is killed.
int waitForChild(pid_t child, const char* step);

// Runs step in a child process that ends with step's result as its exit
// status, without the parent's exit handlers. Only the calling thread goes
// into the child: step must need no other.
template <typename Step>
int inChild(const char* what, Step step)
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(step());
    if (child < 0) {
        ADD_FAILURE() << what << ": cannot start a child";
        return -1;
    }
    return waitForChild(child, what);
}

// A system call to refuse: every call of it, or those whose argument arg,
// masked with mask, is value. (A 64-bit little-endian machine: the low
// half of an argument is its first word.)
struct Refusal {
    long call;
    int arg = 0;
    std::uint32_t mask = 0;
    std::uint32_t value = 0;
};

// From now on the calls refused fail with error err in this process, as a
// sandbox or an older kernel would have them; the others go through (a
// call of another architecture's numbering ends the process). False when
// the filter cannot be set.
bool refuseSystemCalls(std::initializer_list<Refusal> refused, int err);

// Makes the process, run as root, user uid with group gid and the other
// groups given, for good. False where the system refused.
bool becomeUser(uid_t uid, gid_t gid, const std::vector<gid_t>& groups = {});

// Takes capability (a CAP_ number) from the process's effective and
// permitted sets, as a service that drops it does. False where it is
// still effective afterwards.
bool dropCapability(int capability);

} // namespace gui::testing
