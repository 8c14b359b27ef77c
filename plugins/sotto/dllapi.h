// Private chat: the game hook table, the message table and the "/st" chat
// command.
#pragma once

#include <hostapi/hostapi.h>

inline constexpr int kMessageCount = 11;
inline constexpr int kTextSize = 1024;      // every text buffer: 1023 characters and the NUL
inline constexpr int kNicknameSize = 64;    // 63 characters and the NUL

// What players see; each entry is replaced by a line of the message file.
enum MessageEntry : int {
    kMsgInfo = 0,         // to a connecting player
    kMsgSyntax = 1,       // help, three lines
    kMsgUsage = 2,
    kMsgNickHelp = 3,
    kMsgNoNickname = 4,
    kMsgOnlyYourself = 5,
    kMsgNoMatch = 6,
    kMsgNoMessage = 7,
    kMsgFrom = 8,         // the delivered line
    kMsgSentTo = 9,       // the sender's confirmation
    kMsgAnd = 10,         // before the last name of the confirmation
};

extern char g_aszStrings[kMessageCount][kTextSize];
extern char g_szText[kTextSize];
extern DLL_FUNCTIONS gFunctionTable;

HOSTAPI_EXPORT int GetEntityAPI2(DLL_FUNCTIONS* pFunctionTable, int* interfaceVersion);

// Reads the message file of the game folder over the table's entries.
void InitPlugin();

qboolean ClientConnect(edict_t* pEntity, const char* pszName, const char* pszAddress, char szRejectReason[128]);
void ClientCommand(edict_t* pEntity);

// g_szText := text without one pair of surrounding double quotes.
void StripQuotes(const char* text);
// Whether part occurs in text, ignoring the case of ASCII letters.
bool StringContains(const char* text, const char* part);
// Sends text and a line feed to the player as one chat line.
void SendMessage(edict_t* pEntity, const char* text);
