// The operator's server console commands.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "rulewatch_server.h"

namespace {

using rulewatch_test::RulewatchServer;
using Texts = std::vector<std::string>;

// The mode command prints this usage text when given no argument, then prints the status.
const char* const kModeUsage =
    "Usage:  zeltconfig < option >\n1 - enable cvar checking\nSet 0 to disable dovodevidi\n\n";

class CommandsTest : public RulewatchServer {
protected:
    // Console output of one command line.
    std::string Output(const std::string& line)
    {
        // Clearing first leaves only the given line's output.
        engine.ServerConsole().clear();
        Console(line);
        return engine.ServerConsole();
    }
};

// Each case pairs a command line with its exact console output and with whether a connected
// player's dialogue steps afterwards.
struct ModeCase {
    const char* line;
    const char* output;
    bool checksRun;
};

// Parameterized cases are named in test output by their command line.
void PrintTo(const ModeCase& c, std::ostream* out)
{
    *out << ::testing::PrintToString(std::string(c.line));
}

class ModeTest : public CommandsTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ModeTest, SetsModeAndPrintsStatus)
{
    const ModeCase& c = GetParam();
    EXPECT_EQ(Output(c.line), c.output);

    // Whether a connected player's dialogue steps under this mode.
    Console("dovodevidi_check cl_x 1");
    server.ConnectPlayer(1, "Alice");
    RunFor(2.5f);
    EXPECT_EQ(!Sent(1).empty(), c.checksRun);
}

// The argument's leading digits are read as a 16-bit signed value. Zero disables, "cvar checking"
// is shown only for 1, and any other nonzero value shows just "enabled". Only positive values run
// the dialogue. For example, 65537 wraps to 1 and 65536 wraps to 0.
INSTANTIATE_TEST_SUITE_P(
    Modes, ModeTest,
    ::testing::Values(
        ModeCase{"dovodevidi", "Usage:  zeltconfig < option >\n1 - enable cvar checking\nSet 0 to disable "
                               "dovodevidi\n\ndovodevidi enabled:\ncvar checking\n",
                 true},
        ModeCase{"dovodevidi 1", "dovodevidi enabled:\ncvar checking\n", true},
        ModeCase{"dovodevidi 2", "dovodevidi enabled:\n", true},
        ModeCase{"dovodevidi -1", "dovodevidi enabled:\n", false},
        ModeCase{"dovodevidi abc", "dovodevidi disabled\n", false},
        ModeCase{"dovodevidi 0", "dovodevidi disabled\n", false},
        ModeCase{"dovodevidi 65537", "dovodevidi enabled:\ncvar checking\n", true},
        ModeCase{"dovodevidi 65536", "dovodevidi disabled\n", false},
        ModeCase{"dovodevidi 32768", "dovodevidi enabled:\n", false},  // -32768
        ModeCase{"dovodevidi 7x", "dovodevidi enabled:\n", true},
        // Digits past 16 bits wrap: this is 0xFFFF, -1.
        ModeCase{"dovodevidi 99999999999999999999", "dovodevidi enabled:\n", false},
        ModeCase{"dovodevidi 1 extra words", "dovodevidi enabled:\ncvar checking\n", true}));

TEST_F(CommandsTest, ModeWithoutArgumentKeepsTheMode)
{
    Console("dovodevidi 0");
    // Without an argument the usage text is followed by the kept status, disabled.
    EXPECT_EQ(Output("dovodevidi"), std::string(kModeUsage) + "dovodevidi disabled\n");
}

TEST_F(CommandsTest, UsageTexts)
{
    // dovodevidi_check needs exactly two words after the command name, and dovodevidi_debug with
    // no argument prints nothing.
    const std::vector<std::pair<std::string, std::string>> usage{
        {"dovodevidi_msg", "Usage:  dovodevidi_msg < message >\n"},
        {"dovodevidi_action", "Usage:  dovodevidi_action < message >\n"},
        {"dovodevidi_success", "Usage:  dovodevidi_success < message >\n"},
        {"dovodevidi_check", "Usage:  dovodevidi_check < cvarname > < cvarvalue >\n"},
        {"dovodevidi_check cl_x", "Usage:  dovodevidi_check < cvarname > < cvarvalue >\n"},
        {"dovodevidi_check cl_x 1 2", "Usage:  dovodevidi_check < cvarname > < cvarvalue >\n"},
        {"dovodevidi_load", "Usage:  dovodevidi_load < config >\n"},
        {"dovodevidi_debug", ""},
    };
    for (const auto& [line, text] : usage)
        EXPECT_EQ(Output(line), text) << line;
}

