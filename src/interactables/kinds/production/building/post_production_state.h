#pragma once

#include "interactables/framework/base_state.h"

namespace Game::Buildings {

/// A production building's finish: it hisses its `Finish` sound and plays its figure's `Clip` once, and the building
/// moves on when the clip is done. A state with no such clip to play moves it on at its first frame of play, so that a
/// building whose figure is missing never stands still for good.
class PostProductionState final : public BaseState {
public:
    std::string Clip = "finish";

    void Describe(Fields& fields) override;
    void Enter() override;
    void Tick() override;
    void Exit() override;

private:
    void Finish();

    /// This entry still waits for its finish; a clip that ends after the state was left is not heard.
    bool _isWaiting = false;
    /// No clip: the finish waits for the first frame of play, out of the entry's own step.
    bool _isFinishDue = false;
};

}  // namespace Game::Buildings
