/*
 * Binds the overlay component from a template and gives it the object of a canvas found in the
 * installer's own object tree.
 */
#include "core/prelude.h"
#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "ui/framework/canvas/circle_fade_upperground.h"
#include "ui/framework/canvas/ui_sub_canvas.h"

namespace Game {

/// The menu's dimming with a round opening, laid over the menu canvas.
class CircleFadeUppergroundInstaller final : public Installer {
public:
    Asset<Template> UppergroundTemplate{"kit/circle_upperground"};

    void Describe(Fields& fields) override { fields("UppergroundTemplate", UppergroundTemplate); }

    void InstallBindings(DiContainer& container) override {
        // The search starts at the root, so the canvas may sit in any branch and not just below
        // this installer. It has to exist before the bindings are installed.
        UISubCanvas& canvas = Object().GetRoot().RequireComponentInChildren<UISubCanvas>();
        container.BindTemplate<CircleFadeUpperground>(UppergroundTemplate, &canvas.Object());
    }
};

const ComponentType<CircleFadeUppergroundInstaller> circleFadeUppergroundInstallerType;

}  // namespace Game
