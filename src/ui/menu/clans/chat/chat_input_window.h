#pragma once

#include "ui/framework/windows/base_window.h"

namespace Engine {
class TextField;
}  // namespace Engine

namespace Game {

class ClansManager;

/// Where a line for the team's chat is typed on desktop builds. Send hides it and posts the line, unless it is blank;
/// the line shows once the chat brings it back.
class ChatInputWindow final : public BaseWindow {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;

    Engine::TextField& GetInputField() const { return *_inputText; }

protected:
    void OnShowBegin(const WindowArgs& args) override;

private:
    void SubConstruct();
    void OnSendClick();
    void OnCancelClick();
    void HideSelf();

    UIButton2022* _sendButton = nullptr;
    UIButton2022* _cancelButton = nullptr;
    Engine::TextField* _inputText = nullptr;

    Inject<ClansManager> _clansManager;

    InjectStep _subConstruct{this, &ChatInputWindow::SubConstruct};
};

}  // namespace Game
