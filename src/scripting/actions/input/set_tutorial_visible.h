#pragma once

#include "scripting/actions/tutorial/tutorial_seen_flag_action.h"

namespace Game {

/// Marks a level's tutorial as seen to its end, so that `CheckTutorialVisible` halts it on a later play.
///
///     - SetTutorialVisible: {TutorialId: level1}
class SetTutorialVisible final : public TutorialSeenFlagAction {
protected:
    void OnFlag(ISaveManager& saveManager, const std::string& id) override;
};

}  // namespace Game
