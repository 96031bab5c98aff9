/*
 * Binds the canvas already placed in the menu scene as ICanvas, where the global canvas is made
 * from a template.
 */
#include "core/prelude.h"
#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/scene/scene_object.h"
#include "ui/framework/canvas/ui_sub_canvas.h"

namespace Game {

/// The menu scene's canvas, found among the scene's objects.
class UISubCanvasInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        // Searching from the root finds the canvas even when it does not hang below the installer.
        UISubCanvas& canvas = Object().GetRoot().RequireComponentInChildren<UISubCanvas>();
        container.BindComponent(canvas).As<ICanvas>();
    }
};

const ComponentType<UISubCanvasInstaller> uiSubCanvasInstallerType;

}  // namespace Game
