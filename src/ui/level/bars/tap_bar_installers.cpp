/*
 * Wires two kinds of tap bar into the container: each installer declares its three signals and
 * binds a manager and a pool of bars built from its template. The pool's pieces come from Named,
 * so a built bar carries the same name as the canvas holder given in the last argument.
 */
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "level/feedback/tap_bar_signals.h"
#include "ui/level/bars/multiply_bar_manager.h"
#include "ui/level/bars/tapable_bar_manager.h"

namespace Game {

/// The segmented bars of tap series, under the canvas holder "TapableBar".
class TapableBarInstaller final : public Installer {
public:
    Asset<Template> BarTemplate{"ui/level/bars/tapable_bar"};

    void Describe(Fields& fields) override { fields("BarTemplate", BarTemplate); }

    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<TapableBarStartedSignal, TapableBarUpdatedSignal, TapableBarStopedSignal>();
        container.Bind<TapableBarManager>();
        // Named keeps its own copy of the asset handle, so a BarTemplate changed after this call
        // does not reach the pool.
        container.Bind<TapableBar::Pool>(Named(BarTemplate, "TapableBar"), PoolSettings{.InitialSize = 2}, &Object(),
                                         std::string("TapableBar"));
    }
};

/// The swinging bars of the ticket objects' tap, under the canvas holder "MultiplyBar".
class MultiplyBarInstaller final : public Installer {
public:
    Asset<Template> BarTemplate{"ui/level/bars/multiply_bar"};

    void Describe(Fields& fields) override { fields("BarTemplate", BarTemplate); }

    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<MultiplyStartSignal, MultiplySpeedChangedSignal, MultiplyStopSignal>();
        container.Bind<MultiplyBarManager>();
        container.Bind<MultiplyBar::Pool>(Named(BarTemplate, "MultiplyBar"), PoolSettings{.InitialSize = 5}, &Object(),
                                          std::string("MultiplyBar"));
    }
};

// Const at namespace scope gives both objects internal linkage, so other files cannot name them.
const ComponentType<TapableBarInstaller> tapableBarInstallerType;
const ComponentType<MultiplyBarInstaller> multiplyBarInstallerType;

}  // namespace Game
