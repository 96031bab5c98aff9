#pragma once

#include "core/prelude.h"
#include "engine/container/pool.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Game {

/// One reward of a list: its icon and its count. The rewards view spawns it from its pool into a row.
///
///     InboxMessageRewardItem: {Icon: Icon, Count: Count}
class InboxMessageRewardItem final : public Component {
public:
    using Pool = Engine::Pool<InboxMessageRewardItem, Asset<Sprite>, std::string, SceneObject*>;

    /// An empty icon hides the picture.
    void OnSpawn(const Asset<Sprite>& icon, const std::string& count, SceneObject* parent);

    void Describe(Fields& fields) override;

private:
    Engine::Image* _icon = nullptr;
    Engine::Text* _count = nullptr;
};

}  // namespace Game
