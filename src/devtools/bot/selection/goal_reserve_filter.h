#pragma once

#include "core/prelude.h"
#include "devtools/bot/bot_interfaces.h"

namespace Game {

/// Keeps the stock that the level's unfinished goals need and that its closed gates wait to see: an object that is no
/// goal's target is skipped while its cost would take the stock of a resource below what the count goals ask for, the
/// goals' own targets cost and the gates that read the stock wait for. So the bot does not build a home with the wood
/// that it must collect, nor spend on a fence the food that a goal's stump needs, nor the wood saved up for a gate.
///
/// The stock is held back only while it can still grow without that object: while another target that gives the
/// resource can be worked now or once it has grown back, or while the stock already covers the reserve. When nothing
/// else can add to it, as where the bridge to the only wood costs wood, the spend goes ahead, for it may be the way to
/// more; but never on a workers' home, whose upgrade opens no way, while what lies beyond a goal's object (the
/// storehouse past the first level's stump) can only be reached with the stock held back.
///
/// A converter, once started, eats its cost from the stock by itself whenever the stock has any: the bot never starts
/// one, as by calling the woodcutters back to their camp, that would eat a resource held back.
class GoalReserveFilter final : public Service, public IBotObjectFilter {
public:
    int Priority = 50;

    int GetPriority() const override { return Priority; }
    std::vector<IInteractableTarget*> Filter(DiContainer& level,
                                             const std::vector<IInteractableTarget*>& targets) override;
};

}  // namespace Game
