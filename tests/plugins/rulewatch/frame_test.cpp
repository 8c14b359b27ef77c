// The plugin frame: info record, version negotiation, attach, detach, the
// hook table and the plugin start.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "test_server.h"

namespace {

using testhost::LogKind;
using Texts = std::vector<std::string>;

// Open loads the library, then hands it the engine function table. Each test then drives the meta
// calls itself.
class FrameTest : public ::testing::Test {
protected:
    void Open()
    {
        ASSERT_TRUE(server.Open(RULEWATCH_PATH)) << server.library().Error();
        server.GiveFnptrs();
    }
    // Log returns the texts the host recorded for one kind of log line.
    Texts Log(LogKind kind) { return server.host().LogTexts(kind); }

    testhost::TestServer server;
    // The reference binds to the server's engine, so it must be declared after server.
    testhost::TestEngine& engine = server.engine();
};

TEST_F(FrameTest, GiveFnptrsAlwaysWritesItsLogLine)
{
    Open();
    // The GiveFnptrs line is logged even though developer is not set.
    ASSERT_EQ(engine.Alerts().size(), 1u);
    EXPECT_EQ(engine.Alerts()[0].level, at_logged);
    EXPECT_EQ(engine.Alerts()[0].text, "[dovodevidi] dev: called: GiveFnptrsToDll\n");
}

TEST_F(FrameTest, InfoRecord)
{
    Open();
    ASSERT_EQ(server.Query("5:8"), TRUE);
    const plugin_info_t* info = server.info();
    ASSERT_NE(info, nullptr);
    EXPECT_STREQ(info->ifvers, "5:8");
    EXPECT_STREQ(info->name, "dovodevidi");
    EXPECT_STREQ(info->version, "2.00");
    EXPECT_STREQ(info->date, "2002/07/17");
    EXPECT_STREQ(info->logtag, "dovodevidi");
    // The plugin may be loaded and unloaded at a level change.
    EXPECT_EQ(info->loadable, PT_CHANGELEVEL);
    EXPECT_EQ(info->unloadable, PT_CHANGELEVEL);
}

// Each case pairs the version the host reports with the expected answer, the log messages and the
// errors.
struct VersionCase {
    const char* host;
    int answer;
    Texts messages;  // after the mismatch warning, when there is one
    Texts errors;
};

void PrintTo(const VersionCase& c, std::ostream* out)
{
    *out << '"' << c.host << '"';
}

class VersionTest : public FrameTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(VersionTest, Negotiates)
{
    const VersionCase& c = GetParam();
    Open();
    EXPECT_EQ(server.Query(c.host), c.answer);
    // The host has the record even when it is refused.
    EXPECT_NE(server.info(), nullptr);
    Texts messages = c.messages;
    // Any host text other than exactly "5:8" first logs the mismatch warning. This includes
    // "5:08", which parses to the same numbers.
    if (std::string(c.host) != "5:8")
        messages.insert(messages.begin(), "WARNING: meta-interface version mismatch; requested=" +
                                              std::string(c.host) + " ours=5:8");
    EXPECT_EQ(Log(LogKind::Message), messages);
    EXPECT_EQ(Log(LogKind::Error), c.errors);
}

const char* const kTooOld = "metamod version is too old for this plugin; update metamod";

// A newer minor version is accepted with a warning. Older minor or major versions are refused as
// too old, and a newer major version is refused as incompatible. "5:08" is accepted but logs an
// error, since its numbers equal ours while the text differs. Text without a usable major:minor
// pair is refused as too old.
INSTANTIATE_TEST_SUITE_P(
    Versions, VersionTest,
    ::testing::Values(
        VersionCase{"5:8", TRUE, {}, {}},
        VersionCase{"5:9",
                    TRUE,
                    {"WARNING: metamod version is newer than expected; consider finding a newer version of this "
                     "plugin"},
                    {}},
        VersionCase{"5:7", FALSE, {}, {kTooOld}},
        VersionCase{"4:9", FALSE, {}, {kTooOld}},
        VersionCase{"6:0",
                    FALSE,
                    {},
                    {"metamod version is incompatible with this plugin; please find a newer version of this "
                     "plugin"}},
        VersionCase{"5:08",
                    TRUE,
                    {},
                    {"unexpected version comparison; metavers=5:08, mmajor=5, mminor=8; plugvers=5:8, pmajor=5, "
                     "pminor=8"}},
        VersionCase{"abc", FALSE, {}, {kTooOld}},
        VersionCase{"5", FALSE, {}, {kTooOld}}));

TEST_F(FrameTest, DeveloperTraceOfMetaQuery)
{
    // Each value gets a fresh server, so the first run's alerts do not carry over.
    for (const char* developer : {"0.5", "1"}) {
        testhost::TestServer fresh;
        fresh.engine().SetCvar("developer", developer);
        ASSERT_TRUE(fresh.Open(RULEWATCH_PATH));
        fresh.GiveFnptrs();
        fresh.Query("5:8");
        const auto& alerts = fresh.engine().Alerts();
        if (std::string(developer) == "0.5") {
            EXPECT_EQ(alerts.size(), 1u) << "0.5 counts as 0";
        } else {
            ASSERT_EQ(alerts.size(), 2u);
            EXPECT_EQ(alerts[1].text, "[dovodevidi] dev: called: Meta_Query; version=5:8, ours=5:8\n");
        }
    }
}

TEST_F(FrameTest, LogLinesAreCutTo1023Characters)
{
    engine.SetCvar("developer", "1");
    Open();
    const std::string longVersion(3000, '9');
    // The version is 3000 characters long. The trace line is cut to 1023 characters, which also
    // drops its newline.
    server.Query(longVersion.c_str());
    const std::string expected =
        std::string("[dovodevidi] dev: called: Meta_Query; version=") + longVersion;
    ASSERT_EQ(engine.Alerts().size(), 2u);
    EXPECT_EQ(engine.Alerts()[1].text, expected.substr(0, 1023));
}

TEST_F(FrameTest, QueryWithoutUtilityTableIsRefused)
{
    Open();
    // Passing false leaves out the utility table, which the plugin refuses.
    EXPECT_EQ(server.Query("5:8", false), FALSE);
    EXPECT_EQ(engine.Alerts().back().text, "[dovodevidi] ERROR: Meta_Query called with null pMetaUtilFuncs\n");
}

TEST_F(FrameTest, AttachRefusals)
{
    Open();
    server.Query("5:8");
    // metaAttach is called directly so that null pointers can be passed in.
    auto attach = server.library().metaAttach;
    META_FUNCTIONS table{};
    meta_globals_t globals{};
    // Each call is refused with its own error, and none of them registers cvars or commands.
    EXPECT_EQ(attach(PT_ANYTIME, &table, &globals, nullptr), FALSE);
    EXPECT_EQ(attach(PT_CHANGELEVEL, &table, nullptr, nullptr), FALSE);
    EXPECT_EQ(attach(PT_CHANGELEVEL, nullptr, &globals, nullptr), FALSE);
    EXPECT_EQ(Log(LogKind::Error), (Texts{"Can't load plugin right now", "Meta_Attach called with null pMGlobals",
                                          "Meta_Attach called with null pFunctionTable"}));
    EXPECT_TRUE(engine.CvarRegistrations().empty()) << "no refusal starts the plugin";
    EXPECT_TRUE(engine.ServerCommandNames().empty());
}

TEST_F(FrameTest, AttachOffersOnlyTheGameHookGetter)
{
    Open();
    server.Query("5:8");
    // Attach at startup is accepted too.
    ASSERT_EQ(server.Attach(PT_STARTUP), TRUE);
    const META_FUNCTIONS& table = server.metaFunctions();
    EXPECT_NE(table.pfnGetEntityAPI2, nullptr);
    EXPECT_EQ(table.pfnGetEntityAPI, nullptr);
    EXPECT_EQ(table.pfnGetEntityAPI_Post, nullptr);
    EXPECT_EQ(table.pfnGetEntityAPI2_Post, nullptr);
    EXPECT_EQ(table.pfnGetNewDLLFunctions, nullptr);
    EXPECT_EQ(table.pfnGetNewDLLFunctions_Post, nullptr);
    EXPECT_EQ(table.pfnGetEngineFunctions, nullptr);
    EXPECT_EQ(table.pfnGetEngineFunctions_Post, nullptr);
}

TEST_F(FrameTest, PluginStartRegistersCvarsAndCommands)
{
    Open();
    server.Query("5:8");
    ASSERT_EQ(server.Attach(PT_CHANGELEVEL), TRUE);
    const Texts messages = Log(LogKind::Message);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], "dovodevidi 2.00, 2002/07/17");
    // "compiled: Jul 20 2002, 13:45:43"
    EXPECT_THAT(messages[1], ::testing::MatchesRegex("compiled: [A-Z][a-z][a-z] [ 0-9][0-9] [0-9]+, "
                                                     "[0-9][0-9]:[0-9][0-9]:[0-9][0-9]"));

    const auto& cvars = engine.CvarRegistrations();
    // Five cvars are registered, in the order checked below.
    ASSERT_EQ(cvars.size(), 5u);
    const std::vector<testhost::RegisteredCvar> expected{
        {"dovodevidi_cfgversion", "none", 0},
        {"dovodevidi_version", "2.00", FCVAR_SERVER | FCVAR_SPONLY | FCVAR_UNLOGGED},
        {"dovodevidi_frequency", "0.5", 0},
        {"dovodevidi_loadcfg", "1", 0},
        {"dovodevidi_logfile", "dovodevidi.log", 0}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(cvars[i].name, expected[i].name);
        EXPECT_EQ(cvars[i].defaultText, expected[i].defaultText);
        EXPECT_EQ(cvars[i].flags, expected[i].flags);
    }
    // The combined flag bits are pinned to 0x144.
    EXPECT_EQ(expected[1].flags, 0x144);
    // Seven commands are registered, in this order.
    EXPECT_EQ(engine.ServerCommandNames(),
              (Texts{"dovodevidi", "dovodevidi_msg", "dovodevidi_load", "dovodevidi_check", "dovodevidi_action",
                     "dovodevidi_debug", "dovodevidi_success"}));

    // Checks start switched on: mode 1.
    engine.ServerConsole().clear();
    engine.RunServerConsole("dovodevidi");
    EXPECT_NE(engine.ServerConsole().find("dovodevidi enabled:\ncvar checking\n"), std::string::npos);
}

