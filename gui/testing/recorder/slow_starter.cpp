// A stand-in for a program that does start-up work before it waits for
// input, as a converter does before its window is up. It notes two moments
// in "startup.log" of its current directory (created when missing), one
// write() a line so concurrent starts stay apart:
//   <pid> begin <own file name>    as it starts
//   <pid> ready <own file name>    once its work is done
// Options; other arguments (an engine line's, say) are ignored:
//   --work <ms>      uses the processor for that long (default 100)
//   --work forever   never gets done
//   --then wait      afterwards waits for input that never comes (default);
//                    gives up after 60 s, so a test that fails before it ends
//                    the program leaves nothing behind for long
//   --then exit      afterwards ends
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <optional>
#include <string>

namespace {

void note(const char* moment, const std::string& self)
{
    const std::string line = std::to_string(::getpid()) + ' ' + moment + ' ' + self + '\n';
    const int fd = ::open("startup.log", O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    [[maybe_unused]] const ssize_t written = ::write(fd, line.data(), line.size());
    ::close(fd);
}

std::string ownFileName()
{
    char path[4096];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path);
    const std::string full = n > 0 ? std::string(path, static_cast<std::size_t>(n)) : std::string("?");
    return full.substr(full.rfind('/') + 1);
}

} // namespace

int main(int argc, char** argv)
{
    std::optional<std::chrono::milliseconds> work = std::chrono::milliseconds(100);  // nothing: forever
    bool thenWait = true;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--work") == 0) {
            const std::string value = argv[++i];
            work = value == "forever" ? std::nullopt : std::optional(std::chrono::milliseconds(std::stol(value)));
        } else if (std::strcmp(argv[i], "--then") == 0) {
            thenWait = std::strcmp(argv[++i], "exit") != 0;
        }
    }

    const std::string self = ownFileName();
    note("begin", self);
    // Busy on the processor the whole time: a running program, never a sleeping one.
    const auto start = std::chrono::steady_clock::now();
    while (!work || std::chrono::steady_clock::now() - start < *work) {
    }
    note("ready", self);

    if (thenWait) {
        int never[2];
        if (::pipe(never) != 0)
            return 1;
        pollfd input{never[0], POLLIN, 0};
        ::poll(&input, 1, 60'000);
    }
    return 0;
}
