/*
 * Pops one pooled icon and gives the caller a routine that lasts as long as the pop. Pop spawns an
 * item, asks for its sprite, runs a scale sequence and waits until the sequence ends or the item
 * is gone.
 */
#include "fx/boxes/fx_start_pack.h"

#include <memory>

#include "content/icons/ui_icon_locator.h"
#include "engine/async/waits.h"
#include "engine/data/enum.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/images/image.h"
#include "fx/drops/level_canvas_points.h"
#include "meta/boosters/booster_type.h"
#include "ui/level/canvas/ui_game_canvas.h"

namespace Game {

Routine FXStartPack::Show(const ResourceStacks& /*startPack*/, const std::vector<EResourceType>& /*resourceTypes*/,
                          Vector3 startPosition, Callback /*callbackAction*/) {
    return Pop(startPosition);
}

Routine FXStartPack::Pop(Vector3 startPosition) {
    // With a level canvas the map point is converted to that canvas; without one it is used as it
    // stands.
    const Vector3 point =
        _uiGameCanvas ? LevelCanvasPoints::MapToCanvas(_uiGameCanvas->Object(), startPosition) : startPosition;
    FXDroppableResource& item = _resourcePool->Spawn(point, ResourceStack{}, FXDroppableResource::EType::Mixed);
    // The sprite may arrive after the item has gone, so the callbacks hold the item weakly.
    const Weak<FXDroppableResource> weakItem(&item);
    _uiIconLocator->GetIconToStringAsync(std::string(EnumName(BoosterType::StartPack)),
                                         [weakItem](Asset<Sprite> sprite) {
                                             if (weakItem) {
                                                 weakItem->GetImage().SetSprite(std::move(sprite));
                                             }
                                         });
    // Shared between the sequence and the waiting routine, since either may outlive the other. It
    // turns true after two steps of 0.5 s, so after about 1 s.
    auto isDone = std::make_shared<bool>(false);
    SceneObject* object = &item.Object();
    Tweens::Sequence(this)
        .Append(Tweens::Scale(this, object, SwellScale, StepTime))
        .Append(Tweens::Scale(this, object, SettleScale, StepTime))
        .OnComplete([this, weakItem, isDone] {
            // The pool may already have taken the item back, and then there is nothing to despawn.
            if (weakItem && _resourcePool->IsOut(*weakItem)) {
                _resourcePool->Despawn(*weakItem);
            }
            *isDone = true;
        });
    // Leaving the level takes the icon back with its pool, and the sequence ends with it unseen.
    co_await Until{[isDone, weakItem, this] { return *isDone || !weakItem || !_resourcePool->IsOut(*weakItem); }};
}

}  // namespace Game
