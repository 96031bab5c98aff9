#pragma once

#include "engine/graph/graph_action.h"
#include "meta/boosters/booster_type.h"
#include "scripting/fsm/tutorial_provider.h"

namespace Game {

class BonusManager;
class ITaskCancelControl;
class ITaskPredictionProvider;
class LevelSettingsManager;

/// Enters the restricted mode of a tutorial (`Toggle`) or leaves it: with it on, taps wait for a free worker unless
/// `AllowPrediction`, tasks cannot be cancelled unless `AllowCancel`, and the bonuses are put away unless
/// `AllowBonuses`; with it off, all of them come back, each bonus slot only once the bonus is unlocked. It acts once
/// the level's settings are read. `AllowPause` is accepted and changes nothing.
///
///     - TutorialModeToggle: {Toggle: true}
class TutorialModeToggle final : public GraphAction, public ITutorialProvider, public Owner {
public:
    bool Toggle = false;
    bool AllowBonuses = false;
    bool AllowCancel = false;
    bool AllowPause = true;
    bool AllowPrediction = true;

    void Describe(Fields& fields) override;
    void SetOption(DiContainer& container) override;
    void Dispose() override;
    void OnUpdate() override;

private:
    void ShowUnlockedSlots();
    void PutBonusesAway();
    bool IsUnlocked(BonusType type) const;

    ITaskPredictionProvider* _taskPredictionProvider = nullptr;
    ITaskCancelControl* _taskCancelControl = nullptr;
    LevelSettingsManager* _levelSettingsManager = nullptr;
    BonusManager* _bonusManager = nullptr;
    SignalBus* _signalBus = nullptr;
};

}  // namespace Game
