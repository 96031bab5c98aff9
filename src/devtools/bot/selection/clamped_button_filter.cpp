#include "devtools/bot/selection/clamped_button_filter.h"

#include <algorithm>

#include "devtools/bot/selection/bot_target_view.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "interactables/kinds/buttons/clamped_button_controller.h"

namespace Game {

namespace {

/// An idle button is held only with one more free worker than the hold takes.
constexpr int FreeWorkersToHold = 2;

}  // namespace

std::vector<IInteractableTarget*> ClampedButtonFilter::Filter(DiContainer& level,
                                                              const std::vector<IInteractableTarget*>& targets) {
    // Objects of earlier levels are gone, and their records with them.
    std::erase_if(_pressedButtons, [](const Pressed& pressed) { return pressed.Object.Get() == nullptr; });
    const std::vector<const ClampedButtonController*> blocking = FindBlockingButtons(level, targets);
    std::vector<IInteractableTarget*> kept;
    for (IInteractableTarget* target : targets) {
        auto* button = dynamic_cast<ClampedButtonController*>(target);
        if (button == nullptr) {
            kept.push_back(target);
            continue;
        }
        const bool isWanted = std::ranges::find(blocking, button) != blocking.end() ||
                              Find(button->GetSceneObject()) != nullptr || button->IsBusy();
        if (isWanted && IsKept(level, target, *button)) {
            kept.push_back(target);
        }
    }
    return kept;
}

std::vector<const ClampedButtonController*> ClampedButtonFilter::FindBlockingButtons(
    DiContainer& /*level*/, const std::vector<IInteractableTarget*>& /*targets*/) {
    // TODO: the buttons of the return-steering gates on the targets' blocked ways, once those gates are built.
    return {};
}

bool ClampedButtonFilter::IsKept(DiContainer& level, IInteractableTarget* target, ClampedButtonController& button) {
    SceneObject* object = button.GetSceneObject();
    const bool hasTask = BotTargetView::GetTask(level, target) != nullptr;
    Pressed* pressed = Find(object);
    if (hasTask && pressed == nullptr) {
        _pressedButtons.push_back({object, Time::Scaled()});
        pressed = &_pressedButtons.back();
    }
    if (pressed != nullptr) {
        const double held = Time::Scaled() - pressed->SeenAt;
        if (held > HoldTime && button.IsBusy()) {
            return true;
        }
        if (button.IsEmpty() && !hasTask) {
            if (held > ForgetTime) {
                std::erase_if(_pressedButtons, [object](const Pressed& entry) { return entry.Object == object; });
            }
            return false;
        }
    }
    if (target->IsInteractable() && target->IsAvailable()) {
        return !hasTask && BotTargetView::HasFreeWorkers(level, target, FreeWorkersToHold);
    }
    return false;
}

ClampedButtonFilter::Pressed* ClampedButtonFilter::Find(const SceneObject* object) {
    auto found =
        std::ranges::find_if(_pressedButtons, [object](const Pressed& entry) { return entry.Object == object; });
    return found != _pressedButtons.end() ? &*found : nullptr;
}

}  // namespace Game
