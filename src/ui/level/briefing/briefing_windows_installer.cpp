#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "ui/framework/canvas/ui_global_canvas.h"
#include "ui/framework/windows/window_binding.h"
#include "ui/level/briefing/briefing_window.h"
#include "ui/level/dialogue/dialogue_window.h"
#include "ui/level/dialogue/dialogue_window_changed_signal.h"
#include "ui/level/offer/bonus_booster_window.h"

namespace Game {

/// The windows on the way into a level, which open over the menu and over the level alike: the briefing, the bonus
/// and booster offer, and the story dialogue.
class BriefingWindowsInstaller final : public Installer {
public:
    Asset<Template> BriefingWindowTemplate;
    Asset<Template> BonusBoosterWindowTemplate;
    Asset<Template> DialogueWindowTemplate;

    void Describe(Fields& fields) override {
        fields("BriefingWindow", BriefingWindowTemplate);
        fields("BonusBoosterWindow", BonusBoosterWindowTemplate);
        fields("DialogueWindow", DialogueWindowTemplate);
    }

    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<DialogueWindowChangedSignal>();
        BindWindow<BriefingWindow, UIGlobalCanvas>(container, BriefingWindowTemplate, "UI2022/Windows/Common");
        BindWindow<BonusBoosterWindow, UIGlobalCanvas>(container, BonusBoosterWindowTemplate, "UI2022/Windows/Common");
        BindWindow<DialogueWindow, UIGlobalCanvas>(container, DialogueWindowTemplate, "UI2022/Windows/Common");
    }
};

const ComponentType<BriefingWindowsInstaller> briefingWindowsInstallerType;

}  // namespace Game
