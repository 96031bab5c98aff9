/*
 * Binds the host for lasting routines and the main thread dispatcher in the container, each as a
 * new object under its own name.
 */
#include "core/routines/async_manager.h"
#include "core/routines/main_thread_dispatcher.h"
#include "engine/container/installer.h"

namespace Game {

class AsyncProcessorInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.BindNewObject<AsyncManager>("AsyncManager");
        container.BindNewObject<MainThreadDispatcher>("UMTD");
    }
};

const ComponentType<AsyncProcessorInstaller> asyncProcessorInstallerType;

}  // namespace Game
