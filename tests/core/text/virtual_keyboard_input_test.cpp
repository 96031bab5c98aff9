/*
 * Types into a text prompt through the simulated input queue and checks what reaches its
 * callbacks. A prompt comes from the injected factory, and frames are stepped after the input so
 * that it is processed before the recorded texts and the error count are read.
 */
#include "core/text/virtual_keyboard_input.h"

#include "engine/input/input_queue.h"
#include "tests/app/game_test.h"

namespace Game {
namespace {

using namespace testing;
using Testing::GameTest;

class VirtualKeyboardInputTest : public GameTest {
protected:
    std::shared_ptr<VirtualKeyboardInput> Prompt(std::string mask = "[A-Za-z]") {
        LoadInstallers({"AsyncProcessorInstaller", "TextInputInstaller"});
        return Get<VirtualKeyboardInput::Factory>().Create([this](const std::string& text) { _sent.push_back(text); },
                                                           [this] { ++_errors; }, std::move(mask));
    }

    std::vector<std::string> _sent;
    int _errors = 0;
};

TEST_F(VirtualKeyboardInputTest, CutsAtTheFirstRefusedCharacterAndSendsWhenDone) {
    const auto prompt = Prompt();
    // The mask lets letters through, so '!' raises one error and cuts the text to "ab". The 'c'
    // and 'd' behind it raise no second error.
    Engine::InputQueue::Type("ab!cd");
    Step(2);
    EXPECT_EQ(_errors, 1);

    Engine::InputQueue::TapKey(Engine::Key::Enter);
    Step(3);
    EXPECT_THAT(_sent, ElementsAre("ab"));
    EXPECT_EQ(_errors, 1);
}

TEST_F(VirtualKeyboardInputTest, ACancelledOrDisposedPromptSendsNothing) {
    const auto cancelled = Prompt();
    Engine::InputQueue::Type("hello");
    Step(2);
    Engine::InputQueue::TapKey(Engine::Key::Escape);
    Step(3);

    const auto disposed = Get<VirtualKeyboardInput::Factory>().Create(
        [this](const std::string& text) { _sent.push_back(text); }, nullptr, "[a-z]");
    Engine::InputQueue::Type("later");
    Step(2);
    disposed->Dispose();
    // Enter comes after the disposal, so a prompt that still listened would send "later" here.
    Engine::InputQueue::TapKey(Engine::Key::Enter);
    Step(3);

    EXPECT_THAT(_sent, IsEmpty());
}

TEST_F(VirtualKeyboardInputTest, AnInvalidMaskFailsAtOnce) {
    // The mask is checked during creation, before a frame is stepped.
    EXPECT_THROW(Prompt("[a-"), std::invalid_argument);
}

}  // namespace
}  // namespace Game
