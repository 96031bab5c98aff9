/*
 * Declares the star signal and binds the star manager together with its configurable bound.
 */
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "level/stars/star_manager.h"
#include "level/stars/star_signals.h"

namespace Game {

/// The player's stars, for the whole run.
class StarManagerInstaller final : public Installer {
public:
    int MaxCountStar = 10;

    void Describe(Fields& fields) override { fields("MaxCountStar", MaxCountStar); }

    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<StarsUpdatedSignal>();
        // The id must match the one that StarManager's injected field names, and the value is
        // bound for that class alone.
        container.BindValue(MaxCountStar).WithId("MaxCountStar").For<StarManager>();
        container.Bind<StarManager>();
    }
};

const ComponentType<StarManagerInstaller> starManagerInstallerType;

}  // namespace Game
