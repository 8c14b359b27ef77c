/*
 * Splits console text the way the console reads it. SplitCommandLines cuts text at newlines and at
 * semicolons outside double quotes. SplitCommand cuts one line into words, honouring double quotes
 * and a leading //, and keeps the raw text after the first word as args. ClientConsole applies the
 * two in that order.
 */
#include "command_words.h"

namespace testhost {

namespace {

bool IsSpace(char c)
{
    // Every byte up to and including the space character counts as space, including tab and CR.
    // The unsigned cast keeps bytes of 0x80 and above out.
    return static_cast<unsigned char>(c) <= ' ';
}

}  // namespace

CommandWords SplitCommand(std::string_view line)
{
    CommandWords result;
    std::size_t pos = 0;
    while (true) {
        while (pos < line.size() && IsSpace(line[pos]) && line[pos] != '\n')
            ++pos;
        if (pos >= line.size() || line[pos] == '\n')
            break;
        // // is only checked at the start of a word, so "echo a//b" keeps "a//b" as one word.
        if (line.substr(pos, 2) == "//")
            break;
        // Just before the second word is read, the rest of the line becomes args with trailing CR
        // and LF trimmed. For example, say "hi there" gives args "\"hi there\"" and words {say, hi
        // there}.
        if (result.words.size() == 1) {
            std::string_view rest = line.substr(pos);
            while (!rest.empty() && (rest.back() == '\n' || rest.back() == '\r'))
                rest.remove_suffix(1);
            result.args = std::string(rest);
        }
        std::string word;
        // A quoted word runs to the closing quote or to a newline, without the quote marks. An
        // unclosed quote takes the rest of the line, and "" yields an empty word.
        if (line[pos] == '"') {
            ++pos;
            while (pos < line.size() && line[pos] != '"' && line[pos] != '\n')
                word += line[pos++];
            if (pos < line.size() && line[pos] == '"')
                ++pos;
        } else {
            // An unquoted word ends only at a space, so a quote inside it stays as an ordinary
            // character.
            while (pos < line.size() && !IsSpace(line[pos]))
                word += line[pos++];
        }
        result.words.push_back(std::move(word));
    }
    return result;
}

std::vector<std::string> SplitCommandLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::string current;
    bool quoted = false;
    for (char c : text) {
        // Quote marks toggle the state and stay in the line text for SplitCommand.
        if (c == '"')
            quoted = !quoted;
        if (c == '\n' || (c == ';' && !quoted)) {
            // A newline clears the quote state, so an unclosed quote cannot hide the semicolons of
            // later lines.
            if (c == '\n')
                quoted = false;
            // Empty pieces are dropped, so "a;;b" gives {a, b}.
            if (!current.empty())
                lines.push_back(std::move(current));
            current.clear();
            continue;
        }
        current += c;
    }
    if (!current.empty())
        lines.push_back(std::move(current));
    return lines;
}

}  // namespace testhost
