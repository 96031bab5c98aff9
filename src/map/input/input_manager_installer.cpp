#include "core/scene/scene_object_extensions.h"
#include "devtools/harness/test_input_manager.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "engine/device/device.h"
#include "map/input/input_manager_settings.h"
#include "map/input/input_signals.h"
#include "map/input/mouse_input_manager.h"
#include "map/input/touch_input_manager.h"

namespace Game {

/// Which pointer drives level input. `Auto` takes the touch screen where the device has one, and the mouse elsewhere.
enum class EPointerKind { Auto, Touch, Mouse };

/// Level input, for the whole run: the game states and the global buttons listen to it in every scene.
class InputManagerInstaller final : public Installer {
public:
    InputManagerSettings Settings;
    EPointerKind Pointer = EPointerKind::Auto;

    void Describe(Fields& fields) override {
        fields("Settings", Settings);
        fields("Pointer", Pointer);
    }

    void InstallBindings(DiContainer& container) override {
        // The interface's blocking signals are declared with the global canvas, whose buttons hear them too.
        container.DeclareSignal<InputPreDownSignal, InputDownSignal, InputPreUpSignal, InputUpSignal, InputOverSignal,
                                InputOutSignal, InputMovedSignal, InputPreMovedSignal, InputToggleSignal,
                                InputFilterSignal, InputDelaySignal, WorkerDragedSignal, WorkerDropedSignal>();
        container.BindValue(Settings);
        if (TestDetector::CheckTestMode()) {
            // A test bench drives the pointer by hand.
            container.Bind<TestInputManager>().As<IInputManager>();
        } else if (IsTouch()) {
            container.Bind<TouchInputManager>().As<IInputManager, InputManager>();
        } else {
            container.Bind<MouseInputManager>().As<IInputManager, InputManager>();
        }
    }

private:
    bool IsTouch() const {
        if (Pointer != EPointerKind::Auto) {
            return Pointer == EPointerKind::Touch;
        }
        return Device::Facts().Type == "Handheld";
    }
};

const ComponentType<InputManagerInstaller> inputManagerInstallerType;

}  // namespace Game
