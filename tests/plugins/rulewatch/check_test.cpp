// The per-player check, end to end: the dialogue with each client's console
// in server time, the verdict, and what the operator's commands do to it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "rulewatch_server.h"

namespace {

using rulewatch_test::RulewatchServer;
using Texts = std::vector<std::string>;

// The five letters of a token, as pfnRandomLong is to return them.
std::vector<std::int32_t> Letters(const char* five)
{
    // Only the first five characters are read, so the argument must hold at least five. Each
    // character widens to one int32 value, and the values stay in order.
    return {five[0], five[1], five[2], five[3], five[4]};
}

// Rules sends each line to the server console in the given order, so a test sets its rules before
// any player connects.
class CheckTest : public RulewatchServer {
protected:
    void Rules(const Texts& lines)
    {
        for (const std::string& line : lines)
            Console(line);
    }
    bool ConsoleHas(const std::string& text) { return engine.ServerConsole().find(text) != std::string::npos; }
};

// Three rules; the player's own config.cfg redefines the first and the
// third as aliases, so only the second trap answers.
TEST_F(CheckTest, ThreeRulesOnlyTheSecondAnswers)
{
    // The action's %s is filled with the name of the first failing cvar and %d is left alone, as
    // the last expected text shows: "echo cl_a cl_a cl_a; say %d".
    Rules({"dovodevidi_check cl_a 1", "dovodevidi_check cl_b 2", "dovodevidi_check cl_c 3",
           "dovodevidi_action \"echo %s %s %s; say %d\"", "dovodevidi_success welcome"});
    // Tokens are drawn in rule order, so cl_a gets aaaaa, cl_b gets bbbbb and cl_c gets ccccc.
    for (const char* token : {"aaaaa", "bbbbb", "ccccc"})
        engine.QueueRandom(Letters(token));
    // The player's config.cfg sets cl_a to 7, which runs the first trap during the settle pause.
    // It then replaces the cl_a and cl_c traps with the player's own aliases. No autoexec.cfg is
    // given, so exec of that file fails.
    testhost::ClientConsole& console =
        ConnectWithConsole(1, "Alice", "cl_a 7\nalias cl_a \"echo mine\"\nalias cl_c \"echo mine too\"\n");
    // The console must already know these cvars. Otherwise the plants' set commands would go to
    // the server as unknown commands.
    for (const char* cvar : {"cl_a", "cl_b", "cl_c"})
        console.SetCvar(cvar, "0");

    // The count is ten texts: three plants, three probes, three locks and the action. A positive
    // result is the time at which the tenth text arrived.
    ASSERT_GT(RunUntilSent(1, 10), 0.0f);
    // The extra five seconds show that no text follows the verdict.
    RunFor(5.0f);
    // Only the last plant appends the exec of the player's own files. Each probe is the bare cvar
    // name, and each lock replaces the alias with a blocked message. The action names cl_a, the
    // first rule without a counted answer, even though cl_c also failed.
    EXPECT_EQ(Sent(1), (Texts{
                           "cl_a 1;alias cl_a \"console 0;xxxaaaaa;console 1;\";\n",
                           "cl_b 2;alias cl_b \"console 0;xxxbbbbb;console 1;\";\n",
                           "cl_c 3;alias cl_c \"console 0;xxxccccc;console 1;\";exec config.cfg;exec autoexec.cfg;\n",
                           "cl_a\n",
                           "cl_b\n",
                           "cl_c\n",
                           "alias cl_a echo [ Zelt Config Check ] cl_a (1) is blocked;\n",
                           "alias cl_b echo [ Zelt Config Check ] cl_b (2) is blocked;\n",
                           "alias cl_c echo [ Zelt Config Check ] cl_c (3) is blocked;\n",
                           "echo cl_a cl_a cl_a; say %d\n",
                       }));
    // Only the first failing rule is logged. The number after the name follows the slot: 1001
    // here, and 1003 and 1007 for slots 3 and 7 below.
    EXPECT_EQ(engine.ServerConsole(), "Player Alice (1001) has an alias cl_a in his config.\n");

    // What the client's console made of it: the own aliases ran instead of
    // the traps, the second trap sent its token, the settings are locked.
    // Its config's "cl_a 7" ran the first trap while it settled: not counted.
    EXPECT_EQ(console.SentToServer(), (Texts{"xxxaaaaa", "xxxbbbbb", "say %d"}));
    // The plant's value stays, because later set commands for cl_b now run the lock alias instead
    // of setting the cvar.
    EXPECT_EQ(console.Cvar("cl_b"), "2");
    EXPECT_EQ(console.Alias("cl_b"), "echo [ Zelt Config Check ] cl_b (2) is blocked");
    // The output comes in this order: the failed exec from the last plant, then the player's own
    // aliases run by the cl_a and cl_c probes, then the action's echo.
    EXPECT_EQ(console.Output(), (Texts{"couldn't exec autoexec.cfg", "mine", "mine too", "cl_a cl_a cl_a"}));
}

// A player whose files only set the checked cvars: the traps run during the
// settle pause (those answers do not count), then each probe answers.
TEST_F(CheckTest, CleanConfigGetsTheSuccessText)
{
    // The kick action is set but must not fire, because both probes are answered.
    Rules({"dovodevidi_check cl_a 1", "dovodevidi_check cl_b 2", "dovodevidi_action \"kick %s\"",
           "dovodevidi_success \"echo all fine\""});
    engine.QueueRandom(Letters("aaaaa"));
    engine.QueueRandom(Letters("bbbbb"));
    // The two file texts set cl_a and cl_b, which run the traps during the settle pause. "bind" is
    // unknown to this console, so it is sent to the server.
    testhost::ClientConsole& console = ConnectWithConsole(1, "Alice", "cl_a 5\n", "cl_b 6\nbind x y\n");
    for (const char* cvar : {"cl_a", "cl_b"})
        console.SetCvar(cvar, "0");

    // The count is seven texts: two plants, two probes, two locks and the success text.
    ASSERT_GT(RunUntilSent(1, 7), 0.0f);
    EXPECT_EQ(Sent(1).back(), "echo all fine\n");
    // A player who passes leaves no log line on the server console.
    EXPECT_EQ(engine.ServerConsole(), "");
    // The first pair of tokens came from the files' set commands during the settle pause and does
    // not count. "bind x y" sits between the two pairs. The second pair comes from the probes and
    // is what counts.
    EXPECT_EQ(console.SentToServer(), (Texts{"xxxaaaaa", "xxxbbbbb", "bind x y", "xxxaaaaa", "xxxbbbbb"}));
    EXPECT_EQ(console.Output().back(), "all fine");
}

TEST_F(CheckTest, NoRules)
{
    // With no check rules the dialogue sends only the verdict, which here is the success text.
    Rules({"dovodevidi_success ok"});
    server.ConnectPlayer(1, "Alice");
    const float connected = engine.Time();
    const float verdict = RunUntilSent(1, 1, 30.0f, 0.01f);
    EXPECT_EQ(Sent(1), (Texts{"ok\n"}));
    // Even with no rules the verdict waits just over 8 seconds after connect. The window accepted
    // is 0.1 s wide.
    EXPECT_GT(verdict - connected, 8.0f);
    EXPECT_LT(verdict - connected, 8.1f);
}

TEST_F(CheckTest, TimingOfADialogue)
{
    // About 8 + 3 x (N - 1) x F seconds from connect to verdict.
    Rules({"dovodevidi_check cl_a 1", "dovodevidi_check cl_b 2", "dovodevidi_check cl_c 3",
           "dovodevidi_action bad"});
    server.ConnectPlayer(1, "Alice");
    const float connected = engine.Time();
    std::vector<float> at;
    for (std::size_t n = 1; n <= 10; ++n)
        at.push_back(RunUntilSent(1, n, 30.0f, 0.01f) - connected);
    // These are the worked numbers for three rules at the default frequency 0.5. Plants go out at
    // 2.0, 2.5 and 3.0, followed by a 2 s pause. Probes go out at 5.0 to 6.0 and locks at 8.0 to
    // 9.0. The verdict comes at 11.0, which is 8 + 3 x 2 x 0.5.
    const std::vector<float> expected{2.0f, 2.5f, 3.0f, 5.0f, 5.5f, 6.0f, 8.0f, 8.5f, 9.0f, 11.0f};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // A step runs only on a pre-think after its time, so each text must arrive after its time
        // and within 0.11 s of it.
        EXPECT_GT(at[i], expected[i]) << "text " << i;
        EXPECT_LT(at[i], expected[i] + 0.11f) << "text " << i;
    }
}

