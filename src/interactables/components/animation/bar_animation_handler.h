#pragma once

#include "core/prelude.h"
#include "engine/animation/track_entry.h"

namespace Engine {
class FigurePlayer;
}

namespace Game {

class BaseState;
struct RoundBarSpeedChangedSignal;
struct RoundBarStartSignal;
struct RoundBarStopSignal;

/// The common part of the handlers whose figure follows the round bar of a state on its own scene object: it hears
/// the level's bar signals (declared by the round bar's installer), keeps only those of its own state, and drives the
/// figure's track 0, which stands frozen until the first start.
class BarAnimationHandler : public Component {
public:
    FigurePlayer* SkeletalAnimation = nullptr;

    void Describe(Fields& fields) override;
    void OnStart() override;

protected:
    void Construct() override;

    virtual void OnBarStart(const RoundBarStartSignal& signal) = 0;
    virtual void OnBarSpeedChanged(float speed) = 0;
    virtual void OnBarStop() = 0;

    /// The entry on track 0; empty when the figure plays nothing.
    TrackHandle GetEntry() const;
    void SetEntryTimeScale(float timeScale) const;
    void Rewind() const;

    /// Seconds of the cycle at the last start: the time base of later speed changes.
    float _latestNecessaryAnimationTime = 0;

private:
    bool IsOwn(const BaseState* state) const;
    void OnStartSignal(const RoundBarStartSignal& signal);
    void OnSpeedSignal(const RoundBarSpeedChangedSignal& signal);
    void OnStopSignal(const RoundBarStopSignal& signal);

    Inject<SignalBus> _signalBus;
};

}  // namespace Game
