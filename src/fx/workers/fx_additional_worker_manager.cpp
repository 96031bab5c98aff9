/*
 * Plays short icon shows: a portrait that swells and flies between two points, or a picture that
 * pops up, wobbles and shrinks away in place. The booster and bonus forms build an icon name, wait
 * for its sprite and hand it to the form that takes a sprite. Both kinds of show spawn from one
 * pool, run a sequence that returns the icon and sets a shared flag, and wait until the flag is
 * set or the icon is gone.
 */
#include "fx/workers/fx_additional_worker_manager.h"

#include <memory>

#include "content/icons/ui_icon_locator.h"
#include "engine/async/waits.h"
#include "engine/data/enum.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/images/image.h"
#include "fx/common/random_points.h"
#include "level/vocabulary/level_enums.h"
#include "meta/boosters/booster_type.h"

namespace Game {

namespace {

/// How far the middle of a portrait's flight strays from the straight way.
constexpr float FlightJitter = 2;
constexpr Vector3 WobbleStrength{0, 0.125f, 0};

}  // namespace

Routine FXAdditionalWorkerManager::Show(Vector3 startPosition, Vector3 endPosition, EWorkerType worker,
                                        bool isReverse) {
    FXAdditionalWorker& icon = _workerPool->Spawn(startPosition, worker);
    if (isReverse) {
        icon.ReverseImage();
    }
    SceneObject* object = &icon.Object();
    // Read after the mirroring: a reversed portrait has (-1, 1, 1), and scaling by multiples of
    // that keeps it mirrored throughout.
    const Vector3 scale = object->GetLocalScale();
    const Vector3 middle = (startPosition + endPosition) / 2 + RandomInsideUnitSphere() * FlightJitter;
    auto isDone = std::make_shared<bool>(false);
    const Weak<FXAdditionalWorker> weakIcon(&icon);
    Tweens::Sequence(this)
        .Append(Tweens::Scale(this, object, scale * SwellScale, SwellTime))
        .Append(Tweens::Scale(this, object, scale, SwellTime))
        .Append(Tweens::Path(this, object, {middle, endPosition}, FlightTime))
        .OnComplete([this, weakIcon, isDone] {
            Return(weakIcon);
            *isDone = true;
        });
    co_await WaitForReturn(weakIcon, isDone);
}

Routine FXAdditionalWorkerManager::Show(Vector3 startPosition, BoosterType type) {
    // The icon's name is a prefix joined to the value's EnumName, so a change to that text changes
    // which icon is looked up.
    return Show(startPosition, "booster_" + std::string(EnumName(type)));
}

Routine FXAdditionalWorkerManager::Show(Vector3 startPosition, BonusType type) {
    return Show(startPosition, "bonus_" + std::string(EnumName(type)));
}

Routine FXAdditionalWorkerManager::Show(Vector3 startPosition, std::string iconName) {
    // The outer optional tells "no answer yet" from "answered without a sprite". It is shared
    // because the answer may come after this routine has ended.
    auto icon = std::make_shared<std::optional<Asset<Sprite>>>();
    _iconLocator->GetIconToStringAsync(iconName, [icon](Asset<Sprite> sprite) { *icon = std::move(sprite); });
    co_await Until{[icon] { return icon->has_value(); }};
    if (!**icon) {
        // The icons lack it: an empty square would only puzzle the player.
        co_return;
    }
    co_await Show(startPosition, std::move(**icon));
}

Routine FXAdditionalWorkerManager::Show(Vector3 startPosition, Asset<Sprite> icon) {
    // The pool needs some worker to spawn with; SetSprite then replaces that portrait, or outdates
    // its request if the answer is still to come.
    FXAdditionalWorker& item = _workerPool->Spawn(startPosition, EWorkerType::Player);
    item.SetSprite(std::move(icon));
    SceneObject* object = &item.Object();
    // The full size is read before the icon is shrunk to nothing, as the pop-in grows back to it.
    const Vector3 scale = object->GetLocalScale();
    object->SetLocalScale({0, 0, 0});
    auto isDone = std::make_shared<bool>(false);
    const Weak<FXAdditionalWorker> weakIcon(&item);
    // The punch is inserted at a time of its own, so it runs alongside the appended steps and does
    // not lengthen the chain as an appended one would.
    Tweens::Sequence(this)
        .Append(Tweens::Scale(this, object, scale, PopInTime))
        .Append(Tweens::ShakeScale(this, object, WobbleStrength, WobbleTime, 10, 90))
        .Insert(PunchStart, Tweens::PunchPosition(this, object, {0, PunchHeight, 0}, WobbleTime, 10, 1))
        .Append(Tweens::Scale(this, object, 0, PopInTime))
        .OnComplete([this, weakIcon, isDone] {
            Return(weakIcon);
            *isDone = true;
        });
    co_await WaitForReturn(weakIcon, isDone);
}

// The parameters are taken by value, since references could dangle while the coroutine is
// suspended. The handle is tested before it is dereferenced.
Routine FXAdditionalWorkerManager::WaitForReturn(Weak<FXAdditionalWorker> icon, std::shared_ptr<bool> isDone) {
    // Leaving the level takes the icon back with its pool, and its sequence ends unseen.
    co_await Until{[this, icon, isDone] { return *isDone || !icon || !_workerPool->IsOut(*icon); }};
}

// Does nothing for an icon that is destroyed or already back in the pool.
void FXAdditionalWorkerManager::Return(const Weak<FXAdditionalWorker>& icon) {
    if (icon && _workerPool->IsOut(*icon)) {
        _workerPool->Despawn(*icon);
    }
}

}  // namespace Game
