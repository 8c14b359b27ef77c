// A test server with Sotto loaded, a game folder of its own, and readers for
// what players see.
#pragma once

#include "test_server.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace sotto_test {

using Lines = std::vector<std::string>;

// A folder that exists for the life of the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::filesystem::path& Path() const { return path_; }
    void Write(const std::string& name, const std::string& content) const;

private:
    std::filesystem::path path_;
};

class SottoServer : public ::testing::Test {
protected:
    SottoServer();
    void TearDown() override;

    // Loads the plugin (all host steps at the given load time).
    void Load(PLUG_LOADTIME now = PT_STARTUP);
    // Loads it with this message file in the game folder.
    void LoadWithMessages(const std::string& content);

    testhost::HookResult Say(int slot, const std::string& text, const char* command = "say");

    // The chat lines a player received, in order, each checked to be a
    // "TextMsg" user message to that player with the talk destination and
    // nothing else; a message that is not gives a line that no test expects.
    Lines ChatLines(int slot);
    // Every TextMsg line per receiving slot, for "nobody else got anything".
    int MessageCount() { return static_cast<int>(engine.Messages().size()); }

    TempFolder gameDir;
    testhost::TestServer server;
    testhost::TestEngine& engine = server.engine();
};

}  // namespace sotto_test