TEST_F(CommandsTest, ConnectMessagesKeepTheirOrder)
{
    Console("dovodevidi_msg hello");
    Console("dovodevidi_msg world");
    Console("dovodevidi_msg \"100% sure\"");
    server.ConnectPlayer(4, "Alice");
    // Messages go to the connecting player in the order they were added. A lone % passes
    // unchanged, and each message gains a newline.
    const auto& prints = engine.PlayerAt(4).prints;
    ASSERT_EQ(prints.size(), 3u);
    EXPECT_EQ(prints[0].text, "hello\n");
    EXPECT_EQ(prints[1].text, "world\n");
    EXPECT_EQ(prints[2].text, "100% sure\n");
    for (const auto& print : prints)
        EXPECT_EQ(print.destination, print_console);
}

TEST_F(CommandsTest, ActionAndSuccessTextsAreReplaced)
{
    Console("dovodevidi_check cl_x 1");
    Console("dovodevidi_action first");
    Console("dovodevidi_action \"kick %s\"");
    Console("dovodevidi_success one");
    Console("dovodevidi_success two");
    // Traps of slot 1 answer (a console with no alias of its own), slot 2's
    // never do (a client that runs nothing).
    ConnectWithConsole(1, "Alice");
    server.ConnectPlayer(2, "Bob");
    RunFor(12.0f);
    // The second text set for each replaces the first: slot 1 passes with "two", and slot 2 fails
    // with the kick naming cl_x.
    EXPECT_EQ(Sent(1).back(), "two\n");
    EXPECT_EQ(Sent(2).back(), "kick cl_x\n");
}

TEST_F(CommandsTest, SameRuleTwiceIsTwoRules)
{
    Console("dovodevidi_check cl_x 1");
    Console("dovodevidi_check cl_x 1");
    // Ten letters serve two rules: the first five form one token and the next five form the other,
    // so the duplicate rule is kept as a rule of its own.
    engine.QueueRandom({'a', 'a', 'a', 'a', 'a', 'b', 'b', 'b', 'b', 'b'});
    server.ConnectPlayer(1, "Alice");
    // At 3 s both plants are out, at 2.0 s and 2.5 s.
    RunFor(3.0f);
    EXPECT_EQ(Sent(1), (Texts{"cl_x 1;alias cl_x \"console 0;xxxaaaaa;console 1;\";\n",
                              "cl_x 1;alias cl_x \"console 0;xxxbbbbb;console 1;\";exec config.cfg;exec "
                              "autoexec.cfg;\n"}));
}

TEST_F(CommandsTest, DebugLevel)
{
    Console("dovodevidi_debug 1");
    server.ConnectPlayer(1, "Alice");
    engine.ServerConsole().clear();
    server.ClientCommand(1, "say hi");
    // Debug level 1 echoes the first word of each client command.
    EXPECT_EQ(engine.ServerConsole(), "say\n");

    Console("dovodevidi_debug");  // no argument: unchanged
    engine.ServerConsole().clear();
    server.ClientCommand(1, "say hi");
    EXPECT_EQ(engine.ServerConsole(), "say\n");

    Console("dovodevidi_debug 0");
    engine.ServerConsole().clear();
    server.ClientCommand(1, "say hi");
    EXPECT_EQ(engine.ServerConsole(), "");
}

