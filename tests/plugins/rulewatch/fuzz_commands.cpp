// libFuzzer target: feeds server console command words and client commands
// to rulewatch_mm through the test host, with players whose console model
// runs the dialogue and whose own config files come from the input.
//
// Input: lines; the first byte of a line says what it does.
//   S<text>   server console text (the plugin's commands, cvars, anything)
//   C<n><text> client command of entity n (see kEntities), as it arrives
//   F<text>   config.cfg of the players connected from now on ('|' = line end)
//   P<n>      connect player n        D<n>  disconnect player n
//   T<n>      n + 1 server frames of half a second
//   W         a new map (the world spawns)
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "client_console.h"
#include "test_server.h"

namespace {

// Player slots and, to probe the slot lookup, entities that have none.
constexpr int kEntities[] = {1, 2, 3, 32, 0, 33, 40, 63};
constexpr int kPlayerSlots = 4;  // the first four entries are player slots
constexpr int kMaxFramesPerInput = 100;

class FuzzServer {
public:
    FuzzServer()
    {
        // No exec can read a file: the game folder does not exist.
        server_.engine().SetGameDir("/nonexistent-rulewatch-fuzz");
        server_.engine().SetClientFactory([this](int) {
            auto console = std::make_unique<testhost::ClientConsole>();
            console->SetFile("config.cfg", config_);
            console->SetCvar("cl_a", "0");
            console->SetCvar("rate", "0");
            return console;
        });
        if (!server_.Load(PLUGIN_PATH, PT_CHANGELEVEL, "5:8"))
            __builtin_trap();
    }

    void Run(std::string_view input)
    {
        Reset();
        int frames = 0;
        while (!input.empty()) {
            const std::size_t end = input.find('\n');
            RunLine(input.substr(0, end), frames);
            input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
        }
    }

private:
    static int Index(std::string_view line, int count)
    {
        return line.size() > 1 ? static_cast<unsigned char>(line[1]) % count : 0;
    }

    void RunLine(std::string_view line, int& frames)
    {
        if (line.empty())
            return;
        testhost::TestEngine& engine = server_.engine();
        const std::string rest(line.size() > 2 ? line.substr(2) : std::string_view());
        switch (line[0]) {
        case 'S':
            engine.RunServerConsole(line.substr(1));
            engine.ExecuteQueuedServerCommands();
            break;
        case 'C':
            server_.ClientCommand(engine.Edict(kEntities[Index(line, std::size(kEntities))]), rest);
            break;
        case 'F':
            config_ = std::string(line.substr(1));
            for (char& c : config_)
                c = c == '|' ? '\n' : c;
            break;
        case 'P':
            server_.ConnectPlayer(1 + Index(line, kPlayerSlots), "player");
            break;
        case 'D':
            if (const int slot = 1 + Index(line, kPlayerSlots); engine.PlayerAt(slot).inUse)
                server_.DisconnectPlayer(slot);
            break;
        case 'T':
            for (int n = Index(line, 40); n >= 0 && frames < kMaxFramesPerInput; --n, ++frames)
                server_.RunFrame(0.5f);
            break;
        case 'W':
            server_.SpawnWorld();
            break;
        default:
            break;
        }
    }

    // Each input starts from empty lists, no players and checks on.
    void Reset()
    {
        testhost::TestEngine& engine = server_.engine();
        for (int slot = 1; slot <= kPlayerSlots; ++slot) {
            if (engine.PlayerAt(slot).inUse)
                server_.DisconnectPlayer(slot);
        }
        engine.RunServerConsole("dovodevidi_load reset.cfg; dovodevidi 1; dovodevidi_debug 1; "
                                "dovodevidi_frequency 0.5; dovodevidi_loadcfg 1");
        engine.ExecuteQueuedServerCommands();
        config_.clear();
        engine.ServerConsole().clear();
        engine.Alerts().clear();
        engine.Faults().clear();
        server_.host().Hooks().clear();
        server_.host().GameCalls().clear();
        server_.host().Log().clear();
    }

    testhost::TestServer server_;
    std::string config_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzServer server;
    server.Run(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
