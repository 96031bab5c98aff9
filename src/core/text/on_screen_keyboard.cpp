/*
 * Collects typed text from the engine's input without an update of its own: each query first takes
 * in the current frame's keys. It must therefore be polled every frame while visible, or the
 * typing of skipped frames is lost. Once the status leaves `Visible`, no more input is taken.
 */
#include "core/text/on_screen_keyboard.h"

#include "engine/data/utf8.h"
#include "engine/input/input.h"
#include "engine/runtime/time.h"

namespace Game {

std::shared_ptr<OnScreenKeyboard> OnScreenKeyboard::Open(std::string text, KeyboardType type, bool autocorrection,
                                                         bool multiline) {
    // The constructor is private, so `std::make_shared` could not call it.
    return std::shared_ptr<OnScreenKeyboard>(new OnScreenKeyboard(std::move(text), type, autocorrection, multiline));
}

OnScreenKeyboard::OnScreenKeyboard(std::string text, KeyboardType type, bool autocorrection, bool multiline)
    : _text(std::move(text)),
      _type(type),
      _autocorrection(autocorrection),
      _multiline(multiline),
      _readFrame(Engine::Time::Frame()) {}

bool OnScreenKeyboard::IsVisible() {
    return GetStatus() == KeyboardStatus::Visible;
}

KeyboardStatus OnScreenKeyboard::GetStatus() {
    TakeInput();
    return _status;
}

const std::string& OnScreenKeyboard::GetText() {
    TakeInput();
    return _text;
}

void OnScreenKeyboard::Close() {
    // A keyboard that is already done or cancelled keeps that result.
    if (_status == KeyboardStatus::Visible) {
        _status = KeyboardStatus::LostFocus;
    }
}

// Input of the frame in which it opened belongs to whatever opened it.
void OnScreenKeyboard::TakeInput() {
    const int64_t frame = Engine::Time::Frame();
    // Several queries in one frame must add the typed text only once.
    if (_status != KeyboardStatus::Visible || frame == _readFrame) {
        return;
    }
    _readFrame = frame;
    _text += Engine::Input::TypedText();
    if (Engine::Input::WasPressedOrRepeated(Engine::Key::Backspace)) {
        RemoveLastCharacter();
    }
    if (Engine::Input::WasPressed(Engine::Key::Enter)) {
        if (_multiline) {
            _text += '\n';
        } else {
            _status = KeyboardStatus::Done;
        }
    }
    if (Engine::Input::WasPressed(Engine::Key::Escape)) {
        // Checked after Enter, so Escape wins when both are pressed in the same frame.
        _status = KeyboardStatus::Canceled;
    }
}

void OnScreenKeyboard::RemoveLastCharacter() {
    // Working on code points keeps a multi-byte character from being cut in half; a letter
    // followed by a combining accent takes two deletions.
    std::u32string characters = Engine::Utf8::Decode(_text);
    if (!characters.empty()) {
        characters.pop_back();
        _text = Engine::Utf8::Encode(characters);
    }
}

}  // namespace Game
