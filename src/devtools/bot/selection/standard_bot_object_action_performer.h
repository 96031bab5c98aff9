#pragma once

#include "core/prelude.h"
#include "devtools/bot/bot_interfaces.h"

namespace Game {

/// Taps the chosen object on the map, as a player would.
class StandardBotObjectActionPerformer final : public Service, public IBotActionPerformer {
public:
    void PerformAction(DiContainer& level, IInteractableTarget& target) override;

private:
    /// A target with a state that blocks another object: that object is freed and tapped. True when the target has one.
    bool TapBlockedObject(IInteractableTarget& target);
    /// A place that takes a dragged worker gets one, as the player drops him there. True when the target is one.
    static bool DropWorker(DiContainer& level, IInteractableTarget& target);
    void TapOnMap(SceneObject& object);
    /// A tap that opened a resource choice is answered with one of the offered kinds.
    static void AnswerChoice(DiContainer& level, IInteractableTarget& target);

    Inject<SignalBus> _signalBus;
};

}  // namespace Game
