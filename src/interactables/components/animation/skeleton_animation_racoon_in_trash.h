#pragma once

#include "core/prelude.h"

namespace Engine {
class FigurePlayer;
}

namespace Game {

struct GameStateChangedSignal;

/// A creature that pops out of its hiding place at the start of the level and then idles, and may cheer in a loop
/// once the level is won.
class SkeletonAnimationRacoonInTrash final : public Component {
public:
    FigurePlayer* SkeletalAnimation = nullptr;
    std::string StartAnim;
    std::string IdleAnim;
    bool PlayStartAnimOnWin = false;

    void Describe(Fields& fields) override;

protected:
    void Construct() override;

private:
    void OnGameStateChanged(const GameStateChangedSignal& signal);

    Inject<SignalBus> _signalBus;
};

}  // namespace Game
