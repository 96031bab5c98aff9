#pragma once

#include <optional>
#include <span>

#include "workers/view/worker_view_component.h"

namespace Engine {
class SignalBus;
}

namespace Game {

struct SkeletonSkin;

/// Puts a look on a worker's three figures, found by their names "up_right", "down_right" and "down". Without all
/// three it stays unready and ignores every look.
class WorkerSkinController {
public:
    WorkerSkinController(Engine::SignalBus& signalBus, std::span<Engine::FigureRenderer* const> figures);

    bool IsInitialized() const { return _isInitialized; }

    /// All three figures, then `OnSkinChanged`.
    void SetSkin(const SkeletonSkin& skin, int index);
    void SetSkinUp(const SkeletonSkin& skin, int index);
    void SetSkinDOwnRight(const SkeletonSkin& skin, int index);
    void SetSkinDown(const SkeletonSkin& skin, int index);
    /// Tells the worker's animation to set its parameters again.
    void OnSkinChanged();

private:
    Engine::SignalBus* _signalBus;
    WorkerViewComponent _upRightComponent;
    WorkerViewComponent _downRightComponent;
    WorkerViewComponent _downComponent;
    bool _isInitialized = false;
};

}  // namespace Game
