// The message file: which lines replace which entries, and what players see.
#include "sotto_server.h"

#include <fstream>

namespace sotto_test {
namespace {

// Every entry shows in one line or another; these read them back through
// what players see.
class MessagesTest : public SottoServer {
protected:
    // Three players share team 1; "bob" is a part of two names, and slot 1's name differs from
    // "alice" only in case.
    void Players()
    {
        engine.AddPlayer(1, "Alice", 1);
        engine.AddPlayer(2, "bob", 1);
        engine.AddPlayer(3, "Bobby", 1);
    }
    // The messages are cleared first, so ChatLines(1) returns only the reply to slot 1's own chat
    // text.
    Lines Answer(const std::string& text)
    {
        engine.Messages().clear();
        Say(1, text);
        return ChatLines(1);
    }
    std::string InfoLine()
    {
        server.ConnectPlayer(9, "Newcomer", 1);
        const auto& prints = engine.PlayerAt(9).prints;
        return prints.empty() ? std::string("<none>") : prints.back().text;
    }
};

const Lines kDefaultHelp = {
    "[ST] Sotto syntax:\n",
    "/st nick message\n",
    "nick is a part of the target players' nicknames.\n",
};

TEST_F(MessagesTest, CommentsAndEmptyLinesAreSkippedAndFewerLinesReplaceOnlyTheFirst)
{
    // The comment and the empty line are skipped, so "Welcome!" becomes entry 0 and "How to:" and
    // "/st who what" become entries 1 and 2; entry 3 keeps its default.
    LoadWithMessages("// my texts\n\nWelcome!\nHow to:\n/st who what\n");
    Players();
    EXPECT_EQ(InfoLine(), "[ST] Welcome!\n");
    EXPECT_EQ(Answer("/st"), (Lines{"[ST] How to:\n", "/st who what\n",
                                    "nick is a part of the target players' nicknames.\n"}));
    EXPECT_EQ(Answer("/st "), Lines{"[ST] You have to specify a nickname.\n"});
}

TEST_F(MessagesTest, AllElevenEntries)
{
    // Eleven lines fill entries 0 to 10 in order, and the twelfth line is never read.
    LoadWithMessages("e0\ne1\ne2\ne3\ne4\ne5\ne6\ne7\ne8\ne9\ne10\nnever read\n");
    Players();
    EXPECT_EQ(InfoLine(), "[ST] e0\n");
    EXPECT_EQ(Answer("/st"), (Lines{"[ST] e1\n", "e2\n", "e3\n"}));
    EXPECT_EQ(Answer("/st "), Lines{"[ST] e4\n"});
    EXPECT_EQ(Answer("/st alice hi"), Lines{"[ST] e5\n"});
    EXPECT_EQ(Answer("/st zz hi"), Lines{"[ST] e6 \"zz\".\n"});
    EXPECT_EQ(Answer("/st bob"), Lines{"[ST] e7\n"});
    // The sender sees e9, the first matched name, e10 and the other matched name, followed by the
    // text on its own line.
    EXPECT_EQ(Answer("/st bob hi"), (Lines{"[ST] e9 bob e10 Bobby:\n", "hi\n"}));
    EXPECT_EQ(ChatLines(2), Lines{"[ST] e8 Alice: hi\n"});
}

TEST_F(MessagesTest, RefusedLines)
{
    // Control characters and bytes from 0x80 up at the start refuse a line;
    // a single slash and a blank do not.
    LoadWithMessages("\tTabbed\n\x01one\n\xC3\xA9t\xC3\xA9\n/single slash\n blank first\n//\n");
    Players();
    // The lone "//" counts as a comment, so only entries 0 and 1 are replaced.
    EXPECT_EQ(InfoLine(), "[ST] /single slash\n");
    EXPECT_EQ(Answer("/st"), (Lines{"[ST]  blank first\n", "/st nick message\n",
                                    "nick is a part of the target players' nicknames.\n"}));
}

TEST_F(MessagesTest, PercentAndFormatsInEntriesArePlainText)
{
    // Percent signs and format sequences in entries are sent unchanged, never used as a format.
    LoadWithMessages("100% %s %n\n%s%s%s\n");
    Players();
    EXPECT_EQ(InfoLine(), "[ST] 100% %s %n\n");
    EXPECT_EQ(Answer("/st").front(), "[ST] %s%s%s\n");
}

TEST_F(MessagesTest, LongLineIsReadIn1023CharacterPieces)
{
    const std::string first(1023, 'a');
    const std::string rest(100, 'b');
    LoadWithMessages(first + rest + "\nthird\n");
    Players();
    // Entry 0 holds 1023 characters; its info line keeps its line feed by
    // giving up the last character.
    EXPECT_EQ(InfoLine(), ("[ST] " + first).substr(0, 1022) + "\n");
    // Reading 1023 characters at a time, the 100 'b's left over become entry 1 and "third" becomes
    // entry 2.
    EXPECT_EQ(Answer("/st"), (Lines{"[ST] " + rest + "\n", "third\n",
                                    "nick is a part of the target players' nicknames.\n"}));
}

TEST_F(MessagesTest, LineOfExactly1023CharactersLeavesAnEmptyRest)
{
    const std::string full(1023, 'a');
    LoadWithMessages(full + "\nsecond\n");
    Players();
    // The empty remainder after the 1023 characters is skipped like an empty line, so "second"
    // becomes entry 1.
    EXPECT_EQ(Answer("/st").front(), "[ST] second\n");
}

TEST_F(MessagesTest, FileEndingInACommentOrWithoutLineFeed)
{
    // The comment at the end has no line feed and is still skipped, so entry 2 keeps its default.
    LoadWithMessages("zero\none\n// trailing comment");
    Players();
    EXPECT_EQ(InfoLine(), "[ST] zero\n");
    EXPECT_EQ(Answer("/st").front(), "[ST] one\n");
    EXPECT_EQ(Answer("/st").at(1), "/st nick message\n");
}

TEST_F(MessagesTest, LastLineWithoutLineFeedIsAnEntry)
{
    LoadWithMessages("zero\nlast");
    Players();
    EXPECT_EQ(Answer("/st").front(), "[ST] last\n");
}

TEST_F(MessagesTest, MissingOrEmptyFileKeepsTheDefaults)
{
    Load();
    Players();
    EXPECT_EQ(InfoLine(), "[ST] Sotto plugin info: say /st for help.\n");
    EXPECT_EQ(Answer("/st"), kDefaultHelp);
    EXPECT_TRUE(engine.Alerts().empty());
    EXPECT_TRUE(server.host().Log().empty());
}

TEST_F(MessagesTest, EmptyFileKeepsTheDefaults)
{
    LoadWithMessages("");
    Players();
    EXPECT_EQ(Answer("/st"), kDefaultHelp);
}

TEST_F(MessagesTest, EachAttachReadsTheFileAgainOverTheCurrentTexts)
{
    LoadWithMessages("first info\nfirst syntax\n");
    Players();
    gameDir.Write("st_messages.txt", "second info\n");
    // The second file has one line, so only entry 0 changes; the texts from the earlier read stay
    // in place.
    ASSERT_EQ(server.Attach(PT_ANYTIME), TRUE);
    EXPECT_EQ(InfoLine(), "[ST] second info\n");
    // Entry 1 keeps what the first attach read.
    EXPECT_EQ(Answer("/st").front(), "[ST] first syntax\n");

    std::filesystem::remove(gameDir.Path() / "st_messages.txt");
    // With the file gone, the attach reads nothing and changes nothing.
    ASSERT_EQ(server.Attach(PT_ANYTIME), TRUE);
    EXPECT_EQ(Answer("/st").front(), "[ST] first syntax\n");
}

TEST_F(MessagesTest, FreshLoadStartsFromTheDefaults)
{
    LoadWithMessages("replaced\n");
    server.Unload();
    std::filesystem::remove(gameDir.Path() / "st_messages.txt");
    // After an unload and a fresh load, the earlier file's texts are gone.
    Load();
    Players();
    EXPECT_EQ(InfoLine(), "[ST] Sotto plugin info: say /st for help.\n");
}

TEST_F(MessagesTest, GameFolderTooLongForThePathReadsNothing)
{
    // The folder and the file name together need more than 1023 characters.
    std::string folder = gameDir.Path().string() + "/";
    // 16 is the length of "/st_messages.txt". With a folder of length L, 1008 minus L characters
    // are added, which makes the folder 1008 characters long and the full path 1024.
    folder += std::string(1023 - 16 - folder.size() + 1, 'd');
    ASSERT_EQ(folder.size() + 16, 1024u);
    engine.SetGameDir(folder);
    Load();
    Players();
    EXPECT_EQ(InfoLine(), "[ST] Sotto plugin info: say /st for help.\n");
}

TEST_F(MessagesTest, GameFolderFillingThePathExactly)
{
    // 1023 characters in all still fit: the file is read. Most file systems
    // refuse names this long, so the folder is nested.
    std::string folder = gameDir.Path().string();
    // Levels of 200 characters are added until the path is within 200 of the limit; the last level
    // then takes what remains, one character being left for its slash, so the total is exactly
    // 1023.
    while (folder.size() + 16 < 1023 - 200)
        folder += "/" + std::string(200, 'd');
    const std::size_t last = 1023 - 16 - folder.size() - 1;
    folder += '/';
    folder.append(last, 'e');
    ASSERT_EQ(folder.size() + 16, 1023u);
    std::filesystem::create_directories(folder);
    {
        std::ofstream(folder + "/st_messages.txt") << "deep\n";
    }
    engine.SetGameDir(folder);
    Load();
    Players();
    EXPECT_EQ(InfoLine(), "[ST] deep\n");
}

}  // namespace
}  // namespace sotto_test
