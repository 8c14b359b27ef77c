// The plugin host as a plugin sees it: the utility table, the per-call
// globals, the game library's own tables (a recording stand-in for the game),
// and a record of every utility call and hook result.
#pragma once

#include <hostapi/hostapi.h>

#include <string>
#include <vector>

namespace testhost {

class TestEngine;

enum class LogKind { Console, Message, Error, Developer };

struct MetaLogLine {
    LogKind kind;
    plid_t plugin;
    std::string text;
};

struct UserMsgQuery {
    plid_t plugin;
    std::string name;
    bool sizeAsked;
    int answer;
};

// One call of a plugin hook as the host made it.
struct HookRecord {
    std::string hook;
    META_RES mres;
};

// What the stand-in game did when the host let its function run.
struct GameCall {
    std::string function;
    int entityIndex;           // -1 when the function takes no entity
    std::vector<std::string> words;  // ClientCommand: the command's words
    std::string args;                // ClientCommand: the text after the name
};

class MetaHost {
public:
    explicit MetaHost(TestEngine& engine);
    ~MetaHost();
    MetaHost(const MetaHost&) = delete;
    MetaHost& operator=(const MetaHost&) = delete;

    static MetaHost& Current();

    mutil_funcs_t* UtilTable() { return &util_; }
    meta_globals_t* Globals() { return &globals_; }
    gamedll_funcs_t* GameTables() { return &gameTables_; }
    DLL_FUNCTIONS& Game() { return game_; }
    TestEngine& Engine() { return engine_; }

    std::vector<MetaLogLine>& Log() { return log_; }
    std::vector<UserMsgQuery>& UserMsgQueries() { return userMsgQueries_; }
    std::vector<HookRecord>& Hooks() { return hooks_; }
    std::vector<GameCall>& GameCalls() { return gameCalls_; }

    // For long runs (fuzzing): forgets everything recorded so far.
    void ClearRecords();

    // Lines of one kind, in order.
    std::vector<std::string> LogTexts(LogKind kind) const;

    // Before a hook runs: the host clears the result the plugin is to set.
    void BeginHook();
    // After a hook ran: records what the plugin set and returns it.
    META_RES EndHook(const char* hook);

private:
    friend struct HostCalls;
    friend struct GameStandIn;

    TestEngine& engine_;
    mutil_funcs_t util_{};
    meta_globals_t globals_{};
    DLL_FUNCTIONS game_{};
    gamedll_funcs_t gameTables_{};
    std::vector<MetaLogLine> log_;
    std::vector<UserMsgQuery> userMsgQueries_;
    std::vector<HookRecord> hooks_;
    std::vector<GameCall> gameCalls_;
    MetaHost* previous_ = nullptr;
};

}  // namespace testhost
