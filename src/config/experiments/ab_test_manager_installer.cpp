/*
 * Registers the installer's component type, declares the two experiment signals, and binds the
 * described Configuration as a value for ABTestManager next to the manager itself, so a designer's
 * edits reach it through the container.
 */
#include "config/experiments/ab_test_manager_installer.h"

#include "config/experiments/ab_test_manager.h"
#include "config/experiments/ab_test_signals.h"
#include "engine/data/fields.h"

namespace Game {

const ComponentType<ABTestManagerInstaller> abTestManagerInstallerType;

void ABTestManagerInstaller::Describe(Fields& fields) {
    Installer::Describe(fields);
    Configuration.Describe(fields);
}

void ABTestManagerInstaller::InstallBindings(DiContainer& container) {
    container.DeclareSignal<ABTestBalanceChangedSignal, ABTestSettingsChangedSignal>();
    container.BindValue(Configuration).For<ABTestManager>();
    container.Bind<ABTestManager>();
}

}  // namespace Game
