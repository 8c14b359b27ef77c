// Stores one account the way the registration does, for a test that kills
// it at chosen points:
//   loginpad_account_writer <account file> <account> <stored password form>
// It stops itself first, so the test can start counting its system calls
// at the write.
#include <csignal>

#include "launch/loginpad/account/AccountFile.h"

int main(int argc, char** argv)
{
    if (argc != 4)
        return 2;
    std::raise(SIGSTOP);
    return loginpad::account::storeAccount(argv[1], {argv[2], argv[3]}) ? 0 : 1;
}
