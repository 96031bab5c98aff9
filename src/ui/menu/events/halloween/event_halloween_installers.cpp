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

}  // namespace

/// Binds its window as made, when the menu's scope is built, from its template under the menu canvas's "Windows",
/// whose own installer binds the canvas as the menu's `ICanvas`.
template <class Window>
class SeasonalWindowInstaller : public Installer {
public:
    Asset<Template> WindowTemplate;

    explicit SeasonalWindowInstaller(std::string_view windowTemplate) : WindowTemplate(windowTemplate) {}

    void Describe(Fields& fields) override { fields("Window", WindowTemplate); }
    void InstallBindings(DiContainer& container) override {
        BindWindow<Window, UISubCanvas>(container, WindowTemplate, WindowsChild);
    }
};

class EventHalloweenBriefingWindowInstaller final : public SeasonalWindowInstaller<EventHalloweenBriefingWindow> {
public:
    EventHalloweenBriefingWindowInstaller() : SeasonalWindowInstaller("windows/halloween_briefing") {}
};

class EventHalloweenChooseCharacterWindowInstaller final
    : public SeasonalWindowInstaller<EventHalloweenChooseCharacterWindow> {
public:
    EventHalloweenChooseCharacterWindowInstaller() : SeasonalWindowInstaller("windows/halloween_accusation") {}
};

class EventHalloweenWinWindowInstaller final : public SeasonalWindowInstaller<EventHalloweenWinWindow> {
public:
    EventHalloweenWinWindowInstaller() : SeasonalWindowInstaller("windows/halloween_win") {}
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
