#pragma once

#include "interactables/framework/state_controller.h"

namespace Game {

/// The linear controller that most kinds use or derive from: every finished interaction advances one state, and the
/// object sinks one depth layer once it stands on its last state, so that the finished object is drawn behind its
/// former neighbours.
class ForwardStateController : public StateController {
public:
    bool LastStateOnDownLayer = true;

    void Describe(Fields& fields) override;

    void NextState() override;
    /// Runs on to the last state, and past it when that one is still interactable.
    void ToEndState() override;
    void OnInteractionFinished(int multiplier) override;
    /// False while the current state is still to be worked.
    bool IsCountGoals() const override;
    bool IsAvailableBonus() const override;
    /// Finishing the current work frees the way point.
    bool IsPathWillUnblocked() const override;
    bool IsPathWillBeUnlockedDuringGameplay() const override;
};

}  // namespace Game
