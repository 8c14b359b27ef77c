// The engine as a plugin sees it: the function table handed to
// GiveFnptrsToDll, the global variables, the entities, the player slots and
// everything that goes out of the server (console, log, client prints, user
// messages, console texts for clients), recorded for tests to read.
//
// The table holds plain C function pointers, so calls reach the one engine
// that is current in the process (the most recently built one).
#pragma once

#include "client_endpoint.h"

#include <hostapi/hostapi.h>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace testhost {

inline constexpr int kMaxPlayers = 32;
inline constexpr int kMaxEntities = 64;

struct ClientPrint {
    PRINT_TYPE destination;
    std::string text;
};

struct AlertLine {
    ALERT_TYPE level;
    std::string text;
};

// One user message, its payload byte by byte as the client receives it.
struct UserMessage {
    int destination = 0;
    int type = 0;
    bool hasOrigin = false;
    int entityIndex = -1;  // receiver for MSG_ONE; -1 when no entity was given
    std::vector<unsigned char> bytes;
};

// Reads a user message's payload from the front.
class MessageReader {
public:
    explicit MessageReader(const UserMessage& message) : bytes_(message.bytes) {}
    std::optional<int> Byte();
    std::optional<std::string> String();  // up to and including its NUL
    bool AtEnd() const { return pos_ == bytes_.size(); }

private:
    const std::vector<unsigned char>& bytes_;
    std::size_t pos_ = 0;
};

struct Player {
    bool inUse = false;
    std::string info;  // the user info buffer
    unsigned int wonId = 0;
    std::string authId;
    int userId = 0;
    std::vector<ClientPrint> prints;         // pfnClientPrintf
    std::vector<std::string> consoleTexts;   // pfnClientCommand texts, as sent
    std::unique_ptr<ClientEndpoint> client;  // where pfnClientCommand texts go
};

struct RegisteredCvar {
    std::string name;
    std::string defaultText;
    int flags;
};

class TestEngine {
public:
    TestEngine();
    ~TestEngine();
    TestEngine(const TestEngine&) = delete;
    TestEngine& operator=(const TestEngine&) = delete;

    static TestEngine& Current();

    // What the plugin gets from GiveFnptrsToDll.
    enginefuncs_t* Table() { return &table_; }
    globalvars_t* Globals() { return &globals_; }

    // --- world, entities and players -------------------------------------
    edict_t* Edict(int index);  // 0..kMaxEntities-1, the edict whether in use or not
    int IndexOf(const edict_t* entity) const;  // -1 for a pointer that is no edict
    std::string_view Text(string_t offset) const;
    string_t AllocString(std::string_view text);

    // Puts a player into a slot (1..32): name, team number, user info; the
    // entity becomes a client. No hook runs (see TestServer for that).
    edict_t* AddPlayer(int slot, std::string_view name, int team = 0, bool bot = false);
    void RemovePlayer(int slot);
    void SetPlayerName(int slot, std::string_view name);
    void SetPlayerTeam(int slot, int team);
    Player& PlayerAt(int slot);  // 1..32
    void SetClient(int slot, std::unique_ptr<ClientEndpoint> client);
    // Makes the client of every player added from now on (default: a
    // RecordingClient).
    using ClientFactory = std::function<std::unique_ptr<ClientEndpoint>(int slot)>;
    void SetClientFactory(ClientFactory factory) { clientFactory_ = std::move(factory); }

    void SetTime(float seconds) { globals_.time = seconds; }
    float Time() const { return globals_.time; }

    // --- configuration ---------------------------------------------------------
    void SetGameDir(std::string folder) { gameDir_ = std::move(folder); }
    const std::string& GameDir() const { return gameDir_; }
    std::string& LocalInfo() { return localInfo_; }
    std::string& ServerInfo() { return serverInfo_; }
    int RegisterUserMessage(std::string_view name, int size);  // id, as the game would get it
    int UserMessageId(std::string_view name) const;            // 0 when unknown
    const char* UserMessageName(int id, int* size) const;
    // Values pfnRandomLong returns next (clamped into the asked bounds);
    // once used up it counts up from the low bound.
    void QueueRandom(std::vector<std::int32_t> values);

