#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/async/routine.h"
#include "fx/common/fx_pool.h"
#include "meta/rewards/chest_set.h"

namespace Engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine

namespace Game {

class IUIIconLocator;
class LocalizationSystem;
class UIGlobalCanvas;

/// How a chest card writes its count.
enum class ChestItemCountType {
    Normal = 0,          ///< "+5"
    Energy = 1,          ///< "+5" lives
    MaxEnergy = 2,       ///< one more life at most, without a count
    InfinityEnergy = 3,  ///< a duration of `Count` minutes
};

/// A card of an opened chest: the reward's icon with its count (see `FXChestItemManager`).
class FXChestItem final : public Component {
public:
    using Pool = FXPool<UIGlobalCanvas, FXChestItem, Vector3, std::string, ChestSetItem, ChestItemCountType>;

    /// Keeps a copy of the reward, so that doubling the count on the card leaves the caller's record alone.
    void OnSpawn(Vector3 position, std::string iconName, ChestSetItem item, ChestItemCountType countType);
    void OnDespawn();

    void UpdateCount();
    /// Rolls the count up to twice as many over `duration`; a medal stays as it is.
    Routine AnimateDoubleCount(float duration);

    const ChestSetItem& GetItem() const { return _item; }
    ChestItemCountType GetCountType() const { return _countType; }
    const Engine::Text& GetCountText() const { return *_count; }

    void Construct() override;

private:
    Engine::Text* _count = nullptr;
    ChestItemCountType _countType = ChestItemCountType::Normal;
    Engine::Image* _image = nullptr;
    Engine::CanvasGroup* _canvasGroup = nullptr;
    ChestSetItem _item;

    Inject<LocalizationSystem> _localizationSystem;
    Inject<IUIIconLocator> _uiIconLocator;
};

}  // namespace Game
