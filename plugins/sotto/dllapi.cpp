// The game hooks and the "/st" chat command.
#include "dllapi.h"

#include "h_export.h"
#include "hook_tables.h"
#include "meta_api.h"
#include "text_buffer.h"

#include <cstring>

char g_szText[kTextSize];

DLL_FUNCTIONS gFunctionTable = [] {
    DLL_FUNCTIONS table = {};
    table.pfnClientConnect = ClientConnect;
    table.pfnClientCommand = ClientCommand;
    return table;
}();

int GetEntityAPI2(DLL_FUNCTIONS* pFunctionTable, int* interfaceVersion)
{
    static constexpr HookTableGetter kGetter = {
        INTERFACE_VERSION,
        "GetEntityAPI2 called with null pFunctionTable",
        "GetEntityAPI2 version mismatch; requested=%d ours=%d",
    };
    return HandOverHookTable(kGetter, &gFunctionTable, pFunctionTable, sizeof gFunctionTable, interfaceVersion);
}

namespace {

constexpr const char kPrefix[] = "[ST] ";
constexpr int kMaxRecipients = 31;  // every player slot but the sender's

using Line = TextBuffer<kTextSize>;

// A player or the world; null and the world are no senders or receivers.
bool IsPlayerEntity(const edict_t* entity)
{
    return entity != nullptr && g_engfuncs.pfnEntOffsetOfPEntity(entity) != 0;
}

// Engine texts are used as given, a missing one as the empty text.
const char* OrEmpty(const char* text)
{
    return text != nullptr ? text : "";
}

const char* NameOf(edict_t* entity)
{
    return OrEmpty(g_engfuncs.pfnInfoKeyValue(g_engfuncs.pfnGetInfoKeyBuffer(entity), "name"));
}

char FoldCase(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// A nickname ends before a blank, a control character or any byte from 0x80 up.
bool EndsNickname(char c)
{
    return static_cast<signed char>(c) <= 32;
}

void SendPrefixed(edict_t* entity, const char* text)
{
    Line line;
    line.Append(kPrefix);
    line.Append(text);
    SendMessage(entity, line.Text());
}

void SendHelp(edict_t* sender)
{
    SendPrefixed(sender, g_aszStrings[kMsgSyntax]);
    SendMessage(sender, g_aszStrings[kMsgUsage]);
    SendMessage(sender, g_aszStrings[kMsgNickHelp]);
}

void SendNoMatch(edict_t* sender, const char* nickname)
{
    Line line;
    line.Append(kPrefix);
    line.Append(g_aszStrings[kMsgNoMatch]);
    line.Append(" \"");
    line.Append(nickname);
    line.Append("\".");
    SendMessage(sender, line.Text());
}

struct Recipients {
    edict_t* players[kMaxRecipients];
    int count = 0;
    bool senderMatched = false;
};

// Everyone whose name holds the nickname and whom the sender may talk to: a
// sender of team 0 reaches only team 0, any other sender reaches everyone.
Recipients FindRecipients(edict_t* sender, const char* nickname)
{
    Recipients found;
    for (int index = 1; index <= 32; ++index) {
        edict_t* player = g_engfuncs.pfnPEntityOfEntIndex(index);
        if (!IsPlayerEntity(player))
            continue;
        if (!StringContains(NameOf(player), nickname))
            continue;
        if (sender->v.team == 0 && player->v.team != 0)
            continue;
        if (player == sender)
            found.senderMatched = true;
        else if (found.count < kMaxRecipients)
            found.players[found.count++] = player;
    }
    return found;
}

void Deliver(edict_t* sender, const Recipients& to, const char* message)
{
    Line delivered;
    delivered.Append(kPrefix);
    delivered.Append(g_aszStrings[kMsgFrom]);
    delivered.Append(' ');
    delivered.Append(NameOf(sender));
    delivered.Append(": ");
    delivered.Append(message);
    for (int i = 0; i < to.count; ++i)
        SendMessage(to.players[i], delivered.Text());

    // "a", "a and b", "a, b and c"
    Line confirmation;
    confirmation.Append(kPrefix);
    confirmation.Append(g_aszStrings[kMsgSentTo]);
    confirmation.Append(' ');
    for (int i = 0; i < to.count; ++i) {
        if (i > 0 && i == to.count - 1) {
            confirmation.Append(' ');
            confirmation.Append(g_aszStrings[kMsgAnd]);
            confirmation.Append(' ');
        } else if (i > 0) {
            confirmation.Append(", ");
        }
        confirmation.Append(NameOf(to.players[i]));
    }
    confirmation.Append(':');
    SendMessage(sender, confirmation.Text());
    SendMessage(sender, message);
}

// The "/st" command in g_szText; true when it was consumed.
bool RunChatCommand(edict_t* sender)
{
    if (std::strncmp(g_szText, "/st", 3) != 0)
        return false;
    if (g_szText[3] == '\0') {
        SendHelp(sender);
        return true;
    }
    // Not ours: the game shows it in public chat.
    if (g_szText[3] != ' ' || std::strchr(g_szText, '%') != nullptr)
        return false;

    const char* word = g_szText + 4;
    std::size_t wordLength = 0;
    while (!EndsNickname(word[wordLength]))
        ++wordLength;
    // Only the first 63 characters of an overlong word take part in matching.
    char nickname[kNicknameSize];
    const std::size_t nicknameLength = wordLength < kNicknameSize - 1 ? wordLength : kNicknameSize - 1;
    std::memcpy(nickname, word, nicknameLength);
    nickname[nicknameLength] = '\0';

    if (nicknameLength == 0) {
        SendPrefixed(sender, g_aszStrings[kMsgNoNickname]);
        return true;
    }
    const Recipients recipients = FindRecipients(sender, nickname);
    if (recipients.count == 0) {
        if (recipients.senderMatched)
            SendPrefixed(sender, g_aszStrings[kMsgOnlyYourself]);
        else
            SendNoMatch(sender, nickname);
        return true;
    }
    // The one character that ended the nickname is dropped; the rest, blanks
    // included, is the message.
    const char* end = word + wordLength;
    const char* message = *end == '\0' ? end : end + 1;
    if (*message == '\0') {
        SendPrefixed(sender, g_aszStrings[kMsgNoMessage]);
        return true;
    }
    Deliver(sender, recipients, message);
    return true;
}

}  // namespace

void StripQuotes(const char* text)
{
    std::size_t length = std::strlen(text);
    if (length > 0 && text[0] == '"' && text[length - 1] == '"') {
        ++text;
        length = length >= 2 ? length - 2 : 0;
    }
    if (length > kTextSize - 1)
        length = kTextSize - 1;
    std::memcpy(g_szText, text, length);
    g_szText[length] = '\0';
}

bool StringContains(const char* text, const char* part)
{
    const std::size_t textLength = std::strlen(text);
    const std::size_t partLength = std::strlen(part);
    if (partLength > textLength)
        return false;
    for (std::size_t start = 0; start + partLength <= textLength; ++start) {
        std::size_t i = 0;
        while (i < partLength && FoldCase(text[start + i]) == FoldCase(part[i]))
            ++i;
        if (i == partLength)
            return true;
    }
    return false;
}

void SendMessage(edict_t* pEntity, const char* text)
{
    Line line;
    line.Append(text);
    line.EndLine();
    if (gpMetaUtilFuncs == nullptr)
        return;
    const int textMsg = gpMetaUtilFuncs->pfnGetUserMsgID(&Plugin_info, "TextMsg", nullptr);
    // A game without the message gets nothing rather than a message of type 0.
    if (textMsg <= 0)
        return;
    g_engfuncs.pfnMessageBegin(MSG_ONE, textMsg, nullptr, pEntity);
    g_engfuncs.pfnWriteByte(HUD_PRINTTALK);
    g_engfuncs.pfnWriteString(line.Text());
    g_engfuncs.pfnMessageEnd();
}

qboolean ClientConnect(edict_t* pEntity, const char* /*pszName*/, const char* /*pszAddress*/,
                       char /*szRejectReason*/[128])
{
    if (IsPlayerEntity(pEntity) && g_engfuncs.pfnCVarGetFloat("st_showinfo") != 0.0f) {
        Line line;
        line.Append(kPrefix);
        line.Append(g_aszStrings[kMsgInfo]);
        line.EndLine();
        g_engfuncs.pfnClientPrintf(pEntity, print_chat, line.Text());
        SetMetaResult(MRES_HANDLED);
    } else {
        SetMetaResult(MRES_IGNORED);
    }
    // Never refuses: the host keeps the game's own answer.
    return FALSE;
}

void ClientCommand(edict_t* pEntity)
{
    if (!IsPlayerEntity(pEntity)) {
        SetMetaResult(MRES_IGNORED);
        return;
    }
    const char* command = OrEmpty(g_engfuncs.pfnCmd_Argv(0));
    if ((std::strcmp(command, "say_team") != 0 && std::strcmp(command, "say") != 0) ||
        g_engfuncs.pfnCmd_Argc() < 2) {
        SetMetaResult(MRES_IGNORED);
        return;
    }
    StripQuotes(OrEmpty(g_engfuncs.pfnCmd_Args()));
    SetMetaResult(RunChatCommand(pEntity) ? MRES_SUPERCEDE : MRES_IGNORED);
}
