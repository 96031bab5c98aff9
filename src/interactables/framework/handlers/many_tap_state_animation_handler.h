#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"

namespace Engine {
class FigureRenderer;
}

namespace Game {

class BaseState;
struct TapableBarStartedSignal;
struct TapableBarUpdatedSignal;

/// Shows a tap series' progress on the object's figure: each count of taps plays its own looping clip.
class ManyTapStateAnimationHandler final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnDestroy() override;

private:
    void Construct() override;
    void OnBarStarted(const TapableBarStartedSignal& signal);
    void OnBarUpdated(const TapableBarUpdatedSignal& signal);
    void Show(const BaseState* state, int value);

    /// The object's own when left empty.
    Engine::FigureRenderer* _animation = nullptr;
    /// One clip for each count of taps, from the start to the full series.
    std::vector<std::string> _animationOrder;
    BaseState* _parentBaseSate = nullptr;
    Inject<SignalBus> _signalBus;
};

}  // namespace Game
