#include "ui/menu/promo/update_window.h"

#include "content/network/network_manager.h"
#include "content/network/network_signals.h"
#include "core/context/configs.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/device/device.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/menu_window_manager.h"

namespace Game {

const ComponentType<UpdateWindow> updateWindowType;

void UpdateWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields("UpdateButton", _updateButton);
}

void UpdateWindow::SubConstruct() {
    if (MenuWindowManager* manager = _menuWindowManager.Get()) {
        manager->RegisterWindow(*this);
    }
}

void UpdateWindow::Initialize() {
    BaseWindow::Initialize();
    _updateButton->onClick.Add(this, &UpdateWindow::OnUpdateClick);
}

void UpdateWindow::Dispose() {
    BaseWindow::Dispose();
    _updateButton->onClick.Remove(this);
}

void UpdateWindow::OnShowBegin(const WindowArgs& args) {
    BaseWindow::OnShowBegin(args);
    _signalBus->Fire(NetworkForceCheckSignal{});
    Object().SetAsLastSibling();
}

void UpdateWindow::OnUpdateClick() {
    const UrlSettings& urls = Configs::Get().Urls;
    Engine::Device::OpenLink(urls.StoreDetailsUrl + urls.StorePackageId);
    // The window belongs to the menu's manager, so the global one only takes it out of the queue: the window stays,
    // as the player comes back from the store page to a version that still needs the update.
    _windowManager->Hide(*this);
}

}  // namespace Game
