/*
 * Switches a canvas group between shown and hidden as the comic open and close signals arrive,
 * leaving the object itself active. Nothing counts the opens, so a single close signal restores
 * it, and always to full alpha with input on.
 */
#include "ui/level/comics/comics_hidden_component.h"

#include "engine/container/signal_bus.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "ui/level/comics/comics_signals.h"

namespace Game {

void ComicsHiddenComponent::Construct() {
    // The group must exist before the subscriptions, as both handlers use it unchecked.
    _canvasGroup = &Object().GetOrAddComponent<CanvasGroup>();
    _signalBus->Subscribe(this, &ComicsHiddenComponent::OnComicsOpen);
    _signalBus->Subscribe(this, &ComicsHiddenComponent::OnComicsClose);
}

void ComicsHiddenComponent::OnComicsOpen(const ComicsOpenSignal& /*signal*/) {
    _canvasGroup->SetAlpha(0);
    _canvasGroup->Interactable = false;
    _canvasGroup->BlocksInput = false;
}

void ComicsHiddenComponent::OnComicsClose(const ComicsCloseSignal& /*signal*/) {
    _canvasGroup->SetAlpha(1);
    _canvasGroup->Interactable = true;
    _canvasGroup->BlocksInput = true;
}

const ComponentType<ComicsHiddenComponent> comicsHiddenComponentType;

}  // namespace Game
