/*
 * Sets the seen mark for the given id in the active storage before saving, so that the save
 * includes it, then finishes.
 */
#include "scripting/actions/input/set_tutorial_visible.h"

#include "save/save_manager.h"
#include "save/storage/save_storage.h"

namespace Game {

namespace {

const GraphActionType<SetTutorialVisible> setTutorialVisibleType;

}  // namespace

void SetTutorialVisible::OnFlag(ISaveManager& saveManager, const std::string& id) {
    saveManager.GetActiveStorage().SetIsLevelTutorialAlreadyVisible(id);
    saveManager.Save(false);
    Finish();
}

}  // namespace Game
