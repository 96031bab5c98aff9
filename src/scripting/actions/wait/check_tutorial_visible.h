#pragma once

#include "scripting/actions/tutorial/tutorial_seen_flag_action.h"

namespace Game {

/// Lets a tutorial go on only while it has not been seen to its end: with the tutorial's flag set in the save, it
/// never finishes and the script halts there. `SetTutorialVisible` sets the flag.
///
///     - CheckTutorialVisible: {TutorialId: level1}
class CheckTutorialVisible final : public TutorialSeenFlagAction {
protected:
    void OnFlag(ISaveManager& saveManager, const std::string& id) override;
};

}  // namespace Game
