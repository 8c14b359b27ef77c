// The game-client console model that the dialogue tests run against.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_console.h"

namespace {

using testhost::ClientConsole;
using Texts = std::vector<std::string>;

TEST(ClientConsoleTest, ServerTextRunsAsConsoleInput)
{
    ClientConsole console;
    console.SetCvar("rate", "2500");
    // Semicolons outside quotes split commands, newlines end lines, and a quoted semicolon stays
    // part of the echo text.
    console.RunServerText("rate 9999;echo one two;\necho \"three;four\"\n");
    // The cvar name matches regardless of case.
    EXPECT_EQ(console.Cvar("RATE"), "9999");
    EXPECT_EQ(console.Output(), (Texts{"one two", "three;four"}));
    // Known commands leave nothing queued for the server.
    EXPECT_TRUE(console.TakeCommandsForServer().empty());
}

TEST(ClientConsoleTest, AliasOfACvarNameWinsOverTheCvar)
{
    ClientConsole console;
    console.SetCvar("cl_a", "0");
    // Both the set and the bare name run the alias. The alias's "console 0" then sets a cvar named
    // console.
    console.Run("alias cl_a \"echo trapped;console 0\"; cl_a 5; cl_a");
    EXPECT_EQ(console.Cvar("cl_a"), "0");
    EXPECT_EQ(console.Cvar("console"), "0");
    EXPECT_EQ(console.Output(), (Texts{"trapped", "trapped"}));

    // An unquoted body takes the rest of the line; redefining replaces it.
    console.Run("alias CL_A echo [ check ] cl_a (1) is blocked");
    console.Run("cl_a 7");
    EXPECT_EQ(console.Output().back(), "[ check ] cl_a (1) is blocked");
}

TEST(ClientConsoleTest, UnknownCommandsGoToTheServer)
{
    ClientConsole console;
    // "console 1" is a known setting and stays local. The alias t expands to xxxq, which goes to
    // the server.
    console.Run("xxxabcde; say \"hi there\"; console 1; alias t xxxq; t");
    EXPECT_EQ(console.TakeCommandsForServer(), (Texts{"xxxabcde", "say \"hi there\"", "xxxq"}));
    // Taking the commands empties the queue, while SentToServer keeps the full history.
    EXPECT_TRUE(console.TakeCommandsForServer().empty());
    EXPECT_EQ(console.SentToServer().size(), 3u);
}

TEST(ClientConsoleTest, ExecRunsThePlayersOwnFiles)
{
    ClientConsole console;
    console.SetCvar("cl_a", "0");
    console.SetFile("config.cfg", "// settings\ncl_a 3\nexec autoexec.cfg\n");
    console.SetFile("autoexec.cfg", "alias cl_a \"echo own\"\n");
    // The missing file prints a message. autoexec.cfg runs nested inside config.cfg, so its alias
    // is in place by the time the final cl_a runs.
    console.Run("exec config.cfg; exec missing.cfg; cl_a");
    EXPECT_EQ(console.Cvar("cl_a"), "3");
    EXPECT_EQ(console.Alias("cl_a"), "echo own");
    EXPECT_EQ(console.Output(), (Texts{"couldn't exec missing.cfg", "own"}));
}

TEST(ClientConsoleTest, EndlessAliasesAndExecsStop)
{
    ClientConsole console;
    console.SetFile("loop.cfg", "exec loop.cfg\n");
    // The alias loop and the exec loop each stop with one line of output, two in all. The first is
    // the depth message.
    console.Run("alias a b; alias b a; a; exec loop.cfg");
    ASSERT_EQ(console.Output().size(), 2u);
    EXPECT_EQ(console.Output()[0], "alias or exec nested too deep");
}

} // namespace
