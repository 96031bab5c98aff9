#pragma once

#include <map>

#include "core/prelude.h"
#include "devtools/bot/bot_interfaces.h"
#include "devtools/bot/selection/bot_target_view.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"

namespace Game {

/// Leaves an object of kind `T` alone while its task runs and for 30 s of game time from the moment the task was
/// first seen, so that the bot does not tap it again and again.
template <class T>
class TimeoutTypeFilter final : public Service, public IBotObjectFilter {
public:
    static constexpr double Timeout = 30;

    int Priority = 10000;

    int GetPriority() const override { return Priority; }

    std::vector<IInteractableTarget*> Filter(DiContainer& level,
                                             const std::vector<IInteractableTarget*>& targets) override {
        std::vector<IInteractableTarget*> kept;
        for (IInteractableTarget* target : targets) {
            if (dynamic_cast<T*>(target) == nullptr || IsKept(level, target)) {
                kept.push_back(target);
            }
        }
        return kept;
    }

private:
    bool IsKept(DiContainer& level, IInteractableTarget* target) {
        const SceneObject* object = target->GetSceneObject();
        if (object == nullptr) {
            return false;
        }
        const std::uintptr_t id = reinterpret_cast<std::uintptr_t>(object);
        const bool hasTask = BotTargetView::GetTask(level, target) != nullptr;
        if (hasTask && !_pressedButtons.contains(id)) {
            _pressedButtons[id] = Time::Scaled();
        }
        const auto pressed = _pressedButtons.find(id);
        if (pressed == _pressedButtons.end() || hasTask) {
            return target->IsInteractable() && target->IsAvailable() && !hasTask;
        }
        if (Time::Scaled() - pressed->second > Timeout) {
            _pressedButtons.erase(pressed);
        }
        return false;
    }

    /// The object, by its address, and the game time when a task on it was first seen.
    std::map<std::uintptr_t, double> _pressedButtons;
};

}  // namespace Game
