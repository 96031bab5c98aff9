/*
 * Builds the level scope's template under a container's host, gathers the installers from its
 * object tree and runs those not excluded against that container. A separate call binds a provider
 * of one fixed settings record as the container's source of level settings.
 */
#include "devtools/harness/test_context_installer.h"

#include <algorithm>

#include "content/packs/pack_interfaces.h"
#include "devtools/harness/test_level_settings_provider.h"
#include "engine/assets/assets.h"
#include "engine/assets/templates/template.h"
#include "engine/base/type_id.h"
#include "engine/container/di_container.h"
#include "engine/container/installer.h"
#include "engine/container/scope.h"
#include "engine/scene/scene_object.h"
#include "level/settings/level_settings.h"

namespace Game {

void TestContextInstaller::InstallContext(DiContainer& container,
                                          const std::vector<std::string>& excludeInstallersTypes) {
    SceneObject& context = Asset<Template>(std::string(SceneContextTemplate))->Build(container.GetHost());
    std::vector<Installer*> installers;
    GatherInstallers(context, installers);
    for (Installer* installer : installers) {
        // `typeid` on the dereferenced installer gives the object's own class, not the base, so
        // the list must hold concrete class names such as `TaskManagerInstaller`.
        if (std::ranges::find(excludeInstallersTypes, Engine::NameOf(typeid(*installer))) !=
            excludeInstallersTypes.end()) {
            continue;
        }
        // Injection comes first because `InstallBindings` may use injected members. As it happens
        // inside the loop, an installer can receive what the earlier ones have bound.
        container.InjectInto(*installer);
        installer->InstallBindings(container);
    }
}

void TestContextInstaller::GatherInstallers(SceneObject& object, std::vector<Installer*>& installers) {
    // An object's own installers precede those of its children, depth first, and this fixes the
    // order of installation.
    std::ranges::copy(object.GetComponents<Installer>(), std::back_inserter(installers));
    for (SceneObject* child : object.GetChildren()) {
        // A nested scope keeps its installers for its own container.
        if (!child->GetComponent<Engine::Scope>()) {
            GatherInstallers(*child, installers);
        }
    }
}

void TestContextInstaller::RebindLevelSettingsTo(DiContainer& container, const std::string& resourceName) {
    TestLevelSettingsProvider provider;
    // The provider takes the settings by value and keeps its own copy. They are set before the
    // binding, since a provider without settings throws when asked.
    provider.SetProvidedLevelSettings(*Assets::Load<LevelSettings>(resourceName));
    container.BindValue(std::move(provider)).As<ILevelSettingsProvider>();
}

}  // namespace Game
