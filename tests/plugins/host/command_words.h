// Splitting console lines the way the engine does for its command words.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace testhost {

struct CommandWords {
    std::vector<std::string> words;  // word 0 is the command's name
    std::string args;                // the raw text after the name (Cmd_Args)
};

// Words are separated by bytes up to the blank; a double-quoted run is one
// word without its quotes; "//" outside quotes ends the line.
CommandWords SplitCommand(std::string_view line);

// Splits a console buffer into the single commands it holds: at line feeds,
// and at ';' outside double quotes.
std::vector<std::string> SplitCommandLines(std::string_view text);

}  // namespace testhost