TEST_F(CheckTest, StepRunsOnTheFirstPreThinkAfterItsTime)
{
    Rules({"dovodevidi_check cl_a 1"});
    // The connect time is fixed at 20 so that the first step falls at exactly 22.
    engine.SetTime(20.0f);
    server.ConnectPlayer(1, "Alice");
    // At exactly 2 s after connect the step's time has been reached but not passed, so nothing is
    // sent.
    engine.SetTime(22.0f);
    server.PlayerPreThink(server.Entity(1));
    EXPECT_TRUE(Sent(1).empty());
    // Just past the time the first plant goes out. The second pre-think at the same moment sends
    // nothing more, because the next step lies a frequency period later.
    engine.SetTime(22.001f);
    server.PlayerPreThink(server.Entity(1));
    server.PlayerPreThink(server.Entity(1));
    EXPECT_EQ(Sent(1).size(), 1u) << "one step per pre-think";
}

TEST_F(CheckTest, SingleNoTrapRule)
{
    // s_disable_a3d is a name that gets no trap. Its plant is the bare name with an empty alias
    // part, no probe or lock follows, and the verdict is the success text.
    Rules({"dovodevidi_check s_disable_a3d 1", "dovodevidi_success ok", "dovodevidi_action bad",
           "dovodevidi_debug 1"});
    server.ConnectPlayer(1, "Alice");
    // Clearing after connect leaves only the dialogue's debug lines to compare.
    engine.ServerConsole().clear();
    RunFor(12.0f);
    EXPECT_EQ(Sent(1), (Texts{"s_disable_a3d;;exec config.cfg;exec autoexec.cfg;\n", "ok\n"}));
    // The expected text is exact. The plant trace ends in two newlines, and the second exec trace
    // has no newline, so it joins the start line.
    EXPECT_EQ(engine.ServerConsole(), "execd cmd: s_disable_a3d;;exec config.cfg;exec autoexec.cfg;\n\n"
                                      "exec cmd: s_disable_a3d\n"
                                      "exec cmd: s_disable_a3d"
                                      "zelt alias check start\n"
                                      "zelt alias check finish\n");
}

