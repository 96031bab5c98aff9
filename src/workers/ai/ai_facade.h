#pragma once

namespace Game {

class IAIAnimationController;
class IAIMovementController;
class IAIViewController;

/// What an AI step knows of its worker. The worker's facade implements it beside `IWorker`, so a step that needs the
/// worker's speed factors or skin may treat it as one.
class IAIFacade {
public:
    virtual ~IAIFacade() = default;

    virtual IAIMovementController& GetMovementController() = 0;
    /// Null when the worker's view offers none.
    virtual IAIViewController* GetViewController() = 0;
    virtual IAIAnimationController& GetAnimationController() = 0;
};

}  // namespace Game
