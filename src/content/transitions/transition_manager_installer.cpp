#include "content/transitions/transition_layer.h"
#include "content/transitions/transition_manager.h"
#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "ui/framework/canvas/ui_global_canvas.h"

namespace Game {

/// The full-screen transitions, over every scene of the run.
class TransitionManagerInstaller final : public Installer {
public:
    void Describe(Fields& fields) override {
        fields("LayerTemplate", _layerTemplate);
        fields("FadeSpeed", _fadeSpeed);
        fields("CardScene", _cardScene);
    }

    void InstallBindings(DiContainer& container) override {
        // Above every window of the global canvas.
        container.BindTemplate<TransitionLayer>([&container, layer = _layerTemplate](SceneObject*) -> SceneObject& {
            const auto& canvas =
                *static_cast<UIGlobalCanvas*>(container.Obtain({TypeOf<UIGlobalCanvas>()}, false).Value);
            SceneObject* parent = canvas.Object().Find("Transitions");
            if (!parent) {
                throw ContainerError("The transitions need the global canvas's child \"Transitions\"");
            }
            return BlueprintHandle(layer).Build(parent);
        });
        container.BindValue(_fadeSpeed).WithId("FadeSpeed").For<TransitionManager>();
        container.BindValue(_cardScene).WithId("CardScene").For<TransitionManager>();
        container.Bind<TransitionManager>();
    }

private:
    /// Holds the cover of the fades and the image of the circle wipes.
    Asset<Template> _layerTemplate{"transitions/layer"};
    float _fadeSpeed = 3;  ///< Opacity per second.
    /// The scene of the start-up that shows nothing but the start-up card, as the layer's card does.
    std::string _cardScene = "empty";
};

const ComponentType<TransitionManagerInstaller> transitionManagerInstallerType;

}  // namespace Game
