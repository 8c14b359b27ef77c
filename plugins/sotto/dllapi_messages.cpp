// The message table and its file.
#include "dllapi.h"

#include "h_export.h"
#include "text_buffer.h"

#include <cstdio>
#include <cstring>

char g_aszStrings[kMessageCount][kTextSize] = {
    "Sotto plugin info: say /st for help.",
    "Sotto syntax:",
    "/st nick message",
    "nick is a part of the target players' nicknames.",
    "You have to specify a nickname.",
    "You're talking only to yourself :)",
    "No player you're allowed to talk to matches",
    "You have to specify a message.",
    "Message from",
    "Message sent to",
    "and",
};

namespace {

constexpr const char kMessageFile[] = "/st_messages.txt";

// Comments ("//"), empty lines and lines starting with a control character or
// a byte from 0x80 up give no entry.
bool IsEntryLine(const char* line)
{
    if (line[0] == '/' && line[1] == '/')
        return false;
    return static_cast<signed char>(line[0]) >= 32;
}

}  // namespace

void InitPlugin()
{
    TextBuffer<kTextSize> path;
    char gameDir[kTextSize] = "";
    g_engfuncs.pfnGetGameDir(gameDir);
    gameDir[kTextSize - 1] = '\0';
    path.Append(gameDir);
    path.Append(kMessageFile);
    // A cut path could name another file: read nothing rather than that.
    if (path.WasCut())
        return;

    std::FILE* file = std::fopen(path.Text(), "rt");
    if (file == nullptr)
        return;
    char line[kTextSize];
    for (int entry = 0; entry < kMessageCount;) {
        // At most 1023 characters; the rest of a longer line comes as the next line.
        if (std::fgets(line, sizeof line, file) == nullptr)
            break;
        if (!IsEntryLine(line))
            continue;
        line[std::strcspn(line, "\n")] = '\0';
        std::memcpy(g_aszStrings[entry], line, std::strlen(line) + 1);
        ++entry;
    }
    std::fclose(file);
}
