#include "scripting/actions/wait/check_tutorial_visible.h"

#include "engine/container/di_container.h"
#include "engine/data/fields.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"

namespace Game {

namespace {

const GraphActionType<CheckTutorialVisible> checkTutorialVisibleType;

}  // namespace

void CheckTutorialVisible::Describe(Fields& fields) {
    fields("TutorialId", TutorialId);
}

void CheckTutorialVisible::SetOption(DiContainer& container) {
    _saveManager = container.TryResolve<ISaveManager>();
}

void CheckTutorialVisible::OnEnter() {
    const std::string id = TutorialId.Get(Variables());
    if (id.empty() || !_saveManager) {
        return;
    }
    if (!_saveManager->GetActiveStorage().GetIsLevelTutorialAlreadyVisible(id)) {
        Finish();
    }
}

}  // namespace Game