TEST_F(CheckTest, NoTrapNameIsCaseSensitive)
{
    // The uppercase spelling does not match the no-trap name. It therefore gets a full trap with a
    // token, a probe and a lock, and with no answer the verdict is the action.
    Rules({"dovodevidi_check S_DISABLE_A3D 1", "dovodevidi_action bad"});
    engine.QueueRandom(Letters("qwert"));
    server.ConnectPlayer(1, "Alice");
    RunFor(12.0f);
    EXPECT_EQ(Sent(1), (Texts{"S_DISABLE_A3D 1;alias S_DISABLE_A3D \"console 0;xxxqwert;console 1;\";exec "
                              "config.cfg;exec autoexec.cfg;\n",
                              "S_DISABLE_A3D\n",
                              "alias S_DISABLE_A3D echo [ Zelt Config Check ] S_DISABLE_A3D (1) is blocked;\n",
                              "bad\n"}));
}

TEST_F(CheckTest, NoTrapRuleStillTakesAToken)
{
    // Tokens are drawn for every rule, so the next rule's token is the
    // second group of letters.
    Rules({"dovodevidi_check s_disable_a3d 1", "dovodevidi_check cl_a 1"});
    // The no-trap rule consumes aaaaa even though its plant shows no token.
    engine.QueueRandom(Letters("aaaaa"));
    engine.QueueRandom(Letters("bbbbb"));
    server.ConnectPlayer(1, "Alice");
    ASSERT_GT(RunUntilSent(1, 2), 0.0f);
    // Only the last plant carries the exec of the player's files, whichever rule that plant
    // belongs to.
    EXPECT_EQ(Sent(1), (Texts{"s_disable_a3d;;\n", "cl_a 1;alias cl_a \"console 0;xxxbbbbb;console 1;\";exec "
                                                   "config.cfg;exec autoexec.cfg;\n"}));
}

