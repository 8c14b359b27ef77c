// The game client at the other end of a player slot, as far as the engine
// talks to it: texts the server has the client run in its console
// (pfnClientCommand), and command lines the client sends back to the server.
// The default endpoint only records; a console model can take its place.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace testhost {

class ClientEndpoint {
public:
    virtual ~ClientEndpoint() = default;

    // The client receives a text to run in its console.
    virtual void RunServerText(std::string_view text) = 0;

    // Command lines the client has queued for the server since the last call,
    // in order. The server delivers them as client commands on its next frame.
    virtual std::vector<std::string> TakeCommandsForServer() = 0;
};

// Runs nothing; keeps what arrived and lets tests queue the client's answers.
class RecordingClient : public ClientEndpoint {
public:
    void RunServerText(std::string_view text) override { received.emplace_back(text); }
    std::vector<std::string> TakeCommandsForServer() override
    {
        std::vector<std::string> lines;
        lines.swap(outgoing);
        return lines;
    }

    std::vector<std::string> received;
    std::vector<std::string> outgoing;
};

}  // namespace testhost
