/*
 * Puts one pool of icons and the manager that draws on it into the container, so the worker,
 * booster and bonus shows share the same icon objects.
 */
#include "fx/workers/fx_additional_worker_installer.h"

#include "engine/assets/templates/template.h"
#include "engine/container/di_container.h"
#include "fx/workers/fx_additional_worker.h"
#include "fx/workers/fx_additional_worker_manager.h"

namespace Game {

void FXAdditionalWorkerInstaller::Install(DiContainer& container, const Asset<Template>& icon,
                                          SceneObject* idleParent) {
    container.Bind<FXAdditionalWorker::Pool>(BlueprintHandle(icon), PoolSettings{.InitialSize = 1}, idleParent,
                                             std::string("FXBoosters"));
    container.Bind<FXAdditionalWorkerManager>();
}

}  // namespace Game
