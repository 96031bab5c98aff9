#include "core/prelude.h"
#include "engine/container/installer.h"
#include "fx/audio/ui_audio_signals.h"
#include "map/input/input_ui_signals.h"

namespace Game {

/// The canvas of the whole run, with the signals that its widgets hear in every scene.
class UIGlobalCanvasInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        // The buttons of the global windows listen for blocked input, so these must be known above every scene.
        container.DeclareSignal<InputUIBlockedSignal, InputUIUnblockedSignal>();
        // TODO: Leave this to the audio installer, which plays the sound, once it exists.
        container.DeclareSignal<UIAudioPlaySignal>();
    }
};

const ComponentType<UIGlobalCanvasInstaller> uiGlobalCanvasInstallerType;

}  // namespace Game
