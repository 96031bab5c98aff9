#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "map/fog/light_system.h"
#include "map/fog/vision_component.h"
#include "map/view/view_signals.h"

namespace Game {

/// The fog of war of a level, with its designer settings.
class LightSystemInstaller final : public Installer {
public:
    /// The layer (0 to 31) on which the circles' sprites shape the holes in the cover.
    int LayerName = 8;
    /// The tag of a level's night background, which the cover's mask cuts too.
    std::string NightBackgroundTag = "NightBackground";
    std::vector<SmokeType> SmokeTypes;

    void Describe(Fields& fields) override {
        fields("LayerName", LayerName);
        fields("NightBackgroundTag", NightBackgroundTag);
        fields("SmokeTypes", SmokeTypes);
    }

    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<LightSystemUpdated>();
        container.BindValue(LayerName).WithId("LightLayer").For<LightSystem>();
        container.BindValue(NightBackgroundTag).WithId("NightTag").For<LightSystem>();
        container.BindValue(SmokeTypes).WithId("SmokeTypes").For<LightSystem>();
        container.Bind<LightSystem>().As<ILightSystem>();
        container.BindComponents(Object().GetRoot().GetComponentsInChildren<VisionComponent>(Inactive::Include));
    }
};

const ComponentType<LightSystemInstaller> lightSystemInstallerType;

}  // namespace Game
