#pragma once

#include "core/prelude.h"
#include "devtools/bot/bot_interfaces.h"

namespace Game {

/// Asks the selectors by priority, the higher first, and takes the first answer.
class StandardBotObjectSelector final : public Service, public IBotObjectSelector {
public:
    IInteractableTarget* Select(DiContainer& level, const std::vector<IInteractableTarget*>& targets) override;

private:
    void Construct() override;

    std::vector<IBotObjectSelectorWithPriority*> _gameplayStrategiesSelector;
    InjectAll<IBotObjectSelectorWithPriority> _selectors;
};

}  // namespace Game
