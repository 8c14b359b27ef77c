// A stand-in for the programs that front ends start (converters, the
// engine, the next launcher). Each start appends one line to the log
// "recorder.log" of the nearest folder at or above its own file that holds
// one: the program's own path relative to that folder, its current
// directory and its arguments, tab-separated, with tabs, line breaks and
// backslashes escaped. One write() per line keeps concurrent starts apart.
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

void appendEscaped(std::string& line, std::string_view field)
{
    for (char c : field) {
        switch (c) {
        case '\\': line += "\\\\"; break;
        case '\t': line += "\\t"; break;
        case '\n': line += "\\n"; break;
        case '\r': line += "\\r"; break;
        default: line += c;
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec)
        return 2;
    fs::path root = self.parent_path();
    while (!fs::exists(root / "recorder.log", ec)) {
        if (root == root.root_path())
            return 3;
        root = root.parent_path();
    }
    const fs::path cwd = fs::current_path(ec);

    std::string line;
    appendEscaped(line, self.lexically_relative(root).generic_string());
    line += '\t';
    appendEscaped(line, cwd.string());
    for (int i = 1; i < argc; ++i) {
        line += '\t';
        appendEscaped(line, argv[i]);
    }
    line += '\n';

    const int fd = ::open((root / "recorder.log").c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0)
        return 4;
    const bool ok = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    ::close(fd);
    return ok ? 0 : 5;
}
