#pragma once

#include <vector>

#include "core/prelude.h"
#include "devtools/bot/bot_interfaces.h"

namespace Game {

class ClampedButtonController;
class ReturnSteeringStateController;
class StateController;

/// Lets the bot hold a button down only where it helps: a button that opens a blocked way, or one pressed before, or
/// one held now. A held button is let go after 30 s of game time; an idle one is pressed only while two workers are
/// free, so that one is left for the way it opens.
class ClampedButtonFilter final : public Service, public IBotObjectFilter {
public:
    static constexpr double HoldTime = 30;
    static constexpr double ForgetTime = 60;

    int Priority = 10000;

    int GetPriority() const override { return Priority; }
    std::vector<IInteractableTarget*> Filter(DiContainer& level,
                                             const std::vector<IInteractableTarget*>& targets) override;

private:
    struct Pressed {
        Weak<SceneObject> Object;
        double SeenAt = 0;
    };

    /// The buttons of the gates on the blocked ways of the targets.
    std::vector<const ClampedButtonController*> FindBlockingButtons(DiContainer& level,
                                                                    const std::vector<IInteractableTarget*>& targets);
    /// Adds the held gates that bar the way from the home of the object's workers to it, each once.
    static void AddGatesOnBlockedWay(DiContainer& level, const StateController& target,
                                     std::vector<const ReturnSteeringStateController*>& gates);
    bool IsKept(DiContainer& level, IInteractableTarget* target, ClampedButtonController& button);
    Pressed* Find(const SceneObject* object);

    /// The buttons on which a task was seen, with the game time when it was first seen.
    std::vector<Pressed> _pressedButtons;
};

}  // namespace Game
