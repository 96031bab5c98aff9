#pragma once

#include <string>

#include "workers/worker_installer.h"

namespace Game {

/// Composes a citizen: the citizen's controller with its passenger look, the limited comics figure, the playing
/// handler that sends it off once its way is open, and nothing of the crew's handlers. A citizen placed beneath a level
/// object in the level data is freed from it.
class CitizenInstaller : public WorkerInstaller {
public:
    /// How many times the level's comic moments may show its comics figure.
    int ComicsCount = 3;
    /// The look in which a boat shows it aboard.
    std::string NameSkin;

    void Describe(Fields& fields) override;
    void InstallBindings(DiContainer& container) override;

protected:
    void BindWorkerController(DiContainer& container) override;
    void BindComicsController(DiContainer& container, WorkerView& view) override;
    EWorkerType GetWorkerType() const override { return EWorkerType::Citizen; }
    void BindHandlers(DiContainer& container) override;
    /// The controller's own settings, which a flooded citizen shares.
    void BindControllerSettings(DiContainer& container) const;

private:
    void LeaveParentObject() const;
};

}  // namespace Game
