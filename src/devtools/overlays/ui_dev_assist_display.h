#pragma once

#include <string>

#include "core/prelude.h"

namespace Engine {
class Text;
}

namespace Game {

class DevModeManager;
class DifficultyManager;
class LevelSettingsManager;
struct DevModeChangedSignal;
struct TimeManagerInitializedSignal;

/// The developer's readout of how the difficulty assistance treats the level, written once as its timer starts:
/// the time-assist step, the assisted time, the resource assistance, the challenge time and the boosts taken before.
/// It shows only in developer mode.
class UIDevAssistDisplay final : public Component {
public:
    /// "2:05" for 125 seconds.
    static std::string FormatTime(int seconds);
    /// On how many of the levels before this one the difficulty boost was used.
    std::string GetScoreStats(int level) const;

    void Describe(Fields& fields) override;

private:
    void Construct() override;
    void OnDevModeChanged(const DevModeChangedSignal& signal);
    void OnTimeManagerInitialized(const TimeManagerInitializedSignal& signal);

    Engine::Text* _text = nullptr;

    Inject<SignalBus> _signalBus;
    Inject<DevModeManager> _devModeManager;
    Inject<DifficultyManager> _difficultyManager;
    Inject<LevelSettingsManager> _levelSettingsManager;
};

}  // namespace Game
