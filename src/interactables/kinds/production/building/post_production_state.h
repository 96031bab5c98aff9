#pragma once

#include "engine/animation/track_entry.h"
#include "interactables/framework/base_state.h"

namespace Game::Buildings {

/// A production building's finish: it hisses its `Finish` sound and plays its figure's `Clip` once, and the building
/// moves on when the figure completes its clip. A state without a figure never reports its end, so its building stays
/// at its finish.
class PostProductionState final : public BaseState {
public:
    std::string Clip = "finish";

    void Describe(Fields& fields) override;
    void Enter() override;
    void Exit() override;

private:
    void OnAnimationComplete(const Engine::TrackHandle& entry);

    /// The state's figure, taken on entry and heard until the state is left; none when the state has no figure.
    Engine::FigurePlayer* _postProductionAnimation = nullptr;
};

}  // namespace Game::Buildings
