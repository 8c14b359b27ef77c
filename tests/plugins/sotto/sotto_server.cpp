/*
 * Gives each Sotto test its own temporary game folder and the host steps around it. The fixture
 * points the engine at that folder when it is constructed; tests write st_messages.txt into it,
 * load the plugin, and send chat through Say. ChatLines then decodes the TextMsg user messages a
 * slot received. TearDown checks that the engine saw no misuse and that every message id was asked
 * for "TextMsg" as this plugin, without a size. The folder is removed with the fixture.
 */
#include "sotto_server.h"

#include <atomic>
#include <fstream>
#include <unistd.h>

namespace sotto_test {

TempFolder::TempFolder()
{
    // The process id and a counter make each folder name unique across processes and across
    // fixtures within one process.
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("sotto_test_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    // Removal errors are ignored, so the destructor never throws.
    std::filesystem::remove_all(path_, ignored);
}

void TempFolder::Write(const std::string& name, const std::string& content) const
{
    // Binary mode writes the content byte for byte, with no line-ending translation.
    std::ofstream out(path_ / name, std::ios::binary);
    out << content;
}

SottoServer::SottoServer()
{
    // gameDir is declared before server, so the folder exists before the engine is given its path.
    engine.SetGameDir(gameDir.Path().string());
}

void SottoServer::TearDown()
{
    // gtest evaluates the streamed message only on failure, so front() is read only when faults
    // exist.
    EXPECT_TRUE(engine.Faults().empty()) << engine.Faults().front();
    // Every message id is asked for as this plugin, without a size.
    for (const testhost::UserMsgQuery& query : server.host().UserMsgQueries()) {
        EXPECT_EQ(query.plugin, server.info());
        EXPECT_EQ(query.name, "TextMsg");
        EXPECT_FALSE(query.sizeAsked);
    }
}

void SottoServer::Load(PLUG_LOADTIME now)
{
    ASSERT_TRUE(server.Load(SOTTO_PLUGIN_PATH, now)) << server.LoadError();
}

void SottoServer::LoadWithMessages(const std::string& content)
{
    gameDir.Write("st_messages.txt", content);
    Load();
}

testhost::HookResult SottoServer::Say(int slot, const std::string& text, const char* command)
{
    return server.ClientCommand(slot, std::string(command) + " " + text);
}

Lines SottoServer::ChatLines(int slot)
{
    Lines lines;
    const int textMsg = engine.UserMessageId("TextMsg");
    for (const testhost::UserMessage& message : engine.MessagesTo(slot)) {
        testhost::MessageReader reader(message);
        // Both fields are read first, and any mismatch in the message, its destination or its text
        // yields a placeholder line that no test expects.
        const auto destination = reader.Byte();
        const auto text = reader.String();
        if (message.destination != MSG_ONE || message.type != textMsg || message.hasOrigin ||
            destination != HUD_PRINTTALK || !text || !reader.AtEnd()) {
            lines.emplace_back("<not a chat line>");
            continue;
        }
        lines.push_back(*text);
    }
    return lines;
}

}  // namespace sotto_test
