#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "ui/framework/canvas/ui_global_canvas.h"
#include "ui/framework/windows/window_binding.h"
#include "ui/menu/shop/store_sheet_window.h"

namespace Game {

/// The test store's payment sheet, over every other window of the run, as the store that asks for it.
class StoreSheetInstaller final : public Installer {
public:
    Asset<Template> StoreSheetWindowTemplate{"windows/store_sheet"};

    void Describe(Fields& fields) override { fields("StoreSheetWindow", StoreSheetWindowTemplate); }

    void InstallBindings(DiContainer& container) override {
        BindWindow<StoreSheetWindow, UIGlobalCanvas>(container, StoreSheetWindowTemplate, "UI2022/Windows/StoreSheet")
            .As<Services::IStoreSheet>();
    }
};

const ComponentType<StoreSheetInstaller> storeSheetInstallerType;

}  // namespace Game
