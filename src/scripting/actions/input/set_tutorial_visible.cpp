#include "scripting/actions/input/set_tutorial_visible.h"

#include "engine/container/di_container.h"
#include "engine/data/fields.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"

namespace Game {

namespace {

const GraphActionType<SetTutorialVisible> setTutorialVisibleType;

}  // namespace

void SetTutorialVisible::Describe(Fields& fields) {
    fields("TutorialId", TutorialId);
}

void SetTutorialVisible::SetOption(DiContainer& container) {
    _saveManager = container.TryResolve<ISaveManager>();
}

void SetTutorialVisible::OnEnter() {
    const std::string id = TutorialId.Get(Variables());
    if (id.empty() || !_saveManager) {
        return;
    }
    _saveManager->GetActiveStorage().SetIsLevelTutorialAlreadyVisible(id);
    _saveManager->Save(false);
    Finish();
}

}  // namespace Game
