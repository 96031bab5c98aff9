#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "ui/level/bars/named_blueprint.h"
#include "ui/level/markers/task_marker_manager.h"

namespace Game {

/// The numbered markers over the objects of queued tasks. They stand in the world, not on the level canvas.
class TaskMarkerInstaller final : public Installer {
public:
    Asset<Template> TaskMarkerTemplate{"ui/level/markers/task_marker"};

    void Describe(Fields& fields) override { fields("TaskMarkerTemplate", TaskMarkerTemplate); }

    void InstallBindings(DiContainer& container) override {
        container.Bind<TaskMarkerManager>();
        container.BindPool<TaskMarker, ITaskTarget*, ETaskStatus, int>(Named(TaskMarkerTemplate, "TaskMarker"),
                                                                       {.InitialSize = 5});
    }
};

const ComponentType<TaskMarkerInstaller> taskMarkerInstallerType;

}  // namespace Game
