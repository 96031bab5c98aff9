/*
 * One platform test decides both whether the object is active from its creation and what
 * IsAvailable reports, so the two agree; a tap leaves the quitting itself to the back button
 * handler's dialog.
 */
#include "ui/menu/home/hs_exit_button.h"

#include "core/platform/game_platform_helper.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "ui/level/pause/back_button_handler.h"

namespace Game {

const ComponentType<HSExitButton> hsExitButtonType;

void HSExitButton::OnCreate() {
    HomeScreenButton::OnCreate();
    Object().SetActive(GamePlatformHelper::IsDesktopPlatform());
}

bool HSExitButton::IsAvailable() const {
    return GamePlatformHelper::IsDesktopPlatform();
}

void HSExitButton::OnButtonClick() {
    HomeScreenButton::OnButtonClick();
    _backButtonHandler->ShowQuitDialog();
}

}  // namespace Game
