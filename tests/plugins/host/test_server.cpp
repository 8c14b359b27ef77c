/*
 * Drives one plugin the way the host does. Loading calls the plugin's exports in a fixed order:
 * open, hand over the function pointers, query, attach, then fetch the hook tables. Every game
 * hook goes through RunHook, which calls the plugin's hook first and then the game's function
 * unless the plugin supersedes it. The server owns the engine and the host, and the host is built
 * on the engine. ConnectPlayer, DisconnectPlayer and RunFrame chain hooks in the engine's order.
 */
#include "test_server.h"

namespace testhost {

// engine_ is declared before host_, so the engine already exists when the host is built from it.
TestServer::TestServer() : host_(engine_)
{
    // The game registers its messages when it starts.
    engine_.RegisterUserMessage("TextMsg", -1);
    engine_.RegisterUserMessage("SayText", -1);
}

TestServer::~TestServer()
{
    // Unload returns at once when no library was opened, so destroying a server that never loaded
    // does nothing.
    Unload();
}

bool TestServer::Open(const std::string& path)
{
    library_ = std::make_unique<PluginLibrary>(path);
    if (!library_->IsOpen()) {
        loadError_ = "cannot open " + path + ": " + library_->Error();
        return false;
    }
    return true;
}

void TestServer::GiveFnptrs()
{
    library_->giveFnptrsToDll(engine_.Table(), engine_.Globals());
}

int TestServer::Query(const char* hostVersion, bool withUtilTable)
{
    // Cleared first so a query that fails leaves no pointer from an earlier query.
    info_ = nullptr;
    return library_->metaQuery(hostVersion, &info_, withUtilTable ? host_.UtilTable() : nullptr);
}

int TestServer::Attach(PLUG_LOADTIME now)
{
    // Zeroed so no hook pointers from an earlier attach survive when the plugin fills only some
    // fields.
    metaFunctions_ = META_FUNCTIONS{};
    const int result = library_->metaAttach(now, &metaFunctions_, host_.Globals(), host_.GameTables());
    // Records whether the attach succeeded, so Unload knows whether to call Meta_Detach.
    attached_ = result != 0;
    return result;
}

int TestServer::Detach(PLUG_LOADTIME now, PL_UNLOAD_REASON reason)
{
    const int result = library_->metaDetach(now, reason);
    if (result != 0)
        attached_ = false;
    return result;
}

bool TestServer::Load(const std::string& path, PLUG_LOADTIME now, const char* hostVersion)
{
    if (!Open(path))
        return false;
    const PluginLibrary& lib = *library_;
    // All four exports are checked before any is called, because GiveFnptrs, Query and Attach call
    // them without checking.
    if (!lib.giveFnptrsToDll || !lib.metaQuery || !lib.metaAttach || !lib.metaDetach) {
        loadError_ = "a required export is missing";
        return false;
    }
    GiveFnptrs();
    if (!Query(hostVersion)) {
        loadError_ = "Meta_Query refused";
        return false;
    }
    if (!Attach(now)) {
        loadError_ = "Meta_Attach refused";
        return false;
    }
    // Both tables are optional; when one is not fetched it stays zeroed, and every hook in it
    // reports unhooked.
    if (metaFunctions_.pfnGetEntityAPI2) {
        int version = INTERFACE_VERSION;
        if (!metaFunctions_.pfnGetEntityAPI2(&dllHooks_, &version)) {
            loadError_ = "GetEntityAPI2 refused";
            return false;
        }
    }
    if (metaFunctions_.pfnGetEngineFunctions) {
        int version = ENGINE_INTERFACE_VERSION;
        if (!metaFunctions_.pfnGetEngineFunctions(&engineHooks_, &version)) {
            loadError_ = "GetEngineFunctions refused";
            return false;
        }
    }
    return true;
}

void TestServer::Unload(PLUG_LOADTIME now, PL_UNLOAD_REASON reason)
{
    if (!library_)
        return;
    // Detach runs only after a successful attach. attached_ is cleared whatever the detach
    // returns.
    if (attached_ && library_->metaDetach)
        Detach(now, reason);
    attached_ = false;
    info_ = nullptr;
    dllHooks_ = DLL_FUNCTIONS{};
    engineHooks_ = enginefuncs_t{};
    metaFunctions_ = META_FUNCTIONS{};
    // The engine drops the cvar records and command handlers before the library closes, because
    // they live in the plugin's memory.
    engine_.ForgetPlugin();
    library_.reset();
}

template <typename Call>
HookResult TestServer::RunHook(const char* name, bool hooked, Call&& call)
{
    HookResult result;
    result.hooked = hooked;
    // For an unhooked call, mres stays MRES_UNSET, so only the game runs.
    if (hooked) {
        host_.BeginHook();
        call(true, result);
        result.mres = host_.EndHook(name);
    }
    if (result.mres != MRES_SUPERCEDE) {
        result.gameCalled = true;
        // Example: the plugin returns 0 with MRES_OVERRIDE and the game returns 1; value ends as
        // 0. With MRES_IGNORED it ends as 1.
        int pluginValue = result.value;
        call(false, result);
        if (result.mres == MRES_OVERRIDE)
            result.value = pluginValue;
    }
    return result;
}

HookResult TestServer::ClientConnect(edict_t* entity, const char* name, const char* address)
{
    // One reason buffer is shared, so the game's call sees whatever the plugin wrote into it.
    char reason[kRejectReasonSize] = "";
    return RunHook("ClientConnect", dllHooks_.pfnClientConnect != nullptr, [&](bool plugin, HookResult& r) {
        const DLL_FUNCTIONS& table = plugin ? dllHooks_ : host_.Game();
        r.value = table.pfnClientConnect(entity, name, address, reason);
    });
}

HookResult TestServer::ClientCommand(edict_t* entity, const std::string& line)
{
    // The words are set before the hook runs, so both the plugin's and the game's argument queries
    // see this command.
    engine_.SetCurrentCommand(line);
    return RunClientCommand(entity);
}

HookResult TestServer::ClientCommand(edict_t* entity, std::vector<std::string> words, std::string args)
{
    engine_.SetCurrentCommand(std::move(words), std::move(args));
    return RunClientCommand(entity);
}

HookResult TestServer::RunClientCommand(edict_t* entity)
{
    return RunHook("ClientCommand", dllHooks_.pfnClientCommand != nullptr, [&](bool plugin, HookResult&) {
        (plugin ? dllHooks_ : host_.Game()).pfnClientCommand(entity);
    });
}

HookResult TestServer::ClientUserInfoChanged(edict_t* entity)
{
    // The buffer is fetched once through the engine table, and the plugin and the game get the
    // same pointer.
    char* info = engine_.Table()->pfnGetInfoKeyBuffer(entity);
    return RunHook("ClientUserInfoChanged", dllHooks_.pfnClientUserInfoChanged != nullptr,
                   [&](bool plugin, HookResult&) {
                       (plugin ? dllHooks_ : host_.Game()).pfnClientUserInfoChanged(entity, info);
                   });
}

HookResult TestServer::ClientDisconnect(edict_t* entity)
{
    return RunHook("ClientDisconnect", dllHooks_.pfnClientDisconnect != nullptr, [&](bool plugin, HookResult&) {
        (plugin ? dllHooks_ : host_.Game()).pfnClientDisconnect(entity);
    });
}

HookResult TestServer::ClientPutInServer(edict_t* entity)
{
    return RunHook("ClientPutInServer", dllHooks_.pfnClientPutInServer != nullptr, [&](bool plugin, HookResult&) {
        (plugin ? dllHooks_ : host_.Game()).pfnClientPutInServer(entity);
    });
}

HookResult TestServer::PlayerPreThink(edict_t* entity)
{
    return RunHook("PlayerPreThink", dllHooks_.pfnPlayerPreThink != nullptr, [&](bool plugin, HookResult&) {
        (plugin ? dllHooks_ : host_.Game()).pfnPlayerPreThink(entity);
    });
}

HookResult TestServer::StartFrame()
{
    return RunHook("StartFrame", dllHooks_.pfnStartFrame != nullptr, [&](bool plugin, HookResult&) {
        (plugin ? dllHooks_ : host_.Game()).pfnStartFrame();
    });
}

HookResult TestServer::Spawn(edict_t* entity)
{
    return RunHook("Spawn", dllHooks_.pfnSpawn != nullptr, [&](bool plugin, HookResult& r) {
        r.value = (plugin ? dllHooks_ : host_.Game()).pfnSpawn(entity);
    });
}

HookResult TestServer::ConnectPlayer(int slot, const std::string& name, int team, bool bot)
{
    // The later hooks run even when ClientConnect refused, and their results are dropped.
    edict_t* entity = engine_.AddPlayer(slot, name, team, bot);
    HookResult result = ClientConnect(entity, name.c_str());
    ClientUserInfoChanged(entity);
    ClientPutInServer(entity);
    return result;
}

void TestServer::DisconnectPlayer(int slot)
{
    // The hook runs while the slot is still in use, so the plugin still sees the player.
    ClientDisconnect(Entity(slot));
    engine_.RemovePlayer(slot);
}

void TestServer::RunFrame(float seconds)
{
    // Time advances first, so StartFrame and the pre-think hooks read the new time.
    engine_.SetTime(engine_.Time() + seconds);
    StartFrame();
    for (int slot = 1; slot <= kMaxPlayers; ++slot) {
        if (engine_.PlayerAt(slot).inUse)
            PlayerPreThink(Entity(slot));
    }
    for (int slot = 1; slot <= kMaxPlayers; ++slot) {
        Player& player = engine_.PlayerAt(slot);
        if (!player.inUse || !player.client)
            continue;
        // Commands that clients sent back run only after every pre-think hook has run.
        for (const std::string& line : player.client->TakeCommandsForServer())
            ClientCommand(slot, line);
    }
    // Server commands queued by any hook in this frame run last, in one batch.
    engine_.ExecuteQueuedServerCommands();
}

}  // namespace testhost
