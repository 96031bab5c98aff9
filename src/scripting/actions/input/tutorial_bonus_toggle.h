#pragma once

#include "engine/graph/graph_action.h"
#include "scripting/fsm/tutorial_provider.h"

namespace Game {

class BonusManager;
class LevelSettingsManager;

/// Brings back every bonus unlocked by this level, slot and all (`Toggle`), or suspends them and puts their slots
/// away. It acts once the level's settings are read.
///
///     - TutorialBonusToggle: {Toggle: false}
class TutorialBonusToggle final : public GraphAction, public ITutorialProvider, public Owner {
public:
    bool Toggle = true;

    void Describe(Fields& fields) override;
    void SetOption(DiContainer& container) override;
    void Dispose() override;
    void OnUpdate() override;

private:
    LevelSettingsManager* _levelSettingsManager = nullptr;
    BonusManager* _bonusManager = nullptr;
    SignalBus* _signalBus = nullptr;
};

}  // namespace Game
