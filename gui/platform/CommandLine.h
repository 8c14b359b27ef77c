#pragma once
// Windows command lines as the handlers build them: a program path (in
// quotes when it holds blanks) followed by argument text. The program path
// ends at the closing quote, or at the first blank of an unquoted path; the
// arguments are split the way a Windows program's C runtime splits them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gui::platform {

struct CommandLine {
    std::string program;             // as written, without the quotes
    std::vector<std::string> args;   // argv[1..] of the started program
};

// Nothing when there is no program path at all.
std::optional<CommandLine> parseCommandLine(std::string_view text);

// Splits argument text by the C-runtime rules: blanks separate arguments,
// quotes group, 2n backslashes before a quote give n backslashes and the quote
// toggles grouping, 2n+1 give n backslashes and a literal quote, "" inside a
// quoted part gives a literal quote; other backslashes are literal.
std::vector<std::string> splitArguments(std::string_view text);

// The program file on this platform: the path's local form (localPath: the
// run directory it begins with is kept byte for byte, the literal after it
// has its backslashes turned into '/'), with ".exe" appended when the last
// path component has no extension.
std::string localProgramPath(std::string_view windowsPath, std::string_view runDirectory);

} // namespace gui::platform
