/*
 * Helps tests work in a forked child: it waits for the child with a one-minute limit, makes chosen
 * system calls fail with a set error through a seccomp filter, switches to another user, and
 * removes one capability. Each change lasts for the rest of the calling process, which is why the
 * header's inChild runs them after fork and waitForChild collects the exit status.
 * refuseSystemCalls builds one BPF program: an architecture check first, then one test per
 * refusal, then a final rule allowing every other call.
 */
#include "ChildProcess.h"

#include <grp.h>
#include <linux/audit.h>
#include <linux/capability.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <signal.h>
#include <sys/pidfd.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstddef>

#include "gui/platform/FileDescriptor.h"

namespace gui::testing {
namespace {

#if defined(__x86_64__)
// This is compared with seccomp_data.arch, so a call made with another architecture's numbering
// ends the process.
constexpr std::uint32_t kAuditArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr std::uint32_t kAuditArch = AUDIT_ARCH_AARCH64;
#else
#error "refuseSystemCalls needs this machine's audit architecture"
#endif

} // namespace

int waitForChild(pid_t child, const char* step)
{
    const platform::FileDescriptor ended(::pidfd_open(child, 0));
    pollfd ready{ended.get(), POLLIN, 0};
    int polled = 1;
    // poll is retried when a signal interrupts it. If pidfd_open failed, polled stays 1 and
    // waitpid below waits without any limit.
    while (ended && (polled = ::poll(&ready, 1, 60'000)) < 0 && errno == EINTR) {
    }
    if (polled == 0) {
        ADD_FAILURE() << step << ": the child did not end within a minute";
        ::kill(child, SIGKILL);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child) {
        ADD_FAILURE() << step << ": cannot wait for the child";
        return -1;
    }
    // Exit status 3 gives 3, and a child killed by SIGKILL (9) gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

bool refuseSystemCalls(std::initializer_list<Refusal> refused, int err)
{
    std::vector<sock_filter> filter{
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kAuditArch, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
    };
    for (const Refusal& r : refused) {
        filter.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)));
        // On a mismatch, the jump skips this refusal's remaining instructions: 1 for the return
        // alone, or 4 for the argument load, the mask, the comparison and the return.
        filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(r.call), 0,
                                  static_cast<std::uint8_t>(r.mask ? 4 : 1)));
        if (r.mask) {
            // The 64-bit arguments are 8 bytes apart. One 32-bit load at that offset reads an
            // argument's low half on a little-endian machine.
            const auto low = static_cast<std::uint32_t>(offsetof(seccomp_data, args) + 8 * r.arg);
            filter.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, low));
            filter.push_back(BPF_STMT(BPF_ALU | BPF_AND | BPF_K, r.mask));
            filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, r.value, 0, 1));
        }
        // The errno travels in the action's low 16 bits, so it is masked with SECCOMP_RET_DATA.
        filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (static_cast<std::uint32_t>(err) & SECCOMP_RET_DATA)));
    }
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
    // Setting no_new_privs first lets a process without CAP_SYS_ADMIN install the filter. The &&
    // stops at the first failure.
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

bool becomeUser(uid_t uid, gid_t gid, const std::vector<gid_t>& groups)
{
    // setuid must come last: once root is given up, setgroups and setgid would be refused.
    return ::setgroups(groups.size(), groups.data()) == 0 && ::setgid(gid) == 0 && ::setuid(uid) == 0;
}

bool dropCapability(int capability)
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct sets[_LINUX_CAPABILITY_U32S_3]{};
    if (::syscall(SYS_capget, &header, sets) != 0)
        return false;
    // Version 3 spreads the capabilities over 32-bit words. Capability 33, for example, is bit 1
    // of word 1.
    const auto word = static_cast<std::size_t>(capability / 32);
    const std::uint32_t bit = 1u << (capability % 32);
    sets[word].effective &= ~bit;
    sets[word].permitted &= ~bit;
    sets[word].inheritable &= ~bit;
    // The sets are read back so the result reflects what the kernel keeps, not what was asked.
    if (::syscall(SYS_capset, &header, sets) != 0 || ::syscall(SYS_capget, &header, sets) != 0)
        return false;
    return (sets[word].effective & bit) == 0;
}

} // namespace gui::testing
