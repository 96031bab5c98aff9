#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "ui/framework/windows/window_binding.h"
#include "ui/level/canvas/ui_game_canvas.h"
#include "ui/level/tutorial/bonus_blocked_layer.h"
#include "ui/level/tutorial/input_blocked_handler.h"
#include "ui/level/tutorial/tutorial_signals.h"
#include "ui/level/tutorial/tutorial_window.h"

namespace Game {

/// The level's tutorial window with its pooled strokes and time bar, the cover of the bonus panel that it carries,
/// and the service that turns its steps into input rules.
class TutorialWindowInstaller final : public Installer {
public:
    /// Where the pooled pieces show while they are lent out: inside the window, under its hand and text.
    static constexpr char StrokeHolder[] = "UI2022/Windows/TutorialWindow/Strokes";
    static constexpr char TimebarHolder[] = "UI2022/Windows/TutorialWindow/Timebar";

    Asset<Template> TutorialWindowTemplate{"ui/level/tutorial/window"};
    Asset<Template> TutorialStrokeTemplate{"ui/level/tutorial/stroke"};
    Asset<Template> TutorialTimebarTemplate{"ui/level/tutorial/timebar"};

    void Describe(Fields& fields) override {
        fields("TutorialWindow", TutorialWindowTemplate);
        fields("TutorialStroke", TutorialStrokeTemplate);
        fields("TutorialTimebar", TutorialTimebarTemplate);
    }

    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<BonusUnblockedSignal>();
        container.Bind<InputBlockedHandler>();
        BindWindow<TutorialWindow, UIGameCanvas>(container, TutorialWindowTemplate, "UI2022/Windows");
        container.Bind<TutorialStroke::Pool>(BlueprintHandle(TutorialStrokeTemplate), PoolSettings{.InitialSize = 2},
                                             &Object(), std::string(StrokeHolder));
        container.Bind<TutorialTimebar::Pool>(BlueprintHandle(TutorialTimebarTemplate), PoolSettings{.InitialSize = 0},
                                              &Object(), std::string(TimebarHolder));
    }
};

const ComponentType<TutorialWindowInstaller> tutorialWindowInstallerType;

}  // namespace Game
