#include "core/prelude.h"
#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "map/input/input_ui_signals.h"
#include "ui/framework/canvas/ui_global_canvas.h"

namespace Game {

/// The canvas of the whole run, with the signals that its widgets hear in every scene.
class UIGlobalCanvasInstaller final : public Installer {
public:
    Asset<Template> GlobalCanvasTemplate{"kit/global_canvas"};

    void Describe(Fields& fields) override { fields("GlobalCanvasTemplate", GlobalCanvasTemplate); }

    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<CanvasUpdateSignal>();
        // The buttons of the global windows listen for blocked input, so these must be known above every scene.
        container.DeclareSignal<InputUIBlockedSignal, InputUIUnblockedSignal>();
        container.BindTemplate<UIGlobalCanvas>(GlobalCanvasTemplate).As<ICanvas>();
        // The developer's frame-rate readout is a canvas of its own, bound beside the profiler that refreshes it.
    }
};

const ComponentType<UIGlobalCanvasInstaller> uiGlobalCanvasInstallerType;

}  // namespace Game
