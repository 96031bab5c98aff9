#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Game {

enum class KeyboardStatus { Visible, Done, Canceled, LostFocus };
enum class KeyboardType { Default, NumberPad, Email, Url };

/// The keyboard that the platform offers for typing a line: the screen's on a phone, the real one elsewhere, where
/// Enter finishes and the back key cancels.
///
///     const auto keyboard = OnScreenKeyboard::Open("", KeyboardType::Default, true, false);
///     if (!keyboard->IsVisible() && keyboard->GetStatus() == KeyboardStatus::Done) { Send(keyboard->GetText()); }
class OnScreenKeyboard {
public:
    static std::shared_ptr<OnScreenKeyboard> Open(std::string text, KeyboardType type, bool autocorrection,
                                                  bool multiline);

    /// These take in what was typed in this frame.
    bool IsVisible();
    KeyboardStatus GetStatus();
    const std::string& GetText();
    void SetText(std::string text) { _text = std::move(text); }

    KeyboardType GetType() const { return _type; }
    bool IsAutocorrected() const { return _autocorrection; }
    bool IsMultiline() const { return _multiline; }

    /// Hides it, as lost focus does.
    void Close();

private:
    OnScreenKeyboard(std::string text, KeyboardType type, bool autocorrection, bool multiline);

    void TakeInput();
    void RemoveLastCharacter();

    std::string _text;
    KeyboardStatus _status = KeyboardStatus::Visible;
    KeyboardType _type;
    bool _autocorrection;
    bool _multiline;
    int64_t _readFrame = -1;
};

}  // namespace Game