TEST_F(FrameTest, GameHookTable)
{
    Open();
    server.Query("5:8");
    ASSERT_EQ(server.Attach(PT_CHANGELEVEL), TRUE);
    DLL_FUNCTIONS table{};
    // 140 is the interface version the plugin accepts.
    int version = 140;
    ASSERT_EQ(server.metaFunctions().pfnGetEntityAPI2(&table, &version), TRUE);
    EXPECT_EQ(Log(LogKind::Developer), (Texts{"called: GetEntityAPI2; version=140"}));

    using Slot = void (*)();
    // The table is read as an array of function pointers with kDllFunctionsSlots entries.
    const auto* slots = reinterpret_cast<const Slot*>(&table);
    const std::vector<std::size_t> filled{
        offsetof(DLL_FUNCTIONS, pfnSpawn),
        offsetof(DLL_FUNCTIONS, pfnClientConnect),
        offsetof(DLL_FUNCTIONS, pfnClientDisconnect),
        offsetof(DLL_FUNCTIONS, pfnClientCommand),
        offsetof(DLL_FUNCTIONS, pfnClientUserInfoChanged),
        offsetof(DLL_FUNCTIONS, pfnPlayerPreThink),
        offsetof(DLL_FUNCTIONS, pfnStartFrame)};
    for (std::size_t i = 0; i < kDllFunctionsSlots; ++i) {
        // A slot should be set exactly when its byte offset is one of the seven hook offsets.
        const bool expected =
            std::find(filled.begin(), filled.end(), i * sizeof(Slot)) != filled.end();
        EXPECT_EQ(slots[i] != nullptr, expected) << "slot " << i;
    }
}

