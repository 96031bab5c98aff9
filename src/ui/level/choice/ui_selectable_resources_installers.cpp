/*
 * Wires the resource choice in two scopes. The outer installer declares the signals and binds the
 * panel pool, the button template and the manager; the inner one runs for a panel and binds its
 * dismiss button, its component and its own pool of choice buttons. The button template passes
 * from the outer scope to the inner one under a shared id.
 */
#include <stdexcept>

#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "level/feedback/resource_choice_signals.h"
#include "ui/level/bars/named_blueprint.h"
#include "ui/level/choice/ui_selectable_resources_manager.h"

namespace Game {

namespace {

// The binding and the injected field both use this constant, so that the two ids cannot drift
// apart.
constexpr const char* ButtonTemplateId = "SelectableResourcesButton";

}  // namespace

/// The resource choice panels over the level's objects, under the canvas holder "SelectableResources".
class UISelectableResourcesManagerInstaller final : public Installer {
public:
    Asset<Template> SelectableResourcesTemplate{"ui/level/choice/selectable_resources"};
    Asset<Template> SelectableResourcesButtonTemplate{"ui/level/choice/selectable_resources_button"};

    void Describe(Fields& fields) override {
        fields("SelectableResourcesTemplate", SelectableResourcesTemplate);
        fields("SelectableResourcesButtonTemplate", SelectableResourcesButtonTemplate);
    }

    void InstallBindings(DiContainer& container) override;
};

/// One panel's own scope: its dismiss button, the panel itself, and the pool of its choice buttons.
class UISelectableResourcesInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override;

private:
    Inject<Asset<Template>> _selectableResourcesButtonTemplate{ButtonTemplateId};
};

void UISelectableResourcesManagerInstaller::InstallBindings(DiContainer& container) {
    container.DeclareSignal<ResourcesSelectedSignal, ResourcesSelectingSignal>();
    container.Bind<UISelectableResources::Pool>(Named(SelectableResourcesTemplate, "SelectableResources"),
                                                PoolSettings{.InitialSize = 2}, &Object(),
                                                std::string("SelectableResources"));
    // Only the panel's installer can receive this template, so other template injections are
    // unaffected.
    container.BindValue(SelectableResourcesButtonTemplate)
        .WithId(ButtonTemplateId)
        .For<UISelectableResourcesInstaller>();
    container.Bind<UISelectableResourcesManager>();
}

void UISelectableResourcesInstaller::InstallBindings(DiContainer& container) {
    // Switched-off objects are searched too, so a template whose dismiss button starts inactive is
    // still accepted.
    auto* dismiss = Object().GetComponentInChildren<Engine::Button>(Inactive::Include);
    if (dismiss == nullptr) {
        throw std::invalid_argument("The resource choice panel " + Object().GetPath() + " needs its dismiss button");
    }
    // The panel gets its dismiss button by injection, so the binding is limited to the panel's
    // type; the choice buttons look up their own button component instead.
    container.BindComponent(*dismiss).For<UISelectableResources>();
    container.BindNewComponent<UISelectableResources>(Object());
    // The choice buttons get a holder of their own, because the panel orders them by sibling
    // index, which counts among the children of one parent. A template without this child fails
    // here, at installation, rather than at the first choice.
    SceneObject* buttons = Object().FindDescendant("Buttons");
    if (buttons == nullptr) {
        throw std::invalid_argument("The resource choice panel " + Object().GetPath() + " needs its child Buttons");
    }
    // The pool belongs to this panel's scope, so two open panels do not share buttons.
    container.Bind<UISelectableResourcesButton::Pool>(BlueprintHandle(*_selectableResourcesButtonTemplate),
                                                      PoolSettings{.InitialSize = 2}, buttons);
}

const ComponentType<UISelectableResourcesManagerInstaller> uiSelectableResourcesManagerInstallerType;
const ComponentType<UISelectableResourcesInstaller> uiSelectableResourcesInstallerType;

}  // namespace Game
