/*
 * Registers the fade manager with the two values it injects: a canvas group built from a template,
 * and the fade speed. The group comes from a callback that looks up its parent on the global
 * canvas when it runs.
 */
#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "level/fader/fade_manager.h"
#include "ui/framework/canvas/ui_global_canvas.h"

namespace Game {

/// The screen fader, above everything on the global canvas.
class FadeManagerInstaller final : public Installer {
public:
    Asset<Template> FaderTemplate{"level/fader"};
    int FadeSpeed = 3;  ///< Opacity a second.

    void Describe(Fields& fields) override {
        fields("FaderTemplate", FaderTemplate);
        fields("FadeSpeed", FadeSpeed);
    }

    void InstallBindings(DiContainer& container) override {
        // The template is captured by value but the container by reference, so the container must
        // still exist when the callback runs.
        const auto build = [&container, fader = FaderTemplate](SceneObject* /*host*/) -> SceneObject& {
            const Resolution canvas = container.Obtain({TypeOf<UIGlobalCanvas>()}, false);
            SceneObject* transitions = static_cast<UIGlobalCanvas*>(canvas.Value)->Object().Find("Transitions");
            // The fader has no place to go without this child, so a missing one stops the build
            // with an error.
            if (!transitions) {
                throw ContainerError("FadeManager needs the canvas child \"Transitions\"");
            }
            return fader->Build(transitions);
        };
        container.BindTemplate<CanvasGroup>(build).WithId("Fader").For<FadeManager>();
        // Type and id must both match the manager's Inject<int> field.
        container.BindValue(FadeSpeed).WithId("FadeSpeed").For<FadeManager>();
        container.Bind<FadeManager>();
    }
};

const ComponentType<FadeManagerInstaller> fadeManagerInstallerType;

}  // namespace Game
