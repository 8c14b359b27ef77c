// A test server with rulewatch_mm loaded and attached, and helpers to run
// the per-player dialogue in server time.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_console.h"
#include "test_server.h"

namespace rulewatch_test {

// Server frames are this far apart unless a test says otherwise.
inline constexpr float kFrame = 0.1f;

class RulewatchServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.Load(RULEWATCH_PATH, PT_CHANGELEVEL, "5:8")) << server.LoadError();
        engine.SetTime(10.0f);
    }

    // Runs console text at the server console and then what it queued.
    void Console(const std::string& text)
    {
        engine.RunServerConsole(text);
        engine.ExecuteQueuedServerCommands();
    }

    // Connects a player whose client runs a console model; files are the
    // player's own config.cfg and autoexec.cfg.
    testhost::ClientConsole& ConnectWithConsole(int slot, const std::string& name,
                                                const std::string& configCfg = "",
                                                const std::string& autoexecCfg = "")
    {
        server.ConnectPlayer(slot, name);
        auto console = std::make_unique<testhost::ClientConsole>();
        if (!configCfg.empty())
            console->SetFile("config.cfg", configCfg);
        if (!autoexecCfg.empty())
            console->SetFile("autoexec.cfg", autoexecCfg);
        testhost::ClientConsole& ref = *console;
        engine.SetClient(slot, std::move(console));
        return ref;
    }

    // Server frames of `step` seconds until `seconds` have passed.
    void RunFor(float seconds, float step = kFrame)
    {
        const float end = engine.Time() + seconds;
        while (engine.Time() + step / 2 < end)
            server.RunFrame(step);
    }

    // Runs frames until the slot has been sent `count` texts; the server
    // time then, or a negative value when `limit` seconds pass first.
    float RunUntilSent(int slot, std::size_t count, float limit = 60.0f, float step = kFrame)
    {
        const float end = engine.Time() + limit;
        while (Sent(slot).size() < count) {
            if (engine.Time() > end)
                return -1.0f;
            server.RunFrame(step);
        }
        return engine.Time();
    }

    std::vector<std::string>& Sent(int slot) { return engine.PlayerAt(slot).consoleTexts; }

    testhost::TestServer server;
    testhost::TestEngine& engine = server.engine();
};

}  // namespace rulewatch_test
