#pragma once

#include <algorithm>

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
    struct Pressed {
        Weak<SceneObject> Object;
        double SeenAt = 0;
    };

    bool IsKept(DiContainer& level, IInteractableTarget* target) {
        SceneObject* object = target->GetSceneObject();
        if (object == nullptr) {
            return false;
        }
        // Objects of earlier levels are gone, and their records with them.
        std::erase_if(_pressedButtons, [](const Pressed& pressed) { return pressed.Object.Get() == nullptr; });
        auto pressed =
            std::ranges::find_if(_pressedButtons, [object](const Pressed& entry) { return entry.Object == object; });
        const bool hasTask = BotTargetView::GetTask(level, target) != nullptr;
        if (hasTask && pressed == _pressedButtons.end()) {
            _pressedButtons.push_back({object, Time::Scaled()});
            pressed = std::prev(_pressedButtons.end());
        }
        if (pressed == _pressedButtons.end() || hasTask) {
            return target->IsInteractable() && target->IsAvailable() && !hasTask;
        }
        if (Time::Scaled() - pressed->SeenAt > Timeout) {
            _pressedButtons.erase(pressed);
        }
        return false;
    }

    /// The objects on which a task was seen, with the game time when it was first seen.
    std::vector<Pressed> _pressedButtons;
};

}  // namespace Game
