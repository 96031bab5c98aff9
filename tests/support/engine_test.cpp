/*
 * Runs an engine inside the test process and drives it frame by frame with steps of fixed length.
 * The constructor subscribes to the console before it starts the first run, so messages from
 * start-up are recorded too. Every message goes into one list for searching, and errors also into
 * a second, which must be empty when the fixture is destroyed.
 */
#include "tests/support/engine_test.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "engine/assets/files.h"

namespace Testing {

using namespace Engine;

EngineTest::EngineTest() {
    Console::SetPrinting(std::getenv("BRASSVALE_TEST_LOG") != nullptr);
    Console::OnMessage().Add(this, &EngineTest::OnMessage);
    Options.DataDirectory = DataFolder.Path();
    Options.AssetDirectory = GetProgramPath().parent_path() / "baked" / GetProgramPath().filename() / "assets";
    Restart();
}

EngineTest::~EngineTest() {
    // Quitting comes first so that errors logged during shutdown still reach the check below.
    Quit();
    EXPECT_THAT(_errors, testing::IsEmpty()) << "errors were logged";
}

void EngineTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        _runtime->Step(FrameSeconds);
        _runtime->RunBetweenFrames();
    }
}

void EngineTest::StepSeconds(double seconds) {
    // Rounds to the nearest whole frame: 0.5 seconds is 30 frames, and less than half a frame
    // steps none.
    Step(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

bool EngineTest::StepUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first step, so one that already holds costs no frame, and
    // again after the last step before the time counts as up.
    for (double elapsed = 0; !condition(); elapsed += FrameSeconds) {
        if (elapsed >= seconds) {
            return false;
        }
        Step();
    }
    return true;
}

void EngineTest::Restart() {
    Quit();
    _runtime.emplace(Options);
}

std::vector<std::string> EngineTest::TakeErrors() {
    // Claimed errors no longer fail the destructor, but `_messages` keeps them, so `HasLogged`
    // still finds them.
    return std::exchange(_errors, {});
}

bool EngineTest::HasLogged(std::string_view text) const {
    return std::ranges::any_of(_messages, [&](const std::string& line) { return line.find(text) != line.npos; });
}

int EngineTest::CountLogged(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(_messages, [&](const std::string& line) { return line.find(text) != line.npos; }));
}

void EngineTest::OnMessage(const ConsoleMessage& message) {
    _messages.push_back(message.Text);
    if (message.Level >= ConsoleLevel::Error) {
        _errors.push_back(message.Text);
    }
}

}  // namespace Testing
