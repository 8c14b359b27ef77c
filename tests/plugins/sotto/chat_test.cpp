// The "/st" chat command: every line a player sees, byte for byte, and the
// result the hook reports.
#include "sotto_server.h"

#include <map>

namespace sotto_test {
namespace {

// One player added before the command runs: its slot, name and team number as passed to AddPlayer.
struct PlayerSpec {
    int slot;
    const char* name;
    int team;
};

// Alice sends unless a case says otherwise.
const std::vector<PlayerSpec> kRoster = {
    {1, "Alice", 1}, {2, "bob", 1}, {3, "BOBBY", 2}, {4, "Carol", 0},
    {5, "Dave", 0},  {7, "Malin", 2}, {32, "Zed", 2},
};

// One parameterised case; slots missing from seen must receive no line at all, sender defaults to
// slot 1 and roster defaults to kRoster.
struct ChatCase {
    const char* title;
    std::string line;  // the client command as the client sends it
    META_RES result;
    std::map<int, Lines> seen;  // every slot that gets a line, and its lines
    int sender = 1;
    std::vector<PlayerSpec> roster = kRoster;
};

// gtest finds this overload by argument-dependent lookup when it prints a parameter, so a failure
// report shows only the case title.
void PrintTo(const ChatCase& c, std::ostream* out)
{
    *out << c.title;
}

// The three lines the sender alone receives when "/st" has nothing after it.
const Lines kHelp = {
    "[ST] Sotto syntax:\n",
    "/st nick message\n",
    "nick is a part of the target players' nicknames.\n",
};
const char* const kNoNick = "[ST] You have to specify a nickname.\n";
const char* const kOnlyYou = "[ST] You're talking only to yourself :)\n";
const char* const kNoMessage = "[ST] You have to specify a message.\n";

// The nickname is quoted as the plugin kept it, case and all; for an overlong word this is only
// its first 63 characters.
std::string NoMatch(const std::string& nickname)
{
    return "[ST] No player you're allowed to talk to matches \"" + nickname + "\".\n";
}

std::string From(const std::string& sender, const std::string& message)
{
    return "[ST] Message from " + sender + ": " + message + "\n";
}

// The sender's confirmation is two lines: a header naming the recipients, then the message on its
// own line.
Lines Confirm(const std::string& names, const std::string& message)
{
    return {"[ST] Message sent to " + names + ":\n", message + "\n"};
}

// The title as a test name: letters and digits, the rest joined by '_'.
std::string CaseName(const ::testing::TestParamInfo<ChatCase>& param)
{
    // Letters and digits are copied, and any run of other characters becomes one '_', dropped when
    // nothing precedes it; e.g. "/st not at the start" gives "st_not_at_the_start".
    std::string name;
    for (const char* c = param.param.title; *c != '\0'; ++c) {
        const bool alnum = (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9');
        if (alnum)
            name += *c;
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    return name;
}

class ChatTest : public SottoServer, public ::testing::WithParamInterface<ChatCase> {};

TEST_P(ChatTest, SeenLinesAndResult)
{
    const ChatCase& c = GetParam();
    // The plugin is loaded fresh for each case, then the roster is added.
    Load();
    for (const PlayerSpec& p : c.roster)
        engine.AddPlayer(p.slot, p.name, p.team);

    const testhost::HookResult r = server.ClientCommand(c.sender, c.line);

    EXPECT_EQ(r.mres, c.result);
    // The game's own say runs (public chat) unless the command was consumed.
    EXPECT_EQ(r.gameCalled, c.result != MRES_SUPERCEDE);
    // Every slot up to kMaxPlayers is checked, so a line sent to any slot the case does not list
    // fails, and no slot may get a print.
    int expectedMessages = 0;
    for (int slot = 1; slot <= testhost::kMaxPlayers; ++slot) {
        auto it = c.seen.find(slot);
        const Lines expected = it == c.seen.end() ? Lines{} : it->second;
        EXPECT_EQ(ChatLines(slot), expected) << "slot " << slot;
        expectedMessages += static_cast<int>(expected.size());
        EXPECT_TRUE(engine.PlayerAt(slot).prints.empty());
    }
    // The total message count must equal the sum of the expected lines, so each line goes out as
    // exactly one message.
    EXPECT_EQ(MessageCount(), expectedMessages);
}

// A bare "/st" gives help and is consumed, whether it arrives through say, say_team or quoted.
INSTANTIATE_TEST_SUITE_P(
    Help, ChatTest,
    ::testing::Values(
        ChatCase{"help", "say /st", MRES_SUPERCEDE, {{1, kHelp}}},
        ChatCase{"help in team chat", "say_team /st", MRES_SUPERCEDE, {{1, kHelp}}},
        ChatCase{"help quoted", "say \"/st\"", MRES_SUPERCEDE, {{1, kHelp}}}),
    CaseName);

// Each case leaves the command to the game and nobody gets a line: "/st" must be lowercase, sit at
// the very start and be followed by a space, not a letter or tab; any '%' after it, unbalanced
// quotes and other or capitalised command names are also left alone.
INSTANTIATE_TEST_SUITE_P(
    LeftToTheGame, ChatTest,
    ::testing::Values(
        ChatCase{"ordinary say", "say hello", MRES_IGNORED, {}},
        ChatCase{"letter after /st", "say /stbob hi", MRES_IGNORED, {}},
        ChatCase{"tab after /st", "say \"/st\tbob hi\"", MRES_IGNORED, {}},
        ChatCase{"percent in the message", "say /st bob 100%", MRES_IGNORED, {}},
        ChatCase{"percent in the nickname", "say /st b%b hi", MRES_IGNORED, {}},
        ChatCase{"percent right after the blank", "say \"/st %\"", MRES_IGNORED, {}},
        ChatCase{"capital /ST", "say /ST bob hi", MRES_IGNORED, {}},
        ChatCase{"/st not at the start", "say \" /st bob hi\"", MRES_IGNORED, {}},
        ChatCase{"other command", "team_say /st bob hi", MRES_IGNORED, {}},
        ChatCase{"command name in capitals", "SAY /st bob hi", MRES_IGNORED, {}},
        ChatCase{"say without words", "say", MRES_IGNORED, {}},
        ChatCase{"a lone double quote", "say \"", MRES_IGNORED, {}},
        ChatCase{"opening quote only", "say \"/st bob hi", MRES_IGNORED, {}}),
    CaseName);

// Each case is consumed with one line to the sender only; nickname matching is judged before the
// missing message, so "nobody" without a message still gets NoMatch and "alice" gets kOnlyYou.
INSTANTIATE_TEST_SUITE_P(
    Answers, ChatTest,
    ::testing::Values(
        ChatCase{"blank and nothing else", "say \"/st \"", MRES_SUPERCEDE, {{1, {kNoNick}}}},
        ChatCase{"two blanks before the message", "say \"/st  hello\"", MRES_SUPERCEDE, {{1, {kNoNick}}}},
        ChatCase{"only the sender matches", "say /st alice hi", MRES_SUPERCEDE, {{1, {kOnlyYou}}}},
        ChatCase{"nobody matches", "say /st nobody hi", MRES_SUPERCEDE, {{1, {NoMatch("nobody")}}}},
        ChatCase{"nobody matches, no message", "say /st nobody", MRES_SUPERCEDE, {{1, {NoMatch("nobody")}}}},
        ChatCase{"match without a message", "say /st bob", MRES_SUPERCEDE, {{1, {kNoMessage}}}},
        ChatCase{"match, blank, no message", "say \"/st bob \"", MRES_SUPERCEDE, {{1, {kNoMessage}}}},
        ChatCase{"match without message for the sender alone", "say /st alice", MRES_SUPERCEDE,
                 {{1, {kOnlyYou}}}}),
    CaseName);

// Matching is case-insensitive on any part of the name and skips the sender ("ali" reaches only
// Malin); the character that ends the nickname (a space, a tab or the first byte above 0x7F) is
// dropped, and everything after it, extra spaces and quotes included, is the message.
INSTANTIATE_TEST_SUITE_P(
    Delivery, ChatTest,
    ::testing::Values(
        ChatCase{"one recipient", "say /st carol hi there", MRES_SUPERCEDE,
                 {{4, {From("Alice", "hi there")}}, {1, Confirm("Carol", "hi there")}}},
        ChatCase{"capitals match small letters", "say /st CAROL hi", MRES_SUPERCEDE,
                 {{4, {From("Alice", "hi")}}, {1, Confirm("Carol", "hi")}}},
        ChatCase{"small letters match capitals, two recipients", "say_team /st bob hi", MRES_SUPERCEDE,
                 {{2, {From("Alice", "hi")}}, {3, {From("Alice", "hi")}}, {1, Confirm("bob and BOBBY", "hi")}}},
        ChatCase{"sender and another match", "say /st ali hi", MRES_SUPERCEDE,
                 {{7, {From("Alice", "hi")}}, {1, Confirm("Malin", "hi")}}},
        ChatCase{"quoted text gives the same", "say \"/st carol hi\"", MRES_SUPERCEDE,
                 {{4, {From("Alice", "hi")}}, {1, Confirm("Carol", "hi")}}},
        ChatCase{"two blanks keep one in the message", "say \"/st carol  hi\"", MRES_SUPERCEDE,
                 {{4, {From("Alice", " hi")}}, {1, Confirm("Carol", " hi")}}},
        ChatCase{"a tab ends the nickname", "say \"/st carol\thi\"", MRES_SUPERCEDE,
                 {{4, {From("Alice", "hi")}}, {1, Confirm("Carol", "hi")}}},
        ChatCase{"a non-ASCII byte ends the nickname", "say \"/st car\xC3\xA9 hi\"", MRES_SUPERCEDE,
                 {{4, {From("Alice", "\xA9 hi")}}, {1, Confirm("Carol", "\xA9 hi")}}},
        ChatCase{"slot 32", "say /st zed hi", MRES_SUPERCEDE,
                 {{32, {From("Alice", "hi")}}, {1, Confirm("Zed", "hi")}}},
        ChatCase{"trailing blanks belong to the message", "say \"/st zed hi  \"", MRES_SUPERCEDE,
                 {{32, {From("Alice", "hi  ")}}, {1, Confirm("Zed", "hi  ")}}},
        ChatCase{"quotes inside the message", "say \"/st zed \"hi\"\"", MRES_SUPERCEDE,
                 {{32, {From("Alice", "\"hi\"")}}, {1, Confirm("Zed", "\"hi\"")}}}),
    CaseName);

// Slots with gaps and team 3, so the join order and the team rule are both exercised.
const std::vector<PlayerSpec> kManyNames = {
    {1, "Sender", 1}, {3, "xa", 0}, {5, "xb", 2}, {9, "xc", 1}, {20, "xd", 3},
};

// Recipient names are joined with ", " and a final " and ", in slot order 3, 5, 9, 20.
INSTANTIATE_TEST_SUITE_P(
    Joining, ChatTest,
    ::testing::Values(
        ChatCase{"four recipients", "say /st x yo", MRES_SUPERCEDE,
                 {{3, {From("Sender", "yo")}}, {5, {From("Sender", "yo")}}, {9, {From("Sender", "yo")}},
                  {20, {From("Sender", "yo")}}, {1, Confirm("xa, xb, xc and xd", "yo")}},
                 1, kManyNames},
        ChatCase{"three recipients", "say /st x yo", MRES_SUPERCEDE,
                 {{3, {From("Sender", "yo")}}, {5, {From("Sender", "yo")}}, {9, {From("Sender", "yo")}},
                  {1, Confirm("xa, xb and xc", "yo")}},
                 1, {{1, "Sender", 1}, {3, "xa", 0}, {5, "xb", 2}, {9, "xc", 1}}}),
    CaseName);

// A team 0 sender reaches only team 0 players (Carol, but not Alice or Malin), while a team 2
// sender reaches teams 0, 1 and 2; matching only oneself and players one may not reach still gives
// kOnlyYou rather than NoMatch.
INSTANTIATE_TEST_SUITE_P(
    Teams, ChatTest,
    ::testing::Values(
        ChatCase{"team 0 sender reaches no other team", "say /st bob hi", MRES_SUPERCEDE,
                 {{5, {NoMatch("bob")}}}, 5},
        ChatCase{"team 0 sender reaches team 0", "say /st carol hi", MRES_SUPERCEDE,
                 {{4, {From("Dave", "hi")}}, {5, Confirm("Carol", "hi")}}, 5},
        ChatCase{"team 0 sender: only allowed players are named", "say /st a hi", MRES_SUPERCEDE,
                 {{4, {From("Dave", "hi")}}, {5, Confirm("Carol", "hi")}}, 5},
        ChatCase{"team 0 sender matching only itself and other teams", "say /st dave hi", MRES_SUPERCEDE,
                 {{5, {kOnlyYou}}}, 5,
                 {{5, "Dave", 0}, {6, "Davey", 1}}},
        ChatCase{"team 2 sender reaches every team", "say /st a hi", MRES_SUPERCEDE,
                 {{1, {From("Zed", "hi")}}, {4, {From("Zed", "hi")}}, {5, {From("Zed", "hi")}},
                  {7, {From("Zed", "hi")}}, {32, Confirm("Alice, Carol, Dave and Malin", "hi")}},
                 32}),
    CaseName);

// '%' in player names passes through unchanged in both the delivered and the confirmation lines,
// unlike '%' in the command text, which leaves the command to the game.
INSTANTIATE_TEST_SUITE_P(
    PlainText, ChatTest,
    ::testing::Values(
        ChatCase{"format characters in names reach players unchanged", "say /st pro hi", MRES_SUPERCEDE,
                 {{1, {From("%s%n%d", "hi")}}, {2, Confirm("100%Pro", "hi")}},
                 2, {{1, "100%Pro", 1}, {2, "%s%n%d", 1}}}),
    CaseName);

// A nickname holds at most 63 characters: a longer first word is matched by
// its first 63, and the message starts after the whole word.
TEST_F(SottoServer, OverlongNicknameMatchesByItsFirst63Characters)
{
    Load();
    const std::string name63(63, 'n');
    engine.AddPlayer(1, "Alice", 1);
    // The player's name is exactly 63 characters; the 70-character word matches it by its first
    // 63, and the message "hi" begins after the whole word.
    engine.AddPlayer(2, name63, 1);

    EXPECT_EQ(Say(1, std::string("/st ").append(70, 'n').append(" hi")).mres, MRES_SUPERCEDE);
    EXPECT_EQ(ChatLines(2), Lines{From("Alice", "hi")});
    EXPECT_EQ(ChatLines(1), Confirm(name63, "hi"));

    engine.Messages().clear();
    EXPECT_EQ(Say(1, std::string("/st ").append(70, 'q').append(" hi")).mres, MRES_SUPERCEDE);
    // An unmatched overlong word is reported by its first 63 characters.
    EXPECT_EQ(ChatLines(1), Lines{NoMatch(std::string(63, 'q'))});
}

// The chat text holds 1023 characters and every line goes out with its line
// feed within 1023 characters.
TEST_F(SottoServer, OverlongTextsAreCutAndLinesStillEnd)
{
    Load();
    engine.AddPlayer(1, "Alice", 1);
    engine.AddPlayer(2, "bob", 1);
    const std::string body(2000, 'x');

    EXPECT_EQ(Say(1, "\"/st bob " + body + "\"").mres, MRES_SUPERCEDE);

    // 1023 characters minus the 8 of "/st bob " leaves 1015 for the message; the 25-character
    // prefix makes 1040, so the delivered line is cut to 1022 and gets its line feed, 1023 in all,
    // while the confirmation's 1016 characters fit whole.
    const std::string message(1023 - 8, 'x');  // the text after "/st bob "
    const std::string delivered = "[ST] Message from Alice: " + message;
    EXPECT_EQ(ChatLines(2), Lines{delivered.substr(0, 1022) + "\n"});
    EXPECT_EQ(ChatLines(1), (Lines{"[ST] Message sent to bob:\n", message + "\n"}));
}

TEST_F(SottoServer, WorldAndMissingSenderAreIgnored)
{
    Load();
    engine.AddPlayer(2, "bob", 1);
    // A null sender and the world entity 0 are both ignored, and no message is sent.
    for (edict_t* sender : {static_cast<edict_t*>(nullptr), engine.Edict(0)}) {
        const testhost::HookResult r = server.ClientCommand(sender, "say /st bob hi");
        EXPECT_EQ(r.mres, MRES_IGNORED);
    }
    EXPECT_EQ(MessageCount(), 0);
}

TEST_F(SottoServer, UnusedSlotsAreSkipped)
{
    Load();
    engine.AddPlayer(1, "Alice", 1);
    engine.AddPlayer(2, "bob", 1);
    // A removed player's slot is skipped, so "bob" no longer matches anyone.
    engine.RemovePlayer(2);
    EXPECT_EQ(Say(1, "/st bob hi").mres, MRES_SUPERCEDE);
    EXPECT_EQ(ChatLines(1), Lines{NoMatch("bob")});
}

TEST_F(SottoServer, NamesAreReadWhenTheCommandRuns)
{
    Load();
    engine.AddPlayer(1, "Alice", 1);
    engine.AddPlayer(2, "bob", 1);
    // Names changed after the players were added are the ones used for both the sender and the
    // recipient, so names are read at command time.
    engine.SetPlayerName(2, "robert");
    engine.SetPlayerName(1, "Al");
    EXPECT_EQ(Say(1, "/st rob hi").mres, MRES_SUPERCEDE);
    EXPECT_EQ(ChatLines(2), Lines{From("Al", "hi")});
    EXPECT_EQ(ChatLines(1), Confirm("robert", "hi"));
}

}  // namespace
}  // namespace sotto_test