TEST_F(FrameTest, GameHookTableVersionMismatch)
{
    Open();
    server.Query("5:8");
    server.Attach(PT_CHANGELEVEL);
    DLL_FUNCTIONS table{};
    int version = 139;
    EXPECT_EQ(server.metaFunctions().pfnGetEntityAPI2(&table, &version), FALSE);
    // On a mismatch the plugin writes its own version 140 back and fills no slot.
    EXPECT_EQ(version, 140);
    EXPECT_EQ(table.pfnSpawn, nullptr);
    EXPECT_EQ(server.metaFunctions().pfnGetEntityAPI2(nullptr, &version), FALSE);
    EXPECT_EQ(Log(LogKind::Error), (Texts{"GetEntityAPI2 version mismatch; requested=139 ours=140",
                                          "GetEntityAPI2 called with null pFunctionTable"}));
}

TEST_F(FrameTest, Detach)
{
    Open();
    server.Query("5:8");
    server.Attach(PT_CHANGELEVEL);
    auto detach = server.library().metaDetach;
    // Unload is refused at PT_ANYPAUSE for a plain command and at PT_ANYTIME when the ini entry
    // was deleted. It is allowed when forced, and at a level change or at startup.
    EXPECT_EQ(detach(PT_ANYPAUSE, PNL_COMMAND), FALSE);
    EXPECT_EQ(detach(PT_ANYTIME, PNL_INI_DELETED), FALSE);
    EXPECT_EQ(Log(LogKind::Error), (Texts{"Can't unload plugin right now", "Can't unload plugin right now"}));
    EXPECT_EQ(detach(PT_ANYPAUSE, PNL_CMD_FORCED), TRUE);
    EXPECT_EQ(detach(PT_CHANGELEVEL, PNL_COMMAND), TRUE);
    EXPECT_EQ(detach(PT_STARTUP, PNL_COMMAND), TRUE);
}

