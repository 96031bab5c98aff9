#pragma once

#include "level/settings/level_settings.h"
#include "level/states/game_manager_settings.h"
#include "level/states/game_state_entity.h"

namespace Game {

class AsyncManager;
class BoosterManager;
class CoinManager;
class CoinMarket;
class GameManager;
class IBooster;
class ISaveManager;
class WindowManager;
enum class BoosterType;

/// The level is lost: after a pause it counts the failure and offers the briefing, or first a booster. It starts with
/// the level's `LevelSettings`, by value, as element 0.
class GameOverState final : public GameStateEntity {
public:
    void Start(const GameStateArgs& args) override;
    void Dispose() override;

private:
    /// It outlives the state: a lost strike-five level goes on to the menu at once, and is still counted.
    static Routine CountFailure(std::shared_ptr<GameOverState> self, std::optional<LevelSettings> settings);
    /// From the third failure of the level a booster is advised before the briefing comes back.
    static Routine OfferBriefing(std::shared_ptr<GameOverState> self, int level, bool isVanLocked);
    /// With the advised booster recommended when the player took the advice.
    static void ShowBriefingAfterAdvice(WindowManager& windows, int level, BoosterType advised);
    /// Which booster to advise, and whether the briefing should then recommend it at all.
    BoosterType ChooseAdvice(const std::vector<std::shared_ptr<IBooster>>& candidates, int level,
                             bool& canRecommend) const;

    Inject<AsyncManager> _asyncManager;
    Inject<WindowManager> _windowManager;
    Inject<GameManager> _gameManager;
    Inject<BoosterManager> _boosterManager;
    Inject<CoinManager> _coinManager;
    Inject<CoinMarket> _coinMarket;
    Inject<GameStateSettings::GameOver> _settings;
    Inject<ISaveManager> _saveManager;
    Inject<SignalBus> _signalBus;
};

}  // namespace Game
