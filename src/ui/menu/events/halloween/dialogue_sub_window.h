#pragma once

#include <functional>
#include <string>

#include "core/prelude.h"

namespace Engine {
class CanvasGroup;
class Text;
}  // namespace Engine

namespace Game {

class UIButton2022;

/// What the confirmation asks, in texts already localised, and what its two buttons do; either may do nothing.
struct DialogueSubWindowParam {
    std::function<void()> YesAction;
    std::function<void()> NoAction;
    std::string No;
    std::string Yes;
    std::string Header;
    std::string Description;
};

/// A yes-or-no question inside a window, faded in over it.
class DialogueSubWindow final : public Component {
public:
    static constexpr float FadeTime = 0.5f;  ///< Seconds.

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override;

    void Show(DialogueSubWindowParam param);
    /// At once when `force`, else faded out.
    void Hide(bool force);
    bool IsOpen() const;

    void OnYesClick();
    void OnNoClick();

private:
    UIButton2022* _yesButton = nullptr;
    UIButton2022* _noButton = nullptr;
    Engine::Text* _yes = nullptr;
    Engine::Text* _no = nullptr;
    Engine::Text* _header = nullptr;
    Engine::Text* _description = nullptr;
    Engine::CanvasGroup* _dialogueWindow = nullptr;

    DialogueSubWindowParam _currentParam;

    Inject<SignalBus> _signalBus;
};

}  // namespace Game
