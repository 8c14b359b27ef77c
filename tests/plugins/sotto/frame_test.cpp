// The plugin's frame: exports, info record, attach and detach, hook tables,
// the cvar and the info line at connection.
#include "sotto_server.h"

#include <cstring>

namespace sotto_test {
namespace {

using testhost::LogKind;

// Scans the table byte by byte, so any non-null slot or stray nonzero byte fails the check;
// callers first null the slots they expect to be set, so only unexpected entries remain, and a
// size of zero returns true.
bool AllSlotsEmpty(const void* table, std::size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(table);
    for (std::size_t i = 0; i < size; ++i) {
        if (bytes[i] != 0)
            return false;
    }
    return true;
}

// Adds Queried, which stops before Meta_Attach so that tests can call attach themselves, with
// chosen arguments and load times.
class SottoFrameTest : public SottoServer {
protected:
    // Opened, engine table given, queried: ready for Meta_Attach.
    void Queried()
    {
        // The host's load error is streamed into the failure, so a library that fails to open says
        // why.
        ASSERT_TRUE(server.Open(SOTTO_PLUGIN_PATH)) << server.LoadError();
        server.GiveFnptrs();
        // Query is called without a version here, so the host's default is used; QueryVersionTest
        // covers the other versions.
        ASSERT_EQ(server.Query(), TRUE);
    }
};

TEST_F(SottoFrameTest, InfoRecord)
{
    // The info record is read after Query alone, so it must be available before any attach.
    Queried();
    const plugin_info_t* info = server.info();
    ASSERT_NE(info, nullptr);
    EXPECT_STREQ(info->ifvers, "5:9");
    EXPECT_STREQ(info->name, "Sotto");
    EXPECT_STREQ(info->version, "1.0");
    EXPECT_STREQ(info->logtag, "ST");
    // EXPECT_STREQ does not treat a null pointer as equal to "", so these three fields must be
    // real empty strings.
    EXPECT_STREQ(info->date, "");
    EXPECT_STREQ(info->author, "");
    EXPECT_STREQ(info->url, "");
    // The plugin may be loaded at any time but unloaded only at PT_ANYPAUSE.
    EXPECT_EQ(info->loadable, PT_ANYTIME);
    EXPECT_EQ(info->unloadable, PT_ANYPAUSE);
}

class QueryVersionTest : public SottoFrameTest, public ::testing::WithParamInterface<const char*> {};

// Query must return TRUE and fill the info record for every version string in the list, and it
// must write nothing to the host log or the engine alerts.
TEST_P(QueryVersionTest, AnyHostVersionIsAcceptedSilently)
{
    ASSERT_TRUE(server.Open(SOTTO_PLUGIN_PATH));
    server.GiveFnptrs();
    EXPECT_EQ(server.Query(GetParam()), TRUE);
    EXPECT_NE(server.info(), nullptr);
    EXPECT_TRUE(server.host().Log().empty());
    EXPECT_TRUE(engine.Alerts().empty());
}

// The list holds older, newer and zero-padded versions, an empty string and text that is not a
// version, so version parsing never decides the answer.
INSTANTIATE_TEST_SUITE_P(Versions, QueryVersionTest,
                         ::testing::Values("5:9", "5:8", "5:13", "4:0", "6:0", "5:08", "", "garbage"));

TEST_F(SottoFrameTest, AttachesAtEveryLoadTime)
{
    // PT_NEVER is included as well; each pass unloads first, even before anything is open, so
    // every attach runs on a freshly opened library.
    for (PLUG_LOADTIME now : {PT_NEVER, PT_STARTUP, PT_CHANGELEVEL, PT_ANYTIME, PT_ANYPAUSE}) {
        server.Unload();
        Queried();
        EXPECT_EQ(server.Attach(now), TRUE) << now;
        // The slots must hold exactly the library's exported getters, compared by address.
        EXPECT_EQ(server.metaFunctions().pfnGetEntityAPI2, server.library().getEntityApi2);
        EXPECT_EQ(server.metaFunctions().pfnGetEngineFunctions, server.library().getEngineFunctions);
    }
}

TEST_F(SottoFrameTest, MetaFunctionsOfferOnlyTheTwoGetters)
{
    Queried();
    ASSERT_EQ(server.Attach(PT_ANYTIME), TRUE);
    // The table is copied and its two known getters are nulled, so any other slot the plugin set
    // makes AllSlotsEmpty fail.
    META_FUNCTIONS rest = server.metaFunctions();
    rest.pfnGetEntityAPI2 = nullptr;
    rest.pfnGetEngineFunctions = nullptr;
    EXPECT_TRUE(AllSlotsEmpty(&rest, sizeof rest));
    EXPECT_TRUE(server.host().Log().empty());
}

TEST_F(SottoFrameTest, AttachRegistersTheCvarEachTime)
{
    Queried();
    ASSERT_EQ(server.Attach(), TRUE);
    // Two attaches, at the default load time and then at PT_ANYTIME, must give two registrations
    // with identical name, default and flags.
    ASSERT_EQ(server.Attach(PT_ANYTIME), TRUE);
    const auto& registrations = engine.CvarRegistrations();
    ASSERT_EQ(registrations.size(), 2u);
    for (const testhost::RegisteredCvar& cvar : registrations) {
        EXPECT_EQ(cvar.name, "st_showinfo");
        EXPECT_EQ(cvar.defaultText, "1");
        EXPECT_EQ(cvar.flags, FCVAR_ARCHIVE | FCVAR_EXTDLL);
    }
    // The engine's copy of the cvar holds 1.0, parsed from the default text "1".
    ASSERT_NE(engine.FindCvar("st_showinfo"), nullptr);
    EXPECT_EQ(engine.FindCvar("st_showinfo")->value, 1.0f);
}

TEST_F(SottoFrameTest, AttachWithoutGlobalsReportsOnlyThat)
{
    Queried();
    META_FUNCTIONS table{};
    // The first call passes nothing and the second passes a table but no globals; both are refused
    // with the same globals message, so the globals are checked before the function table.
    EXPECT_EQ(server.library().metaAttach(PT_ANYTIME, nullptr, nullptr, nullptr), FALSE);
    EXPECT_EQ(server.library().metaAttach(PT_ANYTIME, &table, nullptr, server.host().GameTables()), FALSE);
    ASSERT_EQ(server.host().Log().size(), 2u);
    for (const testhost::MetaLogLine& line : server.host().Log()) {
        EXPECT_EQ(line.kind, LogKind::Error);
        // Each line is logged through the host as this plugin, matched by its info record pointer.
        EXPECT_EQ(line.plugin, server.info());
        EXPECT_EQ(line.text, "Meta_Attach called with null pMGlobals");
    }
    // The refused attach leaves the caller's table zeroed and registers no cvar, so the plugin
    // stops before doing any of that work.
    EXPECT_TRUE(AllSlotsEmpty(&table, sizeof table));
    EXPECT_TRUE(engine.CvarRegistrations().empty());
}

TEST_F(SottoFrameTest, AttachWithoutFunctionTableKeepsTheGlobals)
{
    Queried();
    meta_globals_t globals{};
    // The globals are given but the table is not: attach fails on the table, yet the hook below
    // still reports into these globals, so they are kept before the table is checked.
    EXPECT_EQ(server.library().metaAttach(PT_ANYTIME, nullptr, &globals, server.host().GameTables()), FALSE);
    EXPECT_EQ(server.host().LogTexts(LogKind::Error),
              std::vector<std::string>{"Meta_Attach called with null pFunctionTable"});
    EXPECT_EQ(server.host().Log().at(0).plugin, server.info());
    EXPECT_TRUE(engine.CvarRegistrations().empty());

    // The hooks already report into the globals that were given.
    DLL_FUNCTIONS hooks{};
    int version = INTERFACE_VERSION;
    ASSERT_EQ(server.library().getEntityApi2(&hooks, &version), TRUE);
    // A client command with no entity is ignored, and the result lands in the globals that the
    // failed attach received.
    hooks.pfnClientCommand(nullptr);
    EXPECT_EQ(globals.mres, MRES_IGNORED);
}

TEST_F(SottoFrameTest, DetachAlwaysAgreesAndChangesNothing)
{
    // Load runs every host step; then each of the four load times is paired with each of the four
    // unload reasons, 16 detach calls in all.
    Load();
    for (PLUG_LOADTIME now : {PT_STARTUP, PT_CHANGELEVEL, PT_ANYTIME, PT_ANYPAUSE}) {
        for (PL_UNLOAD_REASON reason : {PNL_NULL, PNL_COMMAND, PNL_CMD_FORCED, PNL_RELOAD})
            EXPECT_EQ(server.library().metaDetach(now, reason), TRUE);
    }
    EXPECT_TRUE(server.host().Log().empty());
    // Still working after the detach calls.
    engine.AddPlayer(1, "Alice", 1);
    // After the detach calls, /st must still be answered and superseded, so detaching changed no
    // state.
    EXPECT_EQ(Say(1, "/st").mres, MRES_SUPERCEDE);
}

// One getter export: its name selects the call, ours is the version the plugin writes back, and
// the two texts are the expected log lines.
struct GetterCase {
    const char* getter;
    int ours;
    const char* nullText;
    const char* mismatch;  // with the requested version 1 below ours
};

class GetterTest : public SottoFrameTest, public ::testing::WithParamInterface<GetterCase> {
protected:
    // Any name other than "GetEntityAPI2" is routed to GetEngineFunctions.
    int Call(void* table, int* version)
    {
        if (std::strcmp(GetParam().getter, "GetEntityAPI2") == 0)
            return server.library().getEntityApi2(static_cast<DLL_FUNCTIONS*>(table), version);
        return server.library().getEngineFunctions(static_cast<enginefuncs_t*>(table), version);
    }
    // Each alert is also checked to be at at_logged level; a nonfatal check keeps the collection
    // going, so every line is still returned.
    std::vector<std::string> LogLines()
    {
        std::vector<std::string> lines;
        for (const testhost::AlertLine& alert : engine.Alerts()) {
            EXPECT_EQ(alert.level, at_logged);
            lines.push_back(alert.text);
        }
        return lines;
    }
};

TEST_P(GetterTest, VersionMismatchThenMatch)
{
    const GetterCase& c = GetParam();
    Queried();
    ASSERT_EQ(server.Attach(), TRUE);

    // The buffer fits either table and is filled with 0xAB, so a copy would show in its first
    // byte. For GetEntityAPI2 the requested version is 139: the plugin writes 140 back, logs
    // "requested=139 ours=140" and returns FALSE.
    alignas(enginefuncs_t) unsigned char table[sizeof(enginefuncs_t) + sizeof(DLL_FUNCTIONS)];
    std::memset(table, 0xAB, sizeof table);
    int version = c.ours - 1;
    EXPECT_EQ(Call(table, &version), FALSE);
    EXPECT_EQ(version, c.ours);
    EXPECT_EQ(LogLines(), std::vector<std::string>{c.mismatch});
    EXPECT_EQ(table[0], 0xAB);  // nothing copied

    engine.Alerts().clear();
    // The version now holds the plugin's own value from the first call, so the same call succeeds
    // without logging.
    EXPECT_EQ(Call(table, &version), TRUE);
    EXPECT_EQ(version, c.ours);
    EXPECT_TRUE(LogLines().empty());
}

TEST_P(GetterTest, MissingTableIsLogged)
{
    const GetterCase& c = GetParam();
    Queried();
    ASSERT_EQ(server.Attach(), TRUE);
    int version = c.ours;
    // A null table is refused with a log line, and the version is left unchanged.
    EXPECT_EQ(Call(nullptr, &version), FALSE);
    EXPECT_EQ(LogLines(), std::vector<std::string>{c.nullText});
    EXPECT_EQ(version, c.ours);
}

INSTANTIATE_TEST_SUITE_P(
    Getters, GetterTest,
    ::testing::Values(
        GetterCase{"GetEntityAPI2", 140, "GetEntityAPI2 called with null pFunctionTable",
                   "GetEntityAPI2 version mismatch; requested=139 ours=140"},
        GetterCase{"GetEngineFunctions", 138, "GetEngineFunctions called with null pengfuncsFromEngine",
                   "GetEngineFunctions version mismatch; requested=137 ours=138"}),
    [](const ::testing::TestParamInfo<GetterCase>& param) { return std::string(param.param.getter); });

TEST_F(SottoFrameTest, HookTablesHoldOnlyTheTwoHooks)
{
    Load();
    // After a full load, the engine hook table is entirely empty and the DLL table holds only
    // connect and command.
    EXPECT_TRUE(AllSlotsEmpty(&server.engineHooks(), sizeof(enginefuncs_t)));
    DLL_FUNCTIONS rest = server.dllHooks();
    EXPECT_NE(rest.pfnClientConnect, nullptr);
    EXPECT_NE(rest.pfnClientCommand, nullptr);
    rest.pfnClientConnect = nullptr;
    rest.pfnClientCommand = nullptr;
    EXPECT_TRUE(AllSlotsEmpty(&rest, sizeof rest));
}

TEST_F(SottoFrameTest, UnknownVersionOfTheEngineHookTableLogsTheRequest)
{
    Load();
    enginefuncs_t table{};
    int version = 1000;
    // The getter is called through the meta function table, as the host would call it; an unknown
    // version 1000 is rewritten to 138 and logged with the requested number.
    EXPECT_EQ(server.metaFunctions().pfnGetEngineFunctions(&table, &version), FALSE);
    EXPECT_EQ(version, 138);
    ASSERT_EQ(engine.Alerts().size(), 1u);
    EXPECT_EQ(engine.Alerts()[0].text, "GetEngineFunctions version mismatch; requested=1000 ours=138");
}

// The info line at connection.
TEST_F(SottoFrameTest, ConnectingPlayerGetsTheInfoLine)
{
    Load(PT_ANYTIME);
    // Slot 5 connects after a load at PT_ANYTIME. The plugin reports HANDLED, the game is still
    // called, and the game's TRUE return is passed through.
    const testhost::HookResult r = server.ConnectPlayer(5, "Alice", 1);
    EXPECT_EQ(r.mres, MRES_HANDLED);
    EXPECT_TRUE(r.gameCalled);
    EXPECT_EQ(r.value, TRUE);  // the game's answer stands
    const auto& prints = engine.PlayerAt(5).prints;
    ASSERT_EQ(prints.size(), 1u);
    EXPECT_EQ(prints[0].destination, print_chat);
    EXPECT_EQ(prints[0].text, "[ST] Sotto plugin info: say /st for help.\n");
    // The info line goes out as a client print to chat, never as a TextMsg user message.
    EXPECT_EQ(MessageCount(), 0);
}

TEST_F(SottoFrameTest, NoInfoLineWhileShowInfoIsZero)
{
    Load();
    // With st_showinfo at 0 the hook reports IGNORED and prints nothing.
    engine.RunServerConsole("st_showinfo 0");
    const testhost::HookResult r = server.ConnectPlayer(2, "Alice", 1);
    EXPECT_EQ(r.mres, MRES_IGNORED);
    EXPECT_TRUE(r.gameCalled);
    EXPECT_TRUE(engine.PlayerAt(2).prints.empty());

    // 0.5 counts as on: the cvar is tested for being nonzero, not for its integer part.
    engine.RunServerConsole("st_showinfo 0.5");
    EXPECT_EQ(server.ConnectPlayer(3, "Bob", 1).mres, MRES_HANDLED);
}

TEST_F(SottoFrameTest, WorldOrMissingEntityGetsNoInfoLine)
{
    Load();
    // Both a null entity and edict 0 are ignored without a print.
    EXPECT_EQ(server.ClientConnect(nullptr).mres, MRES_IGNORED);
    EXPECT_EQ(server.ClientConnect(engine.Edict(0)).mres, MRES_IGNORED);
}

}  // namespace
}  // namespace sotto_test
