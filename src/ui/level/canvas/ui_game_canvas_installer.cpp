#include "core/prelude.h"
#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "interactables/components/full_screen_fade_signal.h"
#include "ui/level/canvas/ui_game_canvas.h"
#include "ui/level/hud/game_play_panel_item.h"
#include "ui/level/hud/hud_signals.h"

namespace Game {

/// The level's canvas with its HUD, and the pool of the strip's counters.
class UIGameCanvasInstaller final : public Installer {
public:
    Asset<Template> LevelCanvasTemplate{"ui/level/canvas"};
    Asset<Template> GamePlayPanelItemTemplate{"ui/level/panel_item"};

    void Describe(Fields& fields) override {
        fields("LevelCanvasTemplate", LevelCanvasTemplate);
        fields("GamePlayPanelItemTemplate", GamePlayPanelItemTemplate);
    }

    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<GameCanvasFullScreenFadeEffectSignal, UIGamePauseButtonToggleSignal>();
        // The bonus panel's slot and refresh signals are declared with the panel, by the level panels' installer.
        container.BindPool<GamePlayPanelItem, SceneObject*, Asset<Sprite>>(GamePlayPanelItemTemplate,
                                                                           {.InitialSize = 8}, &Object());
        container.BindTemplate<UIGameCanvas>(LevelCanvasTemplate);
        // The error flash, the hint popups, the cancel buttons, the resource choice panels and the goal markers have
        // installers of their own beside this one in the level scope, and find their holders under the canvas when
        // they show.
    }
};

const ComponentType<UIGameCanvasInstaller> uiGameCanvasInstallerType;

}  // namespace Game
