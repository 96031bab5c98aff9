#include <vector>

#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "meta/event_items/event_item_settings.h"
#include "ui/framework/canvas/ui_sub_canvas.h"
#include "ui/framework/windows/window_binding.h"
#include "ui/menu/events/halloween/event_halloween_briefing_window.h"
#include "ui/menu/events/halloween/event_halloween_choose_character_window.h"
#include "ui/menu/events/halloween/event_halloween_win_window.h"

// The seasonal story's windows, each with its installer, and the clue pictures of the briefing's panel. They go into
// the menu scene after its window manager and canvas, and before the event lifecycle that opens the briefing.

namespace Game {

namespace {

/// The child of the menu canvas that holds the windows.
constexpr const char* WindowsChild = "Windows";

/// Binds a window made from its template under the menu canvas, whose own installer binds it as the `ICanvas` of
/// the menu.
template <class Window>
void BindMenuWindow(DiContainer& container, const Asset<Template>& windowTemplate) {
    BindWindow<Window, UISubCanvas>(container, windowTemplate, WindowsChild);
}

}  // namespace

class EventHalloweenBriefingWindowInstaller final : public Installer {
public:
    Asset<Template> WindowTemplate{"windows/halloween_briefing"};

    void Describe(Fields& fields) override { fields("Window", WindowTemplate); }
    void InstallBindings(DiContainer& container) override {
        BindMenuWindow<EventHalloweenBriefingWindow>(container, WindowTemplate);
    }
};

class EventHalloweenChooseCharacterWindowInstaller final : public Installer {
public:
    Asset<Template> WindowTemplate{"windows/halloween_accusation"};

    void Describe(Fields& fields) override { fields("Window", WindowTemplate); }
    void InstallBindings(DiContainer& container) override {
        BindMenuWindow<EventHalloweenChooseCharacterWindow>(container, WindowTemplate);
    }
};

class EventHalloweenWinWindowInstaller final : public Installer {
public:
    Asset<Template> WindowTemplate{"windows/halloween_win"};

    void Describe(Fields& fields) override { fields("Window", WindowTemplate); }
    void InstallBindings(DiContainer& container) override {
        BindMenuWindow<EventHalloweenWinWindow>(container, WindowTemplate);
    }
};

/// The clue pictures against each suspect, in the order that the clues are found.
class EventHalloweenEvidenceInstaller final : public Installer {
public:
    using EvidenceCharacterPair = Game::EvidenceCharacterPair;

    std::vector<EvidenceCharacterPair> EvidanceCharacterPairs;

    void Describe(Fields& fields) override { fields("EvidanceCharacterPairs", EvidanceCharacterPairs); }
    void InstallBindings(DiContainer& container) override {
        container.BindValue(EvidanceCharacterPairs).WithId("EvidanceCharacterPairs");
    }
};

const ComponentType<EventHalloweenBriefingWindowInstaller> eventHalloweenBriefingWindowInstallerType;
const ComponentType<EventHalloweenChooseCharacterWindowInstaller> eventHalloweenChooseCharacterWindowInstallerType;
const ComponentType<EventHalloweenWinWindowInstaller> eventHalloweenWinWindowInstallerType;
const ComponentType<EventHalloweenEvidenceInstaller> eventHalloweenEvidenceInstallerType;

}  // namespace Game
