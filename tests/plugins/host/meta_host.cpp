/*
 * Gives plugins a host to call and records what they do with it. Constructing a MetaHost makes it
 * the current host and fills its utility table with HostCalls entries and its game table with
 * GameStandIn entries; these static functions find the host through Current() and append to its
 * record vectors. A test brackets each plugin hook with BeginHook, which clears the result fields
 * of the globals, and EndHook, which stores the result the plugin set under the hook's name.
 */
#include "meta_host.h"

#include "test_engine.h"
#include "format_text.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace testhost {

namespace {

// The host the static table entries reach; each MetaHost remembers the one it replaced.
MetaHost* g_currentHost = nullptr;
}  // namespace

struct HostCalls {
    static MetaHost& H() { return MetaHost::Current(); }

    static void Log(LogKind kind, plid_t plugin, const char* format, va_list arguments)
    {
        // FormatV turns a null or broken format into a marker text, so even a bad log call is
        // recorded.
        H().log_.push_back({kind, plugin, FormatV(format, arguments)});
    }
#define TESTHOST_LOG_FN(name, kind)                                   \
    static void name(plid_t plugin, const char* format, ...)         \
    {                                                                 \
        va_list arguments;                                            \
        va_start(arguments, format);                                  \
        Log(kind, plugin, format, arguments);                         \
        va_end(arguments);                                            \
    }
    TESTHOST_LOG_FN(LogConsole, LogKind::Console)
    TESTHOST_LOG_FN(LogMessage, LogKind::Message)
    TESTHOST_LOG_FN(LogError, LogKind::Error)
    TESTHOST_LOG_FN(LogDeveloper, LogKind::Developer)
#undef TESTHOST_LOG_FN

    static int GetUserMsgID(plid_t plugin, const char* name, int* size)
    {
        // With no name the answer is 0, the same as for a message that was never registered.
        const int id = name ? H().engine_.UserMessageId(name) : 0;
        // The size is filled only for a known message, through the engine's name lookup; the query
        // is recorded with its answer either way.
        if (size != nullptr && id != 0)
            H().engine_.UserMessageName(id, size);
        H().userMsgQueries_.push_back({plugin, name ? name : "", size != nullptr, id});
        return id;
    }
    static const char* GetUserMsgName(plid_t, int id, int* size)
    {
        return H().engine_.UserMessageName(id, size);
    }
};

// The game library's own functions, as far as tests look at them.
struct GameStandIn {
    static MetaHost& H() { return MetaHost::Current(); }
    static int Index(const edict_t* entity) { return H().engine_.IndexOf(entity); }

    static int Spawn(edict_t* entity)
    {
        H().gameCalls_.push_back({"Spawn", Index(entity), {}, {}});
        return 0;
    }
    static qboolean ClientConnect(edict_t* entity, const char*, const char*, char*)
    {
        H().gameCalls_.push_back({"ClientConnect", Index(entity), {}, {}});
        return TRUE;
    }
    static void ClientDisconnect(edict_t* entity)
    {
        H().gameCalls_.push_back({"ClientDisconnect", Index(entity), {}, {}});
    }
    static void ClientPutInServer(edict_t* entity)
    {
        H().gameCalls_.push_back({"ClientPutInServer", Index(entity), {}, {}});
    }
    static void ClientCommand(edict_t* entity)
    {
        // The game reads the running command's words as a plugin would.
        const enginefuncs_t& engine = *H().engine_.Table();
        // Cmd_Args, Cmd_Argc and Cmd_Argv are read through the engine table, so the record holds
        // whatever command the engine has current when the game function runs.
        GameCall call{"ClientCommand", Index(entity), {}, engine.pfnCmd_Args()};
        for (int i = 0; i < engine.pfnCmd_Argc(); ++i)
            call.words.emplace_back(engine.pfnCmd_Argv(i));
        H().gameCalls_.push_back(std::move(call));
    }
    static void ClientUserInfoChanged(edict_t* entity, char*)
    {
        H().gameCalls_.push_back({"ClientUserInfoChanged", Index(entity), {}, {}});
    }
    static void PlayerPreThink(edict_t* entity)
    {
        H().gameCalls_.push_back({"PlayerPreThink", Index(entity), {}, {}});
    }
    // StartFrame has no entity, so its index is recorded as -1.
    static void StartFrame() { H().gameCalls_.push_back({"StartFrame", -1, {}, {}}); }
};

MetaHost::MetaHost(TestEngine& engine) : engine_(engine)
{
    // Hosts nest: the host replaced here becomes current again when this one is destroyed, if this
    // one is still current then.
    previous_ = g_currentHost;
    g_currentHost = this;

    util_.pfnLogConsole = &HostCalls::LogConsole;
    util_.pfnLogMessage = &HostCalls::LogMessage;
    util_.pfnLogError = &HostCalls::LogError;
    util_.pfnLogDeveloper = &HostCalls::LogDeveloper;
    util_.pfnGetUserMsgID = &HostCalls::GetUserMsgID;
    util_.pfnGetUserMsgName = &HostCalls::GetUserMsgName;

    game_.pfnSpawn = &GameStandIn::Spawn;
    game_.pfnClientConnect = &GameStandIn::ClientConnect;
    game_.pfnClientDisconnect = &GameStandIn::ClientDisconnect;
    game_.pfnClientPutInServer = &GameStandIn::ClientPutInServer;
    game_.pfnClientCommand = &GameStandIn::ClientCommand;
    game_.pfnClientUserInfoChanged = &GameStandIn::ClientUserInfoChanged;
    game_.pfnPlayerPreThink = &GameStandIn::PlayerPreThink;
    game_.pfnStartFrame = &GameStandIn::StartFrame;
    gameTables_.dllapi_table = &game_;
    // Only the classic game table is offered; newapi_table stays null.
    gameTables_.newapi_table = nullptr;
}

MetaHost::~MetaHost()
{
    // A host destroyed while another is current leaves the current host unchanged.
    if (g_currentHost == this)
        g_currentHost = previous_;
}

MetaHost& MetaHost::Current()
{
    // A table entry called with no host alive has nowhere to record, so the process stops with a
    // message.
    if (g_currentHost == nullptr) {
        std::fputs("testhost: host call with no host\n", stderr);
        std::abort();
    }
    return *g_currentHost;
}

std::vector<std::string> MetaHost::LogTexts(LogKind kind) const
{
    std::vector<std::string> texts;
    for (const MetaLogLine& line : log_) {
        if (line.kind == kind)
            texts.push_back(line.text);
    }
    return texts;
}

void MetaHost::ClearRecords()
{
    log_.clear();
    userMsgQueries_.clear();
    hooks_.clear();
    gameCalls_.clear();
}

void MetaHost::BeginHook()
{
    // All five fields are reset, so a plugin that sets nothing is recorded as MRES_UNSET.
    globals_.mres = MRES_UNSET;
    globals_.prev_mres = MRES_UNSET;
    globals_.status = MRES_UNSET;
    globals_.orig_ret = nullptr;
    globals_.override_ret = nullptr;
}

META_RES MetaHost::EndHook(const char* hook)
{
    hooks_.push_back({hook, globals_.mres});
    return globals_.mres;
}

}  // namespace testhost
