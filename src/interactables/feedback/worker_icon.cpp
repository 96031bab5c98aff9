/*
 * Switches one icon between two scene objects, a lit and a dimmed one, and records which of them
 * applies. Either object may be unset, in which case its part of the work is skipped.
 * `WorkerIconController` sorts its row by the recorded `State`.
 */
#include "interactables/feedback/worker_icon.h"

#include "engine/data/fields.h"
#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "workers/icon_stack.h"

namespace Game {

namespace {

void SetSprite(SceneObject* look, const Asset<Sprite>& sprite) {
    if (look == nullptr) {
        return;
    }
    // A look without a sprite renderer is passed over silently.
    if (auto* renderer = look->GetComponent<SpriteRenderer>()) {
        renderer->Sprite = sprite;
    }
}

void Show(SceneObject* look, bool isShown) {
    if (look != nullptr) {
        look->SetActive(isShown);
    }
}

}  // namespace

void WorkerIcon::Describe(Fields& fields) {
    fields("_enable", _enable);
    fields("_disable", _disable);
}

void WorkerIcon::SetParametrs(Vector3 position, const IconStack& iconStack) {
    SetPosition(position);
    SetIcon(iconStack);
}

void WorkerIcon::SetPosition(Vector3 position) {
    Object().SetPosition(position);
}

void WorkerIcon::SetIcon(const IconStack& iconStack) {
    // Both sprites are replaced whichever look is showing, so a later switch needs no new sprite.
    SetSprite(_enable, iconStack.Enable);
    SetSprite(_disable, iconStack.Disable);
}

void WorkerIcon::Enable() {
    Show(_enable, true);
    Show(_disable, false);
    // The state has to change together with the looks, because sorting reads `State` and not what
    // is visible.
    State = EState::Enable;
}

void WorkerIcon::Disable() {
    Show(_enable, false);
    Show(_disable, true);
    State = EState::Disable;
}

void WorkerIcon::Unvisible() {
    Show(_enable, false);
    Show(_disable, false);
}

const ComponentType<WorkerIcon> workerIconType;

}  // namespace Game