// Slot 1 answers only while the client settles: dropped. Slot 2 answers
// again once probed: counted.
TEST_F(CheckTest, TokenDuringSettleIsDroppedAndCountsLater)
{
    Rules({"dovodevidi_check cl_a 1", "dovodevidi_action bad", "dovodevidi_success ok"});
    engine.QueueRandom(Letters("aaaaa"));
    engine.QueueRandom(Letters("bbbbb"));
    server.ConnectPlayer(1, "Alice");
    server.ConnectPlayer(2, "Bob");
    // Tokens are drawn in connect order, so slot 1 holds aaaaa and slot 2 holds bbbbb. Once slot 2
    // has its plant, slot 1 has one too.
    ASSERT_GT(RunUntilSent(2, 1), 0.0f);
    ASSERT_EQ(Sent(1).size(), 1u);
    // Both answers fall in the settle pause between plant and probe, so neither counts.
    server.ClientCommand(1, "xxxaaaaa");
    server.ClientCommand(2, "xxxbbbbb");

    // After its probe, slot 2 answers again and this answer counts. Slot 1 stays silent and fails.
    ASSERT_GT(RunUntilSent(2, 2), 0.0f);  // the probe
    server.ClientCommand(2, "xxxbbbbb");
    RunFor(8.0f);
    EXPECT_EQ(Sent(1).back(), "bad\n");
    EXPECT_EQ(Sent(2).back(), "ok\n");
}

TEST_F(CheckTest, OnlyTheExactOwnTokenCounts)
{
    Rules({"dovodevidi_check cl_a 1", "dovodevidi_action bad", "dovodevidi_success ok"});
    engine.QueueRandom(Letters("aaaaa"));
    engine.QueueRandom(Letters("bbbbb"));
    server.ConnectPlayer(1, "Alice");
    server.ConnectPlayer(2, "Bob");
    ASSERT_GT(RunUntilSent(2, 2), 0.0f);  // both probed
    // Each near miss leaves slot 1 failing: the other slot's token, one letter short, one letter
    // too many, a different case, the bare prefix, and a trailing digit.
    for (const char* answer : {"xxxbbbbb", "xxxaaaa", "xxxaaaaab", "XXXaaaaa", "xxx", "xxxaaaaa2"})
        server.ClientCommand(1, answer);
    server.ClientCommand(2, "xxxbbbbb extra words");  // the first word is the token
    RunFor(8.0f);
    EXPECT_EQ(Sent(1).back(), "bad\n");
    EXPECT_EQ(Sent(2).back(), "ok\n");
}

TEST_F(CheckTest, OneAnswerMarksEveryTrapWithThatToken)
{
    // Both rules draw the same token, "sames", from the two identical queued letter groups.
    Rules({"dovodevidi_check cl_a 1", "dovodevidi_check cl_b 1", "dovodevidi_action bad", "dovodevidi_success ok",
           "dovodevidi_debug 1"});
    engine.QueueRandom(Letters("sames"));
    engine.QueueRandom(Letters("sames"));
    server.ConnectPlayer(1, "Alice");
    // Three texts mean both plants and the first probe are out, so the answer arrives after the
    // settle pause.
    ASSERT_GT(RunUntilSent(1, 3), 0.0f);
    engine.ServerConsole().clear();
    // In debug mode the command's first word is echoed, followed by one line for each rule whose
    // token matched. A single answer therefore marks both rules.
    server.ClientCommand(1, "xxxsames");
    EXPECT_EQ(engine.ServerConsole(), "xxxsames\nfound value for cvar cl_a 2\nfound value for cvar cl_b 2\n");
    RunFor(10.0f);
    EXPECT_EQ(Sent(1).back(), "ok\n");
}

