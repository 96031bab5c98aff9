#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "ui/level/attention/goal_attention_manager.h"
#include "ui/level/bars/named_blueprint.h"

namespace Game {

/// The markers over the objects that the level's goals point at, under the canvas holder "GoalAttentionIcon".
class GoalAttentionManagerInstaller final : public Installer {
public:
    Asset<Template> IconTemplate{"ui/level/attention/goal_attention_icon"};

    void Describe(Fields& fields) override { fields("IconTemplate", IconTemplate); }

    void InstallBindings(DiContainer& container) override {
        container.Bind<GoalAttentionManager>();
        container.Bind<GoalAttentionIcon::Pool>(Named(IconTemplate, "GoalAttentionIcon"),
                                                PoolSettings{.InitialSize = 5}, &Object(), "GoalAttentionIcon");
    }
};

const ComponentType<GoalAttentionManagerInstaller> goalAttentionManagerInstallerType;

}  // namespace Game