class LoadTest : public CommandsTest {
protected:
    void SetUp() override
    {
        CommandsTest::SetUp();
        // The folder is named after the run's seed and the test name, so that tests do not share
        // files.
        folder = std::filesystem::temp_directory_path() /
                 ("rulewatch_load_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        // Pointing the game directory here lets exec of a bare name read the files written below.
        engine.SetGameDir(folder.string());
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    void WriteFile(const std::string& name, const std::string& content)
    {
        // Binary mode writes the content byte for byte.
        std::ofstream(folder / name, std::ios::binary) << content;
    }

    std::filesystem::path folder;
};

TEST_F(LoadTest, WithoutArgumentChangesNothing)
{
    // A semicolon puts two commands on one console line.
    Console("dovodevidi_check cl_x 1; dovodevidi_msg hi");
    server.ConnectPlayer(1, "Alice");
    RunFor(1.0f);
    Console("dovodevidi_load");
    // Without an argument nothing is queued and the lists stay as they were.
    EXPECT_TRUE(engine.ServerCommandHistory().empty());
    RunFor(1.5f);  // the dialogue goes on
    // The dialogue goes on: one plant by 2.5 s, and the connect message still printed.
    EXPECT_EQ(Sent(1).size(), 1u);
    EXPECT_EQ(engine.PlayerAt(1).prints.size(), 1u);
}

TEST_F(LoadTest, EmptiesListsAndRunsTheFile)
{
    WriteFile("rules.cfg", "dovodevidi_check cl_y 2\ndovodevidi_msg fromfile\n");
    Console("dovodevidi_check cl_x 1; dovodevidi_msg old; dovodevidi_action act; dovodevidi_success ok");
    Console("dovodevidi_load rules.cfg");
    // Load queues the exec of the file by its plain name.
    EXPECT_EQ(engine.ServerCommandHistory(), (Texts{"exec rules.cfg\n"}));

    engine.QueueRandom({'a', 'b', 'c', 'd', 'e'});
    server.ConnectPlayer(1, "Alice");
    // Only the file's message remains. "old" was dropped when the lists were emptied.
    ASSERT_EQ(engine.PlayerAt(1).prints.size(), 1u);
    EXPECT_EQ(engine.PlayerAt(1).prints[0].text, "fromfile\n");
    RunFor(12.0f);
    // Only the file's rule; action and success texts were kept.
    ASSERT_FALSE(Sent(1).empty());
    EXPECT_EQ(Sent(1).front(),
              "cl_y 2;alias cl_y \"console 0;xxxabcde;console 1;\";exec config.cfg;exec autoexec.cfg;\n");
    // Action and success texts survive a load, so the failing verdict sends "act".
    EXPECT_EQ(Sent(1).back(), "act\n");
}

TEST_F(LoadTest, ConnectedPlayersWaitForTheirNextConnect)
{
    WriteFile("rules.cfg", "dovodevidi_check cl_y 2\n");
    Console("dovodevidi_check cl_x 1");
    server.ConnectPlayer(1, "Alice");
    RunFor(1.0f);
    Console("dovodevidi_load rules.cfg");  // the file's check line resets the slot too
    RunFor(30.0f);
    // After the reset, connected slots send nothing, even over 30 s.
    EXPECT_TRUE(Sent(1).empty());

    // A new connect starts the dialogue with the file's rule.
    server.ConnectPlayer(1, "Alice");
    RunFor(2.5f);
    EXPECT_EQ(Sent(1).size(), 1u);
}

TEST_F(LoadTest, LoadWithoutRulesInTheFileLeavesPlayersIdle)
{
    WriteFile("empty.cfg", "\n");
    Console("dovodevidi_check cl_x 1");
    server.ConnectPlayer(1, "Alice");
    RunFor(1.0f);
    Console("dovodevidi_load empty.cfg");
    RunFor(30.0f);
    // An empty rule file leaves the reset slot idle.
    EXPECT_TRUE(Sent(1).empty());
}

TEST_F(LoadTest, LongConfigNameIsCutInTheCommandLine)
{
    const std::string name(2000, 'n');
    Console("dovodevidi_load " + name);
    ASSERT_EQ(engine.ServerCommandHistory().size(), 1u);
    // The command "exec " plus a 2000-character name is cut to 1023 characters, so the trailing
    // newline is lost as well.
    EXPECT_EQ(engine.ServerCommandHistory()[0], ("exec " + name).substr(0, 1023));
}

} // namespace