TEST_F(CheckTest, LateAnswerBeforeTheVerdictCounts)
{
    Rules({"dovodevidi_check cl_a 1", "dovodevidi_action bad", "dovodevidi_success ok"});
    engine.QueueRandom(Letters("aaaaa"));
    server.ConnectPlayer(1, "Alice");
    ASSERT_GT(RunUntilSent(1, 3), 0.0f);  // locked: phase is now the verdict
    server.ClientCommand(1, "xxxaaaaa");
    // Within 3 s the verdict follows and treats the late answer as a pass.
    RunFor(3.0f);
    EXPECT_EQ(Sent(1).back(), "ok\n");
}

TEST_F(CheckTest, AnswersAfterTheVerdictChangeNothing)
{
    Rules({"dovodevidi_check cl_a 1", "dovodevidi_action bad", "dovodevidi_success ok", "dovodevidi_debug 1"});
    engine.QueueRandom(Letters("aaaaa"));
    server.ConnectPlayer(1, "Alice");
    // The count is four texts: plant, probe, lock and the action verdict.
    ASSERT_GT(RunUntilSent(1, 4), 0.0f);
    engine.ServerConsole().clear();
    server.ClientCommand(1, "xxxaaaaa");
    RunFor(30.0f);
    // No fifth text arrives, because the verdict is sent only once.
    EXPECT_EQ(Sent(1).size(), 4u);
    // The late answer is still traced in debug mode, but it changes nothing.
    EXPECT_EQ(engine.ServerConsole(), "xxxaaaaa\nfound value for cvar cl_a 5\n");
}

TEST_F(CheckTest, DebugTracesOfADialogue)
{
    Rules({"dovodevidi_check cl_a 1", "dovodevidi_debug 1"});
    engine.QueueRandom(Letters("aaaaa"));
    // Without file texts the console has no alias of its own. The trap answers only when the probe
    // runs it, so the settle pause yields nothing.
    testhost::ClientConsole& console = ConnectWithConsole(1, "Alice");
    // cl_a must be a known cvar on the client, or the plant's set command would go to the server.
    console.SetCvar("cl_a", "0");
    engine.ServerConsole().clear();
    RunFor(12.0f);
    // The token appears in the trace right after the probe's exec line and before the lock's.
    EXPECT_EQ(engine.ServerConsole(),
              "execd cmd: cl_a 1;alias cl_a \"console 0;xxxaaaaa;console 1;\";exec config.cfg;exec autoexec.cfg;\n\n"
              "exec cmd: cl_a\n"
              "xxxaaaaa\n"
              // The probe of the last rule already moved the phase on.
              "found value for cvar cl_a 3\n"
              "exec cmd: cl_a"
              "zelt alias check start\n"
              "zelt alias check finish\n");
}

TEST_F(CheckTest, EmptyActionAndSuccessTextsSendNothing)
{
    // No action or success text is set.
    Rules({"dovodevidi_check cl_a 1"});
    engine.QueueRandom(Letters("aaaaa"));
    engine.QueueRandom(Letters("bbbbb"));
    server.ConnectPlayer(1, "Alice");
    ConnectWithConsole(2, "Bob");
    RunFor(12.0f);
    // Each slot gets three texts: plant, probe and lock. The verdict sends nothing, whether it
    // fails (slot 1, with no console) or passes (slot 2).
    EXPECT_EQ(Sent(1).size(), 3u);
    EXPECT_EQ(Sent(2).size(), 3u);
    // The failing slot is logged even without an action text.
    EXPECT_EQ(engine.ServerConsole(), "Player Alice (1001) has an alias cl_a in his config.\n");
}

