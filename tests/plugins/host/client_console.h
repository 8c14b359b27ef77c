// A game client's console, as far as a server-driven dialogue relies on it:
//
//  1. a text the server sends (pfnClientCommand) runs as console input;
//  2. a name that is both an alias and a cvar runs the alias;
//  3. a command the console cannot run itself goes back to the server as a
//     client command line;
//
// plus `alias`, `echo` and `exec` of the player's own config files, so that a
// player's files can redefine what the server planted. Nothing else of a real
// client is modelled.
#pragma once

#include "client_endpoint.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace testhost {

class ClientConsole : public ClientEndpoint {
public:
    // Nested aliases and execs deeper than this stop with a note in Output().
    static constexpr int kMaxDepth = 32;

    // The client knows the cvar "console" (the dialogue's aliases set it).
    ClientConsole();

    // A cvar that the client knows, with its current value.
    void SetCvar(std::string_view name, std::string_view value);
    std::optional<std::string> Cvar(std::string_view name) const;
    std::optional<std::string> Alias(std::string_view name) const;

    // One of the player's own files that `exec` can run ("config.cfg").
    void SetFile(std::string_view name, std::string_view content);

    // Runs text as typed into the console.
    void Run(std::string_view text);

    // What the console printed: echo lines, cvar queries and notes, in order.
    const std::vector<std::string>& Output() const { return output_; }
    // Every line sent to the server so far (TakeCommandsForServer empties
    // only the queue, not this history).
    const std::vector<std::string>& SentToServer() const { return sent_; }

    // ClientEndpoint
    void RunServerText(std::string_view text) override { Run(text); }
    std::vector<std::string> TakeCommandsForServer() override;

private:
    void RunText(std::string_view text, int depth);
    void RunLine(const std::string& line, int depth);

    std::map<std::string, std::string, std::less<>> cvars_;    // by lower-case name
    std::map<std::string, std::string, std::less<>> aliases_;  // by lower-case name
    std::map<std::string, std::string, std::less<>> files_;    // by lower-case name
    std::vector<std::string> output_;
    std::vector<std::string> queued_;
    std::vector<std::string> sent_;
};

}  // namespace testhost
