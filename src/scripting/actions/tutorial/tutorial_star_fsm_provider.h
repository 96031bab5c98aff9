#pragma once

#include "scripting/actions/tutorial/tutorial_step_action.h"

namespace Game {

/// The lesson on stars: only its text, closed by a touch anywhere.
///
///     - TutorialStarFSMProvider: {FSMMessage: tutorial.stars}
class TutorialStarFSMProvider final : public TutorialStepAction {
public:
    ArrowTutorial::EArrowType Arrow = ArrowTutorial::EArrowType::Up;

    void Describe(Fields& fields) override;
    void OnEnter() override;
};

}  // namespace Game