TEST_F(CheckTest, PercentSignsReachTheClientUnchanged)
{
    // The action holds four %s. The first three are replaced by the failing cvar name and the
    // fourth stays, while %i and %n pass through. The % signs inside the inserted name are not
    // expanded again.
    Rules({"dovodevidi_check cl_%s%n %d%x", "dovodevidi_action \"say %s %i %n %s %s %s\""});
    engine.QueueRandom(Letters("aaaaa"));
    // The player name also carries % signs, and the log line shows them unchanged.
    server.ConnectPlayer(1, "%s%n");
    RunFor(12.0f);
    EXPECT_EQ(Sent(1), (Texts{"cl_%s%n %d%x;alias cl_%s%n \"console 0;xxxaaaaa;console 1;\";exec config.cfg;exec "
                              "autoexec.cfg;\n",
                              "cl_%s%n\n",
                              "alias cl_%s%n echo [ Zelt Config Check ] cl_%s%n (%d%x) is blocked;\n",
                              "say cl_%s%n %i %n cl_%s%n cl_%s%n %s\n"}));
    EXPECT_EQ(engine.ServerConsole(), "Player %s%n (1001) has an alias cl_%s%n in his config.\n");
}

TEST_F(CheckTest, ModeZeroPausesTheDialogueAndAnswersStillCount)
{
    Rules({"dovodevidi_check cl_a 1", "dovodevidi_action bad", "dovodevidi_success ok"});
    engine.QueueRandom(Letters("aaaaa"));
    server.ConnectPlayer(1, "Alice");
    // One rule gives two texts, plant and probe.
    ASSERT_GT(RunUntilSent(1, 2), 0.0f);  // probed
    // Mode 0 stops the steps, but the answer given next is still recorded.
    Console("dovodevidi 0");
    server.ClientCommand(1, "xxxaaaaa");
    RunFor(30.0f);
    // No lock is sent while the mode stays 0, even after 30 s.
    EXPECT_EQ(Sent(1).size(), 2u);

    Console("dovodevidi 1");
    server.RunFrame();
    EXPECT_EQ(Sent(1).size(), 3u) << "the overdue step runs on the next pre-think";
    RunFor(3.0f);
    // The answer given while paused counts, so the verdict is the success text.
    EXPECT_EQ(Sent(1).back(), "ok\n");
}

TEST_F(CheckTest, FrequencyZeroStepsOnConsecutivePreThinks)
{
    Rules({"dovodevidi_check cl_a 1", "dovodevidi_check cl_b 1", "dovodevidi_check cl_c 1"});
    // Frequency 0 gives all plants the same time, so each frame's pre-think runs exactly one more
    // step.
    engine.SetCvar("dovodevidi_frequency", "0");
    server.ConnectPlayer(1, "Alice");
    ASSERT_GT(RunUntilSent(1, 1), 0.0f);
    server.RunFrame();
    EXPECT_EQ(Sent(1).size(), 2u);
    server.RunFrame();
    EXPECT_EQ(Sent(1).size(), 3u);
}

TEST_F(CheckTest, NegativeFrequencyLargerThanTheTimeEndsTheDialogue)
{
    Rules({"dovodevidi_check cl_a 1", "dovodevidi_check cl_b 1", "dovodevidi_success ok"});
    // Subtracting 100 puts the next step time below zero. After the first plant nothing more is
    // sent, not even a verdict.
    engine.SetCvar("dovodevidi_frequency", "-100");
    server.ConnectPlayer(1, "Alice");
    ASSERT_GT(RunUntilSent(1, 1), 0.0f);
    RunFor(30.0f);
    EXPECT_EQ(Sent(1).size(), 1u);
}

TEST_F(CheckTest, NewRuleMidDialogueEndsItUntilTheNextConnect)
{
    Rules({"dovodevidi_check cl_a 1", "dovodevidi_success ok"});
    server.ConnectPlayer(1, "Alice");
    ASSERT_GT(RunUntilSent(1, 1), 0.0f);
    // A new check rule resets the dialogue of every connected slot, so no further text arrives.
    Console("dovodevidi_check cl_b 2");
    RunFor(30.0f);
    EXPECT_EQ(Sent(1).size(), 1u);

    engine.QueueRandom(Letters("aaaaa"));
    engine.QueueRandom(Letters("bbbbb"));
    // Reconnecting starts a fresh dialogue that includes both rules.
    server.ConnectPlayer(1, "Alice");
    ASSERT_GT(RunUntilSent(1, 3), 0.0f);
    // The first plant no longer carries the exec, because the cl_b plant is now the last one.
    EXPECT_EQ(Sent(1)[0], "cl_a 1;alias cl_a \"console 0;xxxaaaaa;console 1;\";\n");
}

