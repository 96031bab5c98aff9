#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "ui/game/rewards/inbox_message_reward_item.h"

namespace Game {

/// The pool of the items that every strip of rewards of the run's windows shows; they wait under the installer.
class RewardItemsInstaller final : public Installer {
public:
    Asset<Template> RewardItemTemplate{"kit/reward_item"};

    void Describe(Fields& fields) override { fields("RewardItem", RewardItemTemplate); }

    void InstallBindings(DiContainer& container) override {
        container.BindPool<InboxMessageRewardItem, Asset<Sprite>, std::string, SceneObject*>(
            RewardItemTemplate, {.InitialSize = 5}, &Object());
    }
};

const ComponentType<RewardItemsInstaller> rewardItemsInstallerType;

}  // namespace Game
