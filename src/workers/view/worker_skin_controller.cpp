/*
 * Finds a worker's three figures once, at construction, and later hands each its part of a look
 * together with the variant name for the worker's index. `SetSkin` changes all three and then
 * fires the signal. The setters for one figure fire nothing, so a caller that uses them one by one
 * has to call `OnSkinChanged` itself at the end.
 */
#include "workers/view/worker_skin_controller.h"

#include <string_view>

#include "core/logging/game_log_tag.h"
#include "core/logging/log.h"
#include "engine/animation/animator.h"
#include "engine/animation/figure_renderer.h"
#include "engine/container/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "workers/view/skeleton_skin.h"
#include "workers/worker_skin_changed_signal.h"

namespace Game {
namespace {

// The name must match exactly, and the first of several figures with the same name wins. The
// animator is taken from the same object as the renderer.
std::optional<WorkerViewComponent> FindFigure(std::span<FigureRenderer* const> figures, std::string_view name) {
    for (FigureRenderer* figure : figures) {
        if (figure->Object().GetName() == name) {
            return WorkerViewComponent{figure, figure->Object().GetComponent<Animator>()};
        }
    }
    return std::nullopt;
}

}  // namespace

WorkerSkinController::WorkerSkinController(SignalBus& signalBus, std::span<FigureRenderer* const> figures)
    : _signalBus(&signalBus) {
    const auto upRight = FindFigure(figures, "up_right");
    const auto downRight = FindFigure(figures, "down_right");
    const auto down = FindFigure(figures, "down");
    // All or nothing: the check comes before the first assignment, so one missing figure leaves
    // all three components at their defaults.
    if (!upRight || !downRight || !down) {
        Log::TraceWarning(GameLogTag::Manager, "[Pyx] Skin error");
        return;
    }
    _upRightComponent = *upRight;
    _downRightComponent = *downRight;
    _downComponent = *down;
    _isInitialized = true;
}

void WorkerSkinController::SetSkin(const SkeletonSkin& skin, int index) {
    if (!_isInitialized) {
        return;
    }
    SetSkinUp(skin, index);
    SetSkinDOwnRight(skin, index);
    SetSkinDown(skin, index);
    // Fired after the third figure, so listeners find the whole look in place.
    OnSkinChanged();
}

void WorkerSkinController::SetSkinUp(const SkeletonSkin& skin, int index) {
    // Each of these setters checks for itself, since they are also called directly, without
    // `SetSkin`.
    if (_isInitialized) {
        _upRightComponent.Apply(skin.UpRight, skin.GetNameForIndex(index));
    }
}

void WorkerSkinController::SetSkinDOwnRight(const SkeletonSkin& skin, int index) {
    if (_isInitialized) {
        _downRightComponent.Apply(skin.DownRight, skin.GetNameForIndex(index));
    }
}

void WorkerSkinController::SetSkinDown(const SkeletonSkin& skin, int index) {
    if (_isInitialized) {
        _downComponent.Apply(skin.Down, skin.GetNameForIndex(index));
    }
}

void WorkerSkinController::OnSkinChanged() {
    _signalBus->Fire(WorkerSkinChangedSignal{});
}

}  // namespace Game
