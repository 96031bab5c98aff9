/*
 * Resets a pooled goal icon each time it is handed out and switches it off when it goes back.
 * Construct finds the image once, and every spawn relies on that pointer. The sprite comes through
 * an asynchronous request, while place, colour and scale are set at once.
 */
#include "fx/goals/fx_flying_goal.h"

#include "content/icons/ui_icon_locator.h"
#include "engine/math/color.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/images/image.h"
#include "ui/level/canvas/ui_game_canvas.h"

namespace Game {

void FXFlyingGoal::Construct() {
    // The icon is the child named so; the glow behind it is an image too.
    SceneObject* icon = Object().Find("Icon");
    // Without a child of that name, an image found among the children is used instead.
    _image = icon != nullptr ? &icon->RequireComponent<Image>() : &Object().RequireComponentInChildren<Image>();
}

void FXFlyingGoal::Spawned(Vector3 position, const std::string& iconName) {
    Object().SetActive(true);
    Object().SetPosition(position);
    _image->SetColor(Color::White());
    // The manager's flights leave the icon at scale 1.5 or 2, so a reused one must be brought back
    // to 1.
    Object().SetLocalScale({1, 1, 1});
    // The request may outlive the icon, so the handle is weak and a late sprite is dropped.
    _uiIconLocator->GetGoalIconAsync(iconName, [self = Weak<FXFlyingGoal>(this)](Asset<Sprite> sprite) {
        if (self) {
            self->_image->SetSprite(std::move(sprite));
        }
    });
}

void FXFlyingGoal::Despawned() {
    Object().SetActive(false);
}

const ComponentType<FXFlyingGoal> fxFlyingGoalType;

}  // namespace Game