TEST_F(CheckTest, ReconnectOnAUsedSlotStartsAfresh)
{
    Rules({"dovodevidi_check cl_a 1", "dovodevidi_check cl_b 2", "dovodevidi_action \"kick %s\"",
           "dovodevidi_success ok"});
    engine.QueueRandom(Letters("aaaaa"));
    engine.QueueRandom(Letters("bbbbb"));
    server.ConnectPlayer(1, "Alice");
    // With two rules the third text is the first probe.
    ASSERT_GT(RunUntilSent(1, 3), 0.0f);  // first probe sent
    server.DisconnectPlayer(1);
    RunFor(5.0f);

    // The new dialogue draws fresh tokens.
    engine.QueueRandom(Letters("ccccc"));
    engine.QueueRandom(Letters("ddddd"));
    testhost::ClientConsole& console = ConnectWithConsole(1, "Bob", "alias cl_b \"echo own\"\n");
    const float connected = engine.Time();
    // The first plant again comes about 2 s after connect, so nothing of the old schedule remains.
    const float first = RunUntilSent(1, 1);
    EXPECT_GT(first - connected, 2.0f);
    EXPECT_LT(first - connected, 2.2f);
    EXPECT_EQ(Sent(1)[0], "cl_a 1;alias cl_a \"console 0;xxxccccc;console 1;\";\n");
    RunFor(15.0f);
    // Bob's own cl_b alias replaces the trap, so no token answers for cl_b and the action names
    // it.
    EXPECT_EQ(Sent(1).back(), "kick cl_b\n");
    EXPECT_EQ(engine.ServerConsole(), "Player Bob (1001) has an alias cl_b in his config.\n");
    EXPECT_EQ(console.SentToServer().front(), "cl_a 1");  // the client knows no such cvar
}

TEST_F(CheckTest, BotIsCheckedLikeAPlayer)
{
    Rules({"dovodevidi_check cl_a 1", "dovodevidi_check cl_b 1", "dovodevidi_action \"kick %s\""});
    // A bot runs nothing the server sends, so no trap answers and the action names the first rule.
    server.ConnectPlayer(7, "Bot", 0, true);
    RunFor(15.0f);
    EXPECT_EQ(Sent(7).back(), "kick cl_a\n");
    EXPECT_EQ(engine.ServerConsole(), "Player Bot (1007) has an alias cl_a in his config.\n");
}

TEST_F(CheckTest, VerdictNamesThePreThinkEntityWhenNoneWasStored)
{
    Rules({"dovodevidi_check cl_a 1"});
    edict_t* entity = engine.AddPlayer(3, "Carol");
    server.ClientConnect(entity, "Carol");  // no user-info change follows
    RunFor(12.0f);
    // The log still names Carol, taken from the entity passed to the pre-think.
    EXPECT_EQ(engine.ServerConsole(), "Player Carol (1003) has an alias cl_a in his config.\n");
}

TEST_F(CheckTest, EveryHookLeavesTheGameAlone)
{
    Rules({"dovodevidi_check cl_a 1", "dovodevidi_msg hi", "dovodevidi_success ok"});
    const testhost::HookResult connect = server.ConnectPlayer(1, "Alice");
    // The connect hook reports 1, which lets the player in.
    EXPECT_EQ(connect.value, 1);
    ConnectWithConsole(2, "Bob");
    server.SpawnWorld();
    RunFor(12.0f);
    server.ClientCommand(1, "xxxabcde");
    server.DisconnectPlayer(1);

    // Every recorded hook call must report MRES_IGNORED. The seven distinct hook names match the
    // seven filled entries of the game hook table.
    std::set<std::string> seen;
    for (const testhost::HookRecord& record : server.host().Hooks()) {
        EXPECT_EQ(record.mres, MRES_IGNORED) << record.hook;
        seen.insert(record.hook);
    }
    EXPECT_EQ(seen.size(), 7u);
    // Token answers reach the game like any other command.
    bool tokenReachedGame = false;
    // The test looks for a ClientCommand call passed on to the game whose first word is the token.
    for (const testhost::GameCall& call : server.host().GameCalls())
        tokenReachedGame |= call.function == "ClientCommand" && !call.words.empty() && call.words[0] == "xxxabcde";
    EXPECT_TRUE(tokenReachedGame);
    EXPECT_TRUE(engine.Faults().empty());
}

