/*
 * Splits a command line into a program and arguments, and maps a program path to a local file.
 * parseCommandLine takes the first token with plain quoting, where quotes only delimit and
 * backslashes are literal. splitArguments then applies backslash and doubled-quote rules to the
 * rest.
 */
#include "CommandLine.h"

#include "LocalPath.h"

namespace gui::platform {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

} // namespace

std::optional<CommandLine> parseCommandLine(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    CommandLine result;
    std::size_t rest = 0;
    // Quoted, the program runs to the next quote, or to the end if none closes it.
    if (i < text.size() && text[i] == '"') {
        const std::size_t close = text.find('"', i + 1);
        if (close == std::string_view::npos) {
            result.program = std::string(text.substr(i + 1));
            rest = text.size();
        } else {
            result.program = std::string(text.substr(i + 1, close - i - 1));
            rest = close + 1;
        }
    } else {
        std::size_t end = i;
        while (end < text.size() && !isBlank(text[end]))
            ++end;
        result.program = std::string(text.substr(i, end - i));
        rest = end;
    }
    // Blank text or a bare "" gives no program.
    if (result.program.empty())
        return std::nullopt;
    result.args = splitArguments(text.substr(rest));
    return result;
}

std::vector<std::string> splitArguments(std::string_view text)
{
    std::vector<std::string> args;
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (true) {
        while (i < n && isBlank(text[i]))
            ++i;
        if (i >= n)
            break;
        std::string arg;
        bool quoted = false;
        while (i < n && (quoted || !isBlank(text[i]))) {
            if (text[i] == '\\') {
                std::size_t slashes = 0;
                while (i < n && text[i] == '\\') {
                    ++slashes;
                    ++i;
                }
                // 2n backslashes before a quote give n backslashes and the quote toggles quoting;
                // 2n+1 give n backslashes and a literal quote.
                if (i < n && text[i] == '"') {
                    arg.append(slashes / 2, '\\');
                    if (slashes % 2 == 1) {
                        arg += '"';
                        ++i;
                    }
                } else {
                    arg.append(slashes, '\\');
                }
            } else if (text[i] == '"') {
                // Inside quotes, "" gives one literal quote and stays quoted.
                if (quoted && i + 1 < n && text[i + 1] == '"') {
                    arg += '"';
                    i += 2;
                } else {
                    quoted = !quoted;
                    ++i;
                }
            } else {
                arg += text[i++];
            }
        }
        // An argument written as "" is kept as an empty string.
        args.push_back(std::move(arg));
    }
    return args;
}

std::string localProgramPath(std::string_view windowsPath, std::string_view runDirectory)
{
    std::string path = localPath(windowsPath, runDirectory);
    const std::size_t slash = path.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    // Only the last path component is searched, so "dir.v2/game" becomes "dir.v2/game.exe".
    if (path.find('.', nameStart) == std::string::npos)
        path += ".exe";
    return path;
}

} // namespace gui::platform
