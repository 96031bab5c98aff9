/*
 * Runs a tutorial step whose kind, target and arrow come from the script's data. On entry it
 * finishes at once if the text is to be skipped, else shows the step on its target, or shows it
 * with no target for the kinds that allow that. If none of these fits, nothing is shown and the
 * action stays unfinished.
 */
#include "scripting/actions/tutorial/tutorial_fsm_provider.h"

#include "core/localization/localization_system.h"
#include "engine/container/di_container.h"
#include "engine/data/fields.h"
#include "engine/math/codecs.h"
#include "level/states/game_manager.h"

namespace Game {

namespace {

const GraphActionType<TutorialFSMProvider> tutorialFSMProviderType;

}  // namespace

void TutorialFSMProvider::Describe(Fields& fields) {
    TutorialStepAction::Describe(fields);
    fields("Enum", Enum);
    fields("TargetObject", TargetObject);
    fields("Arrow", Arrow);
    fields("WithBonusCancel", WithBonusCancel);
    fields("IsNeedMessage", IsNeedMessage);
    fields("CustomCenterOffset", _customCenterOffset);
    fields("CustomRadiusIncrement", _customRadiusIncrement);
}

void TutorialFSMProvider::ResolveServices(DiContainer& container) {
    _gameManager = container.TryResolve<GameManager>();
    _localizationSystem = container.TryResolve<LocalizationSystem>();
}

void TutorialFSMProvider::DropServices() {
    _gameManager = nullptr;
    _localizationSystem = nullptr;
}

void TutorialFSMProvider::OnEnter() {
    PrepareDone();
    const std::string key = Message();
    // Skipping needs both services; if either is missing, the key goes unchecked and the step
    // carries on.
    if (IsNeedMessage && _gameManager && _localizationSystem && IsSkipped(key, *_gameManager, *_localizationSystem)) {
        Finish();
        return;
    }
    if (SceneObject* target = TargetObject.Get(Variables())) {
        ShowStep({key, Enum, target, Arrow, GetDone(), WithBonusCancel,
                  TutorialWindow::TutorialAdditionalParams{.CustomCenterOffset = _customCenterOffset,
                                                           .CustomRadiusIncrement = _customRadiusIncrement}});
    } else if (IsWithoutTarget(Enum)) {
        // A bare nullptr would be passed as std::nullptr_t; the cast keeps this argument a
        // SceneObject*, as in the call above. The custom offset and radius are not passed here, so
        // they have no effect on a step without a target.
        ShowStep({key, Enum, static_cast<SceneObject*>(nullptr), Arrow, GetDone(), WithBonusCancel});
    }
}

}  // namespace Game
