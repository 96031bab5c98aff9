#pragma once

#include "core/prelude.h"
#include "engine/container/injectable.h"

namespace Engine {
class Button;
}

namespace Game {

struct InputUIBlockedSignal;
struct InputUIUnblockedSignal;

/// The game's button: it sits beside an engine button, drops clicks while some element of the interface holds back
/// input, and plays the click sound. Listeners take its `onClick`, never the engine button's.
///
///     UIButton2022:
///     Button:
///
///     _closeButton->onClick.Add(this, &BaseWindow::OnCloseClick);
class UIButton2022 : public Component, public IDisposable {
public:
    /// Raised for every click that got through.
    Event<> onClick;

    /// The sound of every click of the game's buttons; it plays also while the game is paused. Harmless without a bus.
    static void FireClickSound(SignalBus* signalBus);

    bool IsBlocked() const { return _isInputUIBlocked; }
    bool Interactable() const;
    void SetInteractable(bool isInteractable);

    void Construct() override;
    void Dispose() override;
    void OnDestroy() override { Dispose(); }

protected:
    virtual void Initialize();
    virtual void OnClick();

    /// Traces a click that comes while input is blocked, and answers whether it was dropped.
    bool DropIfBlocked(std::string_view trace) const;
    void PlayClickSound() const { FireClickSound(_signalBus.Get()); }

    Engine::Button* _button = nullptr;

private:
    void OnInputUIBlocked(const InputUIBlockedSignal& signal);
    void OnInputUIUnblocked(const InputUIUnblockedSignal& signal);

    InjectOptional<SignalBus> _signalBus;
    bool _isInputUIBlocked = false;
    bool _isDisposed = false;
};

}  // namespace Game
