/*
 * Hands four separately assigned sprite renderers to one `BuildingStateIcon` found below the
 * installer. The renderers share a type, so the id string given to each binding is what tells them
 * apart; a swapped id would still compile and deliver the wrong picture.
 */
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "interactables/feedback/building_state_icon.h"

namespace Game {

/// The build and update icons of a level object, for its `BuildingStateIcon`.
class BuildingStateIconInstaller final : public Installer {
public:
    SpriteRenderer* PossibleUpdate = nullptr;
    SpriteRenderer* UnpossibleUpdate = nullptr;
    SpriteRenderer* PossibleBuild = nullptr;
    SpriteRenderer* UnpossibleBuild = nullptr;

    void Describe(Fields& fields) override {
        fields("PossibleUpdate", PossibleUpdate);
        fields("UnpossibleUpdate", UnpossibleUpdate);
        fields("PossibleBuild", PossibleBuild);
        fields("UnpossibleBuild", UnpossibleBuild);
    }

    void InstallBindings(DiContainer& container) override {
        // The icons are checked in this order and the first missing one stops the install. With
        // `UnpossibleUpdate` and `UnpossibleBuild` both null, the error names `UnpossibleUpdate`,
        // after `PossibleUpdate` has already been bound.
        BindIcon(container, PossibleUpdate, "PossibleUpdate");
        BindIcon(container, UnpossibleUpdate, "UnpossibleUpdate");
        BindIcon(container, PossibleBuild, "PossibleBuild");
        BindIcon(container, UnpossibleBuild, "UnpossibleBuild");
        container.BindComponent(Object().RequireComponentInChildren<BuildingStateIcon>());
    }

private:
    static void BindIcon(DiContainer& container, SpriteRenderer* icon, std::string id) {
        // The test must precede the dereference in the binding below, and the message reads `id`
        // before it is moved from.
        if (icon == nullptr) {
            throw ContainerError(Format("BuildingStateIconInstaller: the icon {0} is not set", id));
        }
        container.BindInstance(*icon).WithId(std::move(id)).For<BuildingStateIcon>();
    }
};

const ComponentType<BuildingStateIconInstaller> buildingStateIconInstallerType;

}  // namespace Game
