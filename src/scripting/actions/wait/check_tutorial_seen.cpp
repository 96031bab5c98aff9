/*
 * Asks the active save storage on entry whether a tutorial's flag is set, and sends one of two
 * events.
 */
#include "scripting/actions/wait/check_tutorial_seen.h"

#include "engine/container/di_container.h"
#include "engine/data/fields.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"

namespace Game {

namespace {

const GraphActionType<CheckTutorialSeen> checkTutorialSeenType;

}  // namespace

void CheckTutorialSeen::Describe(Fields& fields) {
    fields("TutorialId", TutorialId);
    fields("SendTrueEvent", SendTrueEvent);
    fields("SendFalseEvent", SendFalseEvent);
}

void CheckTutorialSeen::SetOption(DiContainer& container) {
    _saveManager = container.TryResolve<ISaveManager>();
}

void CheckTutorialSeen::OnEnter() {
    const std::string id = TutorialId.Get(Variables());
    // The order matters: an empty id never reaches the storage, and the manager is tested before
    // it is used. Either failure gives the false event.
    const bool isSeen =
        !id.empty() && _saveManager && _saveManager->GetActiveStorage().GetIsLevelTutorialAlreadyVisible(id);
    SendEvent(isSeen ? SendTrueEvent : SendFalseEvent);
}

}  // namespace Game
