/*
 * Opens a keyboard on construction and follows it with a routine that filters the text every frame
 * while it is visible. When the keyboard closes, the routine reports the result once or ends
 * silently.
 */
#include "core/text/virtual_keyboard_input.h"

#include "core/routines/async_manager.h"
#include "core/text/on_screen_keyboard.h"
#include "engine/data/utf8.h"

namespace Game {

VirtualKeyboardInput::VirtualKeyboardInput(Callback callback, ErrorCallback error, std::string mask)
    : _callback(std::move(callback)), _error(std::move(error)), _mask(mask) {}

VirtualKeyboardInput::~VirtualKeyboardInput() {
    // The routine uses this object's members, so it must not outlive them.
    Dispose();
}

void VirtualKeyboardInput::Construct() {
    _keyboard = OnScreenKeyboard::Open("", KeyboardType::Default, true, false);
    _current = _asyncManager->StartRoutine(Follow(_keyboard).EndsWith(this));
}

void VirtualKeyboardInput::Dispose() {
    _current.Stop();
}

Routine VirtualKeyboardInput::Follow(std::shared_ptr<OnScreenKeyboard> keyboard) {
    while (keyboard->IsVisible()) {
        std::string text = keyboard->GetText();
        // The cut comes first in the condition, so it happens even without an error callback.
        if (CutAtFirstRefused(text) && _error) {
            _error();
        }
        // Writing the cut text back keeps the same character from raising the error again next
        // frame.
        keyboard->SetText(text);
        co_await NextFrame();
    }
    const std::string& text = keyboard->GetText();
    // Cancelling, losing focus or finishing with empty text calls nothing.
    if (keyboard->GetStatus() == KeyboardStatus::Done && !text.empty() && _callback) {
        _callback(text);
    }
}

bool VirtualKeyboardInput::CutAtFirstRefused(std::string& text) const {
    const std::u32string characters = Engine::Utf8::Decode(text);
    for (size_t index = 0; index < characters.size(); ++index) {
        // Each character is tested alone: with the mask "[a-z]", "ab1c" is cut to "ab".
        if (!_mask.IsMatch(Engine::Utf8::Encode(characters.substr(index, 1)))) {
            text = Engine::Utf8::Encode(characters.substr(0, index));
            return true;
        }
    }
    return false;
}

}  // namespace Game
