/*
 * Reads the tutorial id on entry and hands it to OnFlag, where a derived action does its work.
 * OnFlag is called from here only with a non-empty id and a resolved save manager.
 */
#include "scripting/actions/tutorial/tutorial_seen_flag_action.h"

#include "engine/container/di_container.h"
#include "engine/data/fields.h"
#include "save/save_manager.h"

namespace Game {

void TutorialSeenFlagAction::Describe(Fields& fields) {
    fields("TutorialId", TutorialId);
}

void TutorialSeenFlagAction::SetOption(DiContainer& container) {
    _saveManager = container.TryResolve<ISaveManager>();
}

void TutorialSeenFlagAction::OnEnter() {
    const std::string id = TutorialId.Get(Variables());
    if (id.empty() || !_saveManager) {
        return;
    }
    OnFlag(*_saveManager, id);
}

}  // namespace Game
