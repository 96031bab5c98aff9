/*
 * Finishes the action when the active save storage lacks the tutorial's flag; with the flag set,
 * OnFlag does nothing.
 */
#include "scripting/actions/wait/check_tutorial_visible.h"

#include "save/save_manager.h"
#include "save/storage/save_storage.h"

namespace Game {

namespace {

const GraphActionType<CheckTutorialVisible> checkTutorialVisibleType;

}  // namespace

void CheckTutorialVisible::OnFlag(ISaveManager& saveManager, const std::string& id) {
    if (!saveManager.GetActiveStorage().GetIsLevelTutorialAlreadyVisible(id)) {
        Finish();
    }
}

}  // namespace Game
