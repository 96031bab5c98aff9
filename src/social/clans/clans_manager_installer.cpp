#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "social/clans/clans_manager.h"
#include "social/clans/help_manager.h"

namespace Game {

/// Teams, with their designer settings, and the lives that teammates give.
class ClansManagerInstaller final : public Installer {
public:
    ClansManager::Settings Settings;

    void Describe(Fields& fields) override { fields("Settings", Settings); }

    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<ClanUpdatedSignal, TeamUpdatedSignal, WaitingTeamUpdatedSignal, TeamLeftSignal>();
        // Declared here until the developer menu that fires it has an installer of its own.
        container.DeclareSignal<DebugClanResetHelpRequestTimeSignal>();
        container.BindValue(Settings).For<ClansManager>();
        container.Bind<ClansManager>();
        container.Bind<HelpManager>();
    }
};

const ComponentType<ClansManagerInstaller> clansManagerInstallerType;

}  // namespace Game
