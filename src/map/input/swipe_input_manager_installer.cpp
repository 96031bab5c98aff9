/*
 * Declares the swipe signal and binds the swipe detector together with its settings. The settings
 * are a described field of this component, so they can be set as data, and they are bound for the
 * detector alone.
 */
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "map/input/swipe_input_manager.h"
#include "map/view/view_signals.h"

namespace Game {

/// The home screen's swipe detector.
class SwipeInputManagerInstaller final : public Installer {
public:
    SwipeInputManager::Settings Settings;

    void Describe(Fields& fields) override { fields("Settings", Settings); }

    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<InputSwipeSignal>();
        container.BindValue(Settings).For<SwipeInputManager>();
        container.Bind<SwipeInputManager>();
    }
};

const ComponentType<SwipeInputManagerInstaller> swipeInputManagerInstallerType;

}  // namespace Game
