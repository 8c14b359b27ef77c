// Stores one account the way the registration does, for a test that kills
// it at chosen points:
//   loginpad_account_writer <account file> <account> <stored password form>
// It stops itself right before and right after the write, each time with a
// single tgkill call, so the test counts the write's own system calls and
// none of the runtime's start-up or exit.
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>

#include "launch/loginpad/account/AccountFile.h"

int main(int argc, char** argv)
{
    if (argc != 4)
        return 2;
    const pid_t pid = ::getpid();
    const auto tid = static_cast<pid_t>(::syscall(SYS_gettid));
    const auto stop = [&] { ::syscall(SYS_tgkill, pid, tid, SIGSTOP); };
    stop();
    const bool stored = loginpad::account::storeAccount(argv[1], {argv[2], argv[3]});
    stop();
    return stored ? 0 : 1;
}
