#pragma once

#include "engine/graph/graph_action.h"
#include "meta/boosters/booster_type.h"
#include "scripting/fsm/tutorial_provider.h"

namespace Game {

class BonusManager;
class IGameAnalyticsGroup;

/// Tops a bonus up to `Count` for a lesson, as a gift that analytics hears of; a count already that high stays.
///
///     - BonusCountChange: {BonusType: MultifunctionalHammer, Count: 3}
class BonusCountChange final : public GraphAction, public ITutorialProvider, public Owner {
public:
    Game::BonusType BonusType = Game::BonusType::MultifunctionalHammer;
    int Count = 0;

    void Describe(Fields& fields) override;
    void SetOption(DiContainer& container) override;
    void Dispose() override;
    void OnEnter() override;

private:
    BonusManager* _bonusManager = nullptr;
    IGameAnalyticsGroup* _gameAnalyticsGroup = nullptr;
};

}  // namespace Game
