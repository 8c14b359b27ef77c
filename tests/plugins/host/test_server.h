// A game server with one plugin: the engine, the plugin host and the players
// together, driving the plugin the way the real host does. Build one per test;
// it becomes the current engine and host for the calls the plugin makes.
//
//   testhost::TestServer server;
//   server.engine().SetGameDir(folder);
//   ASSERT_TRUE(server.Load(PLUGIN_PATH)) << server.LoadError();
//   server.ConnectPlayer(1, "Alice", 1);
//   HookResult r = server.ClientCommand(1, "say \"hello\"");
#pragma once

#include "meta_host.h"
#include "plugin_library.h"
#include "test_engine.h"

#include <memory>
#include <optional>
#include <string>

namespace testhost {

// What happened to one hook call: the result the plugin reported (or
// MRES_UNSET when the plugin has no such hook), whether the game's own
// function then ran, and the value the host passes on.
struct HookResult {
    bool hooked = false;
    META_RES mres = MRES_UNSET;
    bool gameCalled = false;
    int value = 0;
};

class TestServer {
public:
    TestServer();
    ~TestServer();
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    TestEngine& engine() { return engine_; }
    MetaHost& host() { return host_; }

    // --- loading, all at once ----------------------------------------------
    // Opens the library and runs GiveFnptrsToDll, Meta_Query (hostVersion),
    // Meta_Attach (now), GetEntityAPI2 and GetEngineFunctions through the
    // plugin's META_FUNCTIONS. False, with LoadError() saying why, when a
    // step fails.
    bool Load(const std::string& path, PLUG_LOADTIME now = PT_STARTUP, const char* hostVersion = "5:9");
    const std::string& LoadError() const { return loadError_; }
    // Meta_Detach (when attached), dlclose, and the engine forgets the
    // plugin's cvars and commands.
    void Unload(PLUG_LOADTIME now = PT_ANYTIME, PL_UNLOAD_REASON reason = PNL_CMD_FORCED);

    // --- loading, step by step -------------------------------------------------
    bool Open(const std::string& path);
    PluginLibrary& library() { return *library_; }
    void GiveFnptrs();
    int Query(const char* hostVersion = "5:9", bool withUtilTable = true);
    int Attach(PLUG_LOADTIME now = PT_STARTUP);
    int Detach(PLUG_LOADTIME now, PL_UNLOAD_REASON reason);

    plugin_info_t* info() const { return info_; }
    META_FUNCTIONS& metaFunctions() { return metaFunctions_; }
    DLL_FUNCTIONS& dllHooks() { return dllHooks_; }          // from GetEntityAPI2
    enginefuncs_t& engineHooks() { return engineHooks_; }    // from GetEngineFunctions

    // --- players and hooks -----------------------------------------------------
    // Puts a player into the slot and runs ClientConnect, ClientUserInfoChanged
    // and ClientPutInServer as the engine does; returns ClientConnect's result.
    HookResult ConnectPlayer(int slot, const std::string& name, int team = 0, bool bot = false);
    void DisconnectPlayer(int slot);
    edict_t* Entity(int slot) { return engine_.Edict(slot); }

    HookResult ClientConnect(edict_t* entity, const char* name = "player", const char* address = "127.0.0.1");
    HookResult ClientCommand(edict_t* entity, const std::string& line);
    HookResult ClientCommand(int slot, const std::string& line) { return ClientCommand(Entity(slot), line); }
    // A client command with its words and argument text given as they are,
    // for texts no console line would produce.
    HookResult ClientCommand(edict_t* entity, std::vector<std::string> words, std::string args);
    HookResult ClientUserInfoChanged(edict_t* entity);
    HookResult ClientDisconnect(edict_t* entity);
    HookResult ClientPutInServer(edict_t* entity);
    HookResult PlayerPreThink(edict_t* entity);
    HookResult StartFrame();
    HookResult Spawn(edict_t* entity);
    // A new map: the world entity spawns.
    HookResult SpawnWorld() { return Spawn(engine_.Edict(0)); }

    // One server frame: time advances, StartFrame, the pre-think of every
    // player in use, the commands the clients sent back since the last frame,
    // then the queued server commands.
    void RunFrame(float seconds = 0.1f);

private:
    HookResult RunClientCommand(edict_t* entity);
    template <typename Call>
    HookResult RunHook(const char* name, bool hooked, Call&& call);

    TestEngine engine_;
    MetaHost host_;
    std::unique_ptr<PluginLibrary> library_;
    std::string loadError_;
    bool attached_ = false;
    plugin_info_t* info_ = nullptr;
    META_FUNCTIONS metaFunctions_{};
    DLL_FUNCTIONS dllHooks_{};
    enginefuncs_t engineHooks_{};
};

}  // namespace testhost