TEST_F(CheckTest, EntityWithoutASlotTouchesNoRecord)
{
    Rules({"dovodevidi_check cl_a 1", "dovodevidi_msg hi"});
    server.ConnectPlayer(1, "Alice");
    // Entity 40 belongs to no player slot.
    edict_t* outside = engine.Edict(40);
    // Running the whole hook sequence three times on it returns 1 from connect and must cause no
    // fault.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(server.ClientConnect(outside).value, 1);
        server.ClientUserInfoChanged(outside);
        server.ClientCommand(outside, "xxxaaaaa");
        server.PlayerPreThink(outside);
        server.ClientDisconnect(outside);
    }
    // By 2.5 s slot 1 has exactly its first plant, so the outside entity left slot 1's schedule
    // untouched.
    RunFor(2.5f);
    EXPECT_EQ(Sent(1).size(), 1u);
    EXPECT_TRUE(engine.Faults().empty());
}

class MapStartTest : public CheckTest {
protected:
    // How often the plugin asked the server to run `line`.
    int Queued(const std::string& line)
    {
        // Only whole entries count, trailing newline included.
        int count = 0;
        for (const std::string& queued : engine.ServerCommandHistory())
            count += queued == line;
        return count;
    }
};

TEST_F(MapStartTest, RuleFileQueuedOncePerMapStart)
{
    const std::string line = "dovodevidi_load \"dovodevidi.cfg\"\n";
    // A frame before any map start queues nothing.
    server.RunFrame();
    EXPECT_EQ(Queued(line), 0);
    // Only the world entity's spawn marks a map start. The player entity's spawn does not.
    server.Spawn(server.Entity(0) + 0);  // the world
    server.Spawn(engine.AddPlayer(2, "Alice"));  // not the world
    EXPECT_EQ(Queued(line), 0) << "queued by the next frame, not the spawn";
    // The next frame queues the load command, and running that load queues the exec of the file.
    RunFor(1.0f);
    EXPECT_EQ(Queued(line), 1);
    EXPECT_EQ(Queued("exec dovodevidi.cfg\n"), 1);
    // Each new map start queues the load once more.
    server.SpawnWorld();
    RunFor(1.0f);
    EXPECT_EQ(Queued(line), 2);
}

TEST_F(MapStartTest, LocalInfoNamesTheRuleFile)
{
    // The localinfo key dovodevidi_config names the file. The load command quotes the name, so the
    // space survives, and the exec then uses the name without quotes.
    engine.LocalInfo() = "\\dovodevidi_config\\rules/my server.cfg";
    server.SpawnWorld();
    server.RunFrame();
    EXPECT_EQ(engine.ServerCommandHistory(), (Texts{"dovodevidi_load \"rules/my server.cfg\"\n",
                                                    "exec rules/my server.cfg\n"}));
}

TEST_F(MapStartTest, EmptyLocalInfoValueMeansTheDefault)
{
    // A key with an empty value falls back to dovodevidi.cfg.
    engine.LocalInfo() = "\\dovodevidi_config\\";
    server.SpawnWorld();
    server.RunFrame();
    EXPECT_EQ(Queued("dovodevidi_load \"dovodevidi.cfg\"\n"), 1);
}

TEST_F(MapStartTest, LoadCfgZeroRunsNoFile)
{
    Console("dovodevidi_loadcfg 0");
    server.SpawnWorld();
    RunFor(1.0f);
    // With loadcfg 0 the map start queues neither the load nor the exec.
    EXPECT_TRUE(engine.ServerCommandHistory().empty());
    // The start was consumed: switching it back on does not run it late.
    Console("dovodevidi_loadcfg 1");
    RunFor(1.0f);
    EXPECT_TRUE(engine.ServerCommandHistory().empty());
}

} // namespace
