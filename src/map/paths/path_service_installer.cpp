#include "engine/container/installer.h"
#include "engine/scene/scene_object.h"
#include "map/paths/path_changed_signal.h"
#include "map/paths/path_graph.h"
#include "map/paths/way_point.h"

namespace Game {

/// The level's way-point graph, over every way point of the level scene in the order of its tree.
class PathServiceInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<PathChangedSignal>();
        container.Bind<PathGraph>(Object().GetRoot().GetComponentsInChildren<WayPoint>(Inactive::Include))
            .As<IPathGraph>();
    }
};

const ComponentType<PathServiceInstaller> pathServiceInstallerType;

}  // namespace Game
