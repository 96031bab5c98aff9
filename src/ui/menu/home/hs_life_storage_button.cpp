/*
 * A tap runs the shared button handling first, then shows the spare-lives window with its tab
 * index set to the storage tab.
 */
#include "ui/menu/home/hs_life_storage_button.h"

#include "engine/scene/component_type.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/menu/lives/life_storage_window.h"

namespace Game {

const ComponentType<HSLifeStorageButton> hsLifeStorageButtonType;

void HSLifeStorageButton::OnButtonClick() {
    HomeScreenButton::OnButtonClick();
    _menuWindowManager->Show<LifeStorageWindow>(
        {LifeStorageWindow::WindowParams{.TabIndex = LifeStorageWindow::StorageTabIndex}});
}

}  // namespace Game
