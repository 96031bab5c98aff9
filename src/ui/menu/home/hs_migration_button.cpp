/*
 * The button lives in a pool: a spawn activates it under the given parent, a despawn deactivates
 * it for reuse.
 */
#include "ui/menu/home/hs_migration_button.h"

#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/menu/migration/migration_window.h"

namespace Game {

const ComponentType<HSMigrationButton> hsMigrationButtonType;

void HSMigrationButton::Reinitialize(SceneObject* parent) {
    Object().SetActive(true);
    // Keeping the local placement lays the button out relative to its new parent, not at its
    // former world position.
    Object().SetParent(parent, KeepPlace::Local);
}

void HSMigrationButton::OnButtonClick() {
    HomeScreenButton::OnButtonClick();
    OpenWindow();
}

void HSMigrationButton::OpenWindow() {
    _menuWindowManager->Show<MigrationWindow>({MigrationWindow::WindowParams{.IsReopen = true}});
}

void HSMigrationButton::Despawned() {
    Object().SetActive(false);
}

}  // namespace Game
