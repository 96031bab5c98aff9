#include "core/context/configs.h"
#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "map/debug/visual_debug_manager.h"

namespace Game {

/// The level's debug drawing, with the templates of its two marks. A build for the stores binds nothing, so the
/// way-point search there draws nothing.
class VisualDebugManagerInstaller final : public Installer {
public:
    Asset<Template> DebugTextItem{"map/debug/debug_text_item"};
    Asset<Template> DebugPoint{"map/debug/debug_point"};

    void Describe(Fields& fields) override {
        fields("DebugTextItem", DebugTextItem);
        fields("DebugPoint", DebugPoint);
    }

    void InstallBindings(DiContainer& container) override {
        if (Configs::Get().Version.VersionType == GameVersionType::Prod) {
            return;
        }
        container.BindPool<Game::DebugTextItem>(DebugTextItem, {}, &Object());
        container.BindPool<Game::DebugPoint>(DebugPoint, {}, &Object());
        container.Bind<VisualDebugManager>();
    }
};

const ComponentType<VisualDebugManagerInstaller> visualDebugManagerInstallerType;

}  // namespace Game
