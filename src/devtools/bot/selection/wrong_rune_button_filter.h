#pragma once

#include "core/prelude.h"
#include "devtools/bot/bot_interfaces.h"

namespace Game {

/// Keeps the bot from pressing rune stones out of order: while a row of stones can be finished from here, only its
/// next button stays among the map's buttons; while none can, no button of any row stays.
class WrongRuneButtonFilter final : public Service, public IBotObjectFilter {
public:
    int Priority = 1000;

    int GetPriority() const override { return Priority; }
    std::vector<IInteractableTarget*> Filter(DiContainer& level,
                                             const std::vector<IInteractableTarget*>& targets) override;
};

}  // namespace Game
