/*
 * Drives a canvas group from one boolean signal, leaving the object itself active. Alpha and both
 * input switches come from the same flag: true gives 0 and off, false gives 1 and on, whatever
 * they held before.
 */
#include "ui/level/dialogue/dialogue_hidden_component.h"

#include "engine/container/signal_bus.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "ui/level/dialogue/dialogue_window_changed_signal.h"

namespace Game {

void DialogueHiddenComponent::Construct() {
    _canvasGroup = &Object().GetOrAddComponent<CanvasGroup>();
    _signalBus->Subscribe(this, &DialogueHiddenComponent::OnDialogueWindowChanged);
}

void DialogueHiddenComponent::OnDialogueWindowChanged(const DialogueWindowChangedSignal& signal) {
    _canvasGroup->SetAlpha(signal.Flag ? 0 : 1);
    _canvasGroup->Interactable = !signal.Flag;
    _canvasGroup->BlocksInput = !signal.Flag;
}

const ComponentType<DialogueHiddenComponent> dialogueHiddenComponentType;

}  // namespace Game