// Unloading tears the static state down: the sanitizer build's leak check
// finds any rule, message, text or trap left behind. A reload starts afresh.
TEST_F(FrameTest, UnloadAndReloadStartAfresh)
{
    // Load opens the library, queries and attaches in one step.
    ASSERT_TRUE(server.Load(RULEWATCH_PATH, PT_CHANGELEVEL, "5:8")) << server.LoadError();
    engine.RunServerConsole("dovodevidi_check cl_a 1; dovodevidi_check cl_b 2; dovodevidi_msg hi; "
                            "dovodevidi_action act; dovodevidi_success ok");
    server.ConnectPlayer(1, "Alice");
    // Thirty frames of 0.1 s make 3 s, enough for the plants at 2.0 s and 2.5 s.
    for (int frame = 0; frame < 30; ++frame)
        server.RunFrame(0.1f);  // both traps planted
    ASSERT_EQ(engine.PlayerAt(1).consoleTexts.size(), 2u);
    server.Unload(PT_CHANGELEVEL, PNL_COMMAND);

    ASSERT_TRUE(server.Load(RULEWATCH_PATH, PT_CHANGELEVEL, "5:8")) << server.LoadError();
    server.ConnectPlayer(2, "Bob");
    EXPECT_TRUE(engine.PlayerAt(2).prints.empty()) << "no connect message survives";
    // A hundred frames give 10 s, well past when a surviving rule would have planted.
    for (int frame = 0; frame < 100; ++frame)
        server.RunFrame(0.1f);
    EXPECT_TRUE(engine.PlayerAt(2).consoleTexts.empty()) << "no rule or text survives";
}

} // namespace
