/*
 * Models a client console. Text is split into lines and each line into words, and the first word
 * decides what happens: the alias, echo and exec built-ins come first, then a defined alias, then
 * a known cvar. Any other line is forwarded to the server. Alias bodies and exec'd files re-enter
 * RunText one level deeper, up to kMaxDepth. Cvar, alias and file names are stored lower-cased so
 * that lookups ignore case. Forwarded lines go both to a queue, which TakeCommandsForServer
 * drains, and to a history kept in sent_.
 */
#include "client_console.h"

#include "command_words.h"

#include <algorithm>
#include <cctype>

namespace testhost {

namespace {

// The client matches command, alias and cvar names without regard to case.
std::string Lower(std::string_view text)
{
    std::string lower(text);
    // Passing each char through unsigned char keeps negative bytes out of std::tolower.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Joins the words from index first onward with single spaces, so quoting and the original spacing
// are lost. For example, {"alias","a","say","hi"} from 2 gives "say hi"; a start past the end
// gives "".
std::string JoinFrom(const std::vector<std::string>& words, std::size_t first)
{
    std::string joined;
    for (std::size_t i = first; i < words.size(); ++i) {
        if (i > first)
            joined += ' ';
        joined += words[i];
    }
    return joined;
}

template <typename Map>
std::optional<std::string> Find(const Map& map, std::string_view name)
{
    // Keys are stored lower-cased, so the name is lowered before the lookup.
    const auto it = map.find(Lower(name));
    if (it == map.end())
        return std::nullopt;
    return it->second;
}

}  // namespace

ClientConsole::ClientConsole()
{
    SetCvar("console", "1");
}

void ClientConsole::SetCvar(std::string_view name, std::string_view value)
{
    cvars_[Lower(name)] = std::string(value);
}

std::optional<std::string> ClientConsole::Cvar(std::string_view name) const
{
    return Find(cvars_, name);
}

std::optional<std::string> ClientConsole::Alias(std::string_view name) const
{
    return Find(aliases_, name);
}

void ClientConsole::SetFile(std::string_view name, std::string_view content)
{
    files_[Lower(name)] = std::string(content);
}

void ClientConsole::Run(std::string_view text)
{
    RunText(text, 0);
}

std::vector<std::string> ClientConsole::TakeCommandsForServer()
{
    std::vector<std::string> lines;
    // Swapping empties the queue, while sent_ keeps the history.
    lines.swap(queued_);
    return lines;
}

void ClientConsole::RunText(std::string_view text, int depth)
{
    // Run starts at depth 0 and each alias or exec adds one, so text at depth 33 is dropped with a
    // note. A self-calling alias such as "alias a a" ends that way.
    if (depth > kMaxDepth) {
        output_.emplace_back("alias or exec nested too deep");
        return;
    }
    for (const std::string& line : SplitCommandLines(text))
        RunLine(line, depth);
}

void ClientConsole::RunLine(const std::string& line, int depth)
{
    const CommandWords command = SplitCommand(line);
    if (command.words.empty())
        return;
    const std::vector<std::string>& words = command.words;
    const std::string name = Lower(words[0]);

    if (name == "alias") {
        // "alias x" prints x's body if x is defined and prints nothing otherwise. A bare "alias"
        // does nothing, and three or more words define or overwrite x.
        if (words.size() == 2) {
            if (const auto body = Alias(words[1]))
                output_.push_back(words[1] + " : " + *body);
        } else if (words.size() > 2) {
            // A quoted body such as "echo 1; echo 2" survives line splitting as one word. It is
            // split into two lines only when the alias runs.
            aliases_[Lower(words[1])] = JoinFrom(words, 2);
        }
        return;
    }
    if (name == "echo") {
        output_.push_back(JoinFrom(words, 1));
        return;
    }
    if (name == "exec") {
        if (words.size() < 2)
            return;
        if (const auto content = Find(files_, words[1]))
            RunText(*content, depth + 1);
        else
            output_.push_back("couldn't exec " + words[1]);
        return;
    }
    // An alias of a cvar's name wins over the cvar.
    if (const auto body = Alias(name)) {
        RunText(*body, depth + 1);
        return;
    }
    if (auto it = cvars_.find(name); it != cvars_.end()) {
        // Only the first argument is stored; any further words are ignored. A query prints the
        // name as it was typed.
        if (words.size() > 1)
            it->second = words[1];
        else
            output_.push_back("\"" + words[0] + "\" is \"" + it->second + "\"");
        return;
    }
    // Anything else is the server's: the line goes there as typed, from its
    // first word on.
    const std::string forwarded = line.substr(line.find_first_not_of(" \t"));
    queued_.push_back(forwarded);
    sent_.push_back(forwarded);
}

}  // namespace testhost
