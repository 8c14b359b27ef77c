// TEMPORARY STAND-IN for loginpad in the laid-out package, used only until
// the real login launcher is built (then the package takes that instead).
// It does the one thing the chain needs from loginpad: start lobbyhost.exe
// from its own folder, without arguments, with its own folder as the
// current directory. No login, no window.
#include <spawn.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

extern char** environ;

int main()
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (error) {
        std::fprintf(stderr, "loginpad (stand-in): cannot find own folder: %s\n", error.message().c_str());
        return 1;
    }
    const fs::path folder = self.parent_path();
    fs::current_path(folder, error);
    if (error) {
        std::fprintf(stderr, "loginpad (stand-in): cannot enter %s: %s\n", folder.c_str(), error.message().c_str());
        return 1;
    }
    std::string program = (folder / "lobbyhost.exe").string();
    char* argv[] = {program.data(), nullptr};
    pid_t child = 0;
    if (const int rc = posix_spawn(&child, program.c_str(), nullptr, nullptr, argv, environ); rc != 0) {
        std::fprintf(stderr, "loginpad (stand-in): cannot start %s: %s\n", program.c_str(), std::strerror(rc));
        return 1;
    }
    return 0;
}
