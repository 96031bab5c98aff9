#include "fx/outline/fx_outline_installer.h"

#include "engine/assets/templates/template.h"
#include "engine/container/di_container.h"
#include "fx/outline/fx_outline_manager.h"

namespace Game {

void FXOutlineInstaller::Install(DiContainer& container, const Asset<Template>& outline) {
    // The objects' handlers declare `OutlineUpdatedSignal` with the other signals they follow.
    container.BindPool<FXOutline, FXOutline::EOutlineType, FXOutline::EOutlineThickness, CustomOutlineType, float>(
        BlueprintHandle(outline), {.InitialSize = 10});
    container.Bind<FXOutlineManager>().As<IFXOutlineManager>();
}

}  // namespace Game
