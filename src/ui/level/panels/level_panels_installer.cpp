#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "ui/level/bonus/bonus_panel.h"
#include "ui/level/bonus/bonus_panel_signals.h"
#include "ui/level/canvas/ui_game_canvas.h"
#include "ui/level/panels/service_panel.h"

namespace Game {

/// The small HUD panels that stand in the canvas's safe area beside the strip: the bonus slots and the level number.
class LevelPanelsInstaller final : public Installer {
public:
    Asset<Template> ServicePanelTemplate{"ui/level/panels/service_panel"};
    Asset<Template> BonusPanelTemplate{"ui/level/bonus/bonus_panel"};
    Asset<Template> BonusPanelItemTemplate{"ui/level/bonus/bonus_slot"};

    void Describe(Fields& fields) override {
        fields("ServicePanelTemplate", ServicePanelTemplate);
        fields("BonusPanelTemplate", BonusPanelTemplate);
        fields("BonusPanelItemTemplate", BonusPanelItemTemplate);
    }

    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<ToggleBonusSlotSignal, BonusPanelUpdateSignal>();
        container.BindPool<BonusPanelItem, SceneObject*, std::shared_ptr<IBonus>>(BonusPanelItemTemplate,
                                                                                  {.InitialSize = 2}, &Object());
        container.BindTemplate<BonusPanel>(InSafeArea(container, BonusPanelTemplate));
        container.BindTemplate<ServicePanel>(InSafeArea(container, ServicePanelTemplate));
    }

private:
    /// The canvas is made by its own installer, so the panel finds its holder when it is made.
    static BlueprintHandle InSafeArea(DiContainer& container, Asset<Template> blueprint) {
        return [&container, blueprint = std::move(blueprint)](SceneObject* /*parent*/) -> SceneObject& {
            SceneObject* safeArea = container.Resolve<UIGameCanvas>().GetChildTransform("UI2022/UI/SafeArea");
            return blueprint->Build(safeArea);
        };
    }
};

const ComponentType<LevelPanelsInstaller> levelPanelsInstallerType;

}  // namespace Game
