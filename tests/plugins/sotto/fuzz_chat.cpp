// Feeds chat texts, player names and message files to Sotto through the test
// host. Every line a player gets must be one well-formed chat message of at
// most 1023 characters ending in a line feed, and the engine must see no
// misuse; the sanitizers watch the plugin's buffers.
#include "test_server.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

struct FuzzWorld {
    std::filesystem::path gameDir;
    std::unique_ptr<testhost::TestServer> server;
};

FuzzWorld* g_world = nullptr;

void Check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "sotto fuzz: %s\n", what);
        std::abort();
    }
}

void CheckOutput(testhost::TestServer& server)
{
    testhost::TestEngine& engine = server.engine();
    Check(engine.Faults().empty(), "the engine was misused");
    const int textMsg = engine.UserMessageId("TextMsg");
    for (const testhost::UserMessage& message : engine.Messages()) {
        testhost::MessageReader reader(message);
        Check(message.destination == MSG_ONE && message.type == textMsg, "not a message to one player");
        Check(reader.Byte() == HUD_PRINTTALK, "not a chat line");
        const auto text = reader.String();
        Check(text.has_value() && reader.AtEnd(), "malformed chat message");
        Check(!text->empty() && text->size() <= 1023 && text->back() == '\n', "line length or end");
    }
    for (int slot = 1; slot <= testhost::kMaxPlayers; ++slot) {
        for (const testhost::ClientPrint& print : engine.PlayerAt(slot).prints)
            Check(print.text.size() <= 1023 && print.text.back() == '\n', "info line length or end");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    g_world = new FuzzWorld;
    // A name of one length whatever the pid: the plugin's path handling then
    // takes the same branches on every run.
    char name[32];
    std::snprintf(name, sizeof name, "sotto_fuzz_%010d", static_cast<int>(getpid()));
    g_world->gameDir = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(g_world->gameDir);
    g_world->server = std::make_unique<testhost::TestServer>();
    g_world->server->engine().SetGameDir(g_world->gameDir.string());
    // Loaded once: its coverage counters are known before fuzzing starts.
    if (!g_world->server->Load(PLUGIN_PATH)) {
        std::fprintf(stderr, "%s\n", g_world->server->LoadError().c_str());
        std::abort();
    }
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(g_world->gameDir, ignored);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    testhost::TestServer& server = *g_world->server;
    testhost::TestEngine& engine = server.engine();

    // Sometimes a new message file, read by a new attach.
    if (input.ConsumeBool()) {
        const std::string file = input.ConsumeRandomLengthString(4096);
        std::ofstream(g_world->gameDir / "st_messages.txt", std::ios::binary) << file;
        Check(server.Attach(PT_ANYTIME) == TRUE, "attach refused");
    }

    // Players with fuzzed names and team numbers.
    for (int slot = 1; slot <= testhost::kMaxPlayers; ++slot)
        engine.RemovePlayer(slot);
    engine.ClearStrings();
    const int players = input.ConsumeIntegralInRange(1, testhost::kMaxPlayers);
    for (int i = 0; i < players; ++i) {
        const int slot = input.ConsumeIntegralInRange(1, testhost::kMaxPlayers);
        std::string name = input.ConsumeRandomLengthString(40);
        engine.AddPlayer(slot, name, input.ConsumeIntegralInRange(0, 3));
    }
    engine.SetCvar("st_showinfo", input.ConsumeBool() ? "1" : "0");

    // The sender: a connected player, the world or no entity. A server never
    // runs a client command for a slot without a player, so neither does this.
    std::vector<int> inUse;
    for (int slot = 1; slot <= testhost::kMaxPlayers; ++slot) {
        if (engine.PlayerAt(slot).inUse)
            inUse.push_back(slot);
    }
    edict_t* sender = nullptr;
    switch (input.ConsumeIntegralInRange(0, 2)) {
    case 0:
        sender = server.Entity(0);
        break;
    case 1:
        break;
    default:
        if (!inUse.empty()) {
            sender = server.Entity(inUse[input.ConsumeIntegralInRange<std::size_t>(0, inUse.size() - 1)]);
            server.ClientConnect(sender);
        }
        break;
    }

    // One chat command, its text exactly as given.
    const char* command = input.ConsumeBool() ? "say" : "say_team";
    const std::string text = input.ConsumeRemainingBytesAsString();
    server.ClientCommand(sender, {command, text}, text);

    CheckOutput(server);
    engine.ClearRecords();
    server.host().ClearRecords();
    return 0;
}
