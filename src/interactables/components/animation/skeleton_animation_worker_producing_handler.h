#pragma once

#include "core/prelude.h"

namespace Engine {
class FigurePlayer;
}

namespace Game {

class BaseState;

/// A figure that plays at double pace from its first frame whenever a worker starts on its state, and stands where
/// it is when the work ends.
class SkeletonAnimationWorkerProducingHandler final : public Component {
public:
    enum class EState { Start, Stop };

    FigurePlayer* SkeletalAnimation = nullptr;

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnUpdate() override;

protected:
    void Construct() override;

private:
    BaseState* _baseState = nullptr;
    EState _state = EState::Stop;
};

}  // namespace Game
