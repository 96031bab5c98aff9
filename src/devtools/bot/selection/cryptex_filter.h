#pragma once

#include "core/prelude.h"
#include "devtools/bot/bot_interfaces.h"

namespace Game {

/// Leaves alone a code lock's dial that already shows its face, so that the bot does not turn it past.
class CryptexFilter final : public Service, public IBotObjectFilter {
public:
    int Priority = 10000;

    int GetPriority() const override { return Priority; }
    std::vector<IInteractableTarget*> Filter(DiContainer& level,
                                             const std::vector<IInteractableTarget*>& targets) override;
};

}  // namespace Game
