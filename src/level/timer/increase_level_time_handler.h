#pragma once

#include <optional>

#include "core/prelude.h"

namespace Game {

class AsyncManager;
class FXPlayable;
class FXPlayer;
class GameManager;
class TimeManager;
class UIGameCanvas;
struct IncreaseLevelTimeSignal;

/// Adds extra time to the level: spread over 100 frames for the signal, at once for the fail window. Either way a lost
/// level goes back to play. While the time comes in over the frames, its effect rides the fill point of the HUD's time
/// bar.
class IncreaseLevelTimeHandler final : public Service, public IInitializable {
public:
    static constexpr int Frames = 100;

    explicit IncreaseLevelTimeHandler(Asset<Template> timeIncreaseEffect);

    /// Failures on the way are logged, never thrown.
    void InstantIncreaseLevelTime(float value);

    void Initialize() override;

private:
    void OnIncreaseLevelTime(const IncreaseLevelTimeSignal& signal);
    Routine IncreaseOverFrames(float value);
    void ResumePlay();
    /// Where the time bar is filled to, on the map where effects play; none without a HUD.
    std::optional<Vector3> TimeBarPoint() const;

    Asset<Template> _timeIncreaseEffect;

    Inject<TimeManager> _timeManager;
    Inject<GameManager> _gameManager;
    Inject<AsyncManager> _asyncManager;
    Inject<SignalBus> _signalBus;
    InjectOptional<FXPlayer> _fxPlayer;
    InjectOptional<UIGameCanvas> _gameCanvas;
};

}  // namespace Game
