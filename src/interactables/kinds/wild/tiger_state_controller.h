#pragma once

#include "interactables/framework/state_controller.h"

namespace Game {

class IInteractableManager;
struct GameStateChangedSignal;

/// A tiger, which can be dealt with only while a keeper is ready: it is available, interactable and outlined only
/// while one of the level's handler objects (those whose scene name holds "Handler") stands in its state 1. A
/// finished task moves it on.
class TigerStateController final : public StateController {
public:
    void Initialize() override;
    void OnInteractionFinished(int multiplier) override;
    bool IsInteractable() const override;
    bool IsAvailable() const override;
    bool IsShowingOutline() const override;

    const std::vector<StateController*>& GetHandlers() const { return _handlers; }

private:
    void OnGameStateChanged(const GameStateChangedSignal& signal);
    bool IsHandlerReady() const;

    Inject<IInteractableManager> _interactableManager;
    /// Collected once, as the level starts.
    std::vector<StateController*> _handlers;
};

}  // namespace Game