    // --- cvars -----------------------------------------------------------------
    // Engine cvars ("developer" exists from the start). Setting a cvar also
    // works for records that a plugin registered.
    void SetCvar(std::string_view name, std::string_view text);
    cvar_t* FindCvar(std::string_view name);
    const std::vector<RegisteredCvar>& CvarRegistrations() const { return cvarRegistrations_; }
    // Drops the cvar records and command handlers that live inside a plugin
    // about to be unloaded.
    void ForgetPlugin();

    // --- console commands ------------------------------------------------------
    bool HasServerCommand(std::string_view name) const;
    const std::vector<std::string>& ServerCommandNames() const { return commandNames_; }
    // Runs console text now, as typed at the server console (commands split
    // at ';' and line ends): a plugin command runs its handler, a cvar name
    // with a value sets the cvar, "exec <file>" runs a file of the game folder.
    void RunServerConsole(std::string_view text);
    // Runs the lines queued with pfnServerCommand until none is left.
    void ExecuteQueuedServerCommands();
    const std::vector<std::string>& ServerCommandHistory() const { return queuedHistory_; }
    // Words the engine reports while a client command runs (TestServer sets them).
    void SetCurrentCommand(std::string_view line);
    void SetCurrentCommand(std::vector<std::string> words, std::string args);

    // --- what went out ---------------------------------------------------------
    std::string& ServerConsole() { return serverConsole_; }  // pfnServerPrint and engine notes
    std::vector<AlertLine>& Alerts() { return alerts_; }
    std::vector<UserMessage>& Messages() { return messages_; }
    std::vector<UserMessage> MessagesTo(int slot) const;
    // Misuse of the engine by the plugin (messages not begun or not ended,
    // entities that are not edicts, ...). Tests expect it to stay empty.
    std::vector<std::string>& Faults() { return faults_; }

    // For long runs (fuzzing): forgets everything recorded so far, and gives
    // the string pool back, keeping the texts of the entities in use.
    void ClearRecords();
    void ClearStrings();

private:
    friend struct EngineCalls;

    struct CvarEntry {
        cvar_t* record = nullptr;
        std::unique_ptr<cvar_t> owned;  // for the engine's own cvars
        std::string text;               // storage behind record->string
        bool external = false;
    };

    void Fault(std::string text);
    CvarEntry* FindEntry(std::string_view name);
    void StoreCvarText(CvarEntry& entry, std::string_view text);
    void RegisterCvar(cvar_t* record);
    void RunOneCommand(std::string_view line, int depth);
    void RunExec(std::string_view file, int depth);
    Player* PlayerOf(const edict_t* entity);
    char* InfoBufferOf(edict_t* entity);
    const char* KeepText(std::string text);

    enginefuncs_t table_{};
    globalvars_t globals_{};
    std::array<edict_t, kMaxEntities> edicts_{};
    std::array<Player, kMaxPlayers + 1> players_{};
    ClientFactory clientFactory_;
    std::unique_ptr<char[]> strings_;
    std::size_t stringsUsed_ = 0;

    std::string gameDir_ = "cstrike";
    std::string localInfo_;
    std::string serverInfo_;
    std::string emptyInfo_;
    std::map<std::string, std::pair<int, int>, std::less<>> userMessages_;  // name -> id, size
    int nextUserMessage_ = 64;
    std::vector<std::int32_t> randomQueue_;
    std::int32_t randomCounter_ = 0;

    std::map<std::string, CvarEntry, std::less<>> cvars_;  // by lower-case name
    std::vector<RegisteredCvar> cvarRegistrations_;
    std::map<std::string, void (*)(), std::less<>> commands_;  // by lower-case name
    std::vector<std::string> commandNames_;
    std::vector<std::string> words_;
    std::string args_;
    std::vector<std::string> queued_;
    std::vector<std::string> queuedHistory_;

    std::string serverConsole_;
    std::vector<AlertLine> alerts_;
    std::vector<UserMessage> messages_;
    std::optional<UserMessage> openMessage_;
    std::vector<std::string> faults_;
    std::array<std::string, 8> textRing_;
    std::size_t textRingNext_ = 0;

    TestEngine* previous_ = nullptr;
};

}  // namespace testhost
