#pragma once

#include <functional>

#include "core/prelude.h"
#include "engine/async/routine.h"
#include "engine/container/injectable.h"
#include "engine/data/regex.h"

namespace Game {

class AsyncManager;
class OnScreenKeyboard;

/// A prompt for a line of text on the platform's keyboard, such as a chat message. Text is kept to the characters
/// that the mask allows: it is cut at the first one outside it.
///
///     Inject<VirtualKeyboardInput::Factory> _keyboards;
///     _prompt = _keyboards->Create(Send, ShowBadCharacter, "[\\w\\s.,!?]");
class VirtualKeyboardInput final : public Injectable {
public:
    using Callback = std::function<void(const std::string&)>;
    using ErrorCallback = std::function<void()>;
    /// Bound in the project by `TextInputInstaller`.
    using Factory = Engine::Factory<VirtualKeyboardInput, Callback, ErrorCallback, std::string>;

    /// Throws `std::invalid_argument` for a mask that is not a regular expression.
    VirtualKeyboardInput(Callback callback, ErrorCallback error, std::string mask);
    ~VirtualKeyboardInput() override;

    /// Stops the prompt; nothing more is called.
    void Dispose();

protected:
    void Construct() override;

private:
    Routine Follow(std::shared_ptr<OnScreenKeyboard> keyboard);
    /// Whether it had to cut.
    bool CutAtFirstRefused(std::string& text) const;

    Inject<AsyncManager> _asyncManager;
    Callback _callback;
    ErrorCallback _error;
    Engine::Regex _mask;
    std::shared_ptr<OnScreenKeyboard> _keyboard;
    RoutineHandle _current;
};

}  // namespace Game
