#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/base/console.h"
#include "engine/runtime/runtime.h"
#include "tests/support/temporary_folder.h"

namespace Testing {

/// A headless engine with an empty data folder. The fixture is an owner, so a test can pass `this` for its callbacks.
/// An error or exception that is logged and not claimed with `TakeErrors` fails the test.
class EngineTest : public testing::Test, public Engine::Owner {
protected:
    static constexpr double FrameSeconds = 1.0 / 60;

    EngineTest();
    ~EngineTest() override;

    /// Ends the run while the test's own members still exist.
    void TearDown() override { Quit(); }

    void Step(int frames = 1);
    void StepOneFrameOf(double seconds) {
        _runtime->Step(seconds);
        _runtime->RunBetweenFrames();
    }
    void StepSeconds(double seconds);
    /// A frame as the application runs it: in the background only the clocks go on.
    void Advance() {
        _runtime->Advance(FrameSeconds);
        _runtime->RunBetweenFrames();
    }
    /// False when the condition still fails after `seconds` of stepped time.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double seconds = 60);

    void Quit() { _runtime.reset(); }
    /// Quits and starts a new run on the same data folder.
    void Restart();

    /// The errors and exceptions logged since the last call.
    std::vector<std::string> TakeErrors();
    /// Whether any message so far, of any level, contains the text.
    bool HasLogged(std::string_view text) const;
    /// How many messages so far contain the text.
    int CountLogged(std::string_view text) const;

    TemporaryFolder DataFolder;
    /// What the next `Restart` runs with.
    Engine::RuntimeOptions Options;

private:
    void OnMessage(const Engine::ConsoleMessage& message);

    std::vector<std::string> _messages;
    std::vector<std::string> _errors;
    std::optional<Engine::Runtime> _runtime;
};

}  // namespace Testing
