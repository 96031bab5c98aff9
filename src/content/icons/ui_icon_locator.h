#pragma once

#include <functional>

#include "core/prelude.h"
#include "level/feedback/ui_hint.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace Game {

enum class CustomOutlineType;
enum class EItemType;
enum class EOutlineThickness;
enum class EOutlineType;
enum class EResourceType;
enum class EWorkerType;
class IBonus;
class IBooster;
class IGoal;

/// The icons of resources, goals, workers, bonuses, hints, outlines and event items, all sprites of one atlas that
/// comes with the content. Every answer is asynchronous: a request made before the atlas has loaded is answered once it
/// has, and an icon that the atlas lacks is answered with an empty sprite.
class IUIIconLocator {
public:
    using Callback = std::function<void(Asset<Sprite>)>;

    virtual ~IUIIconLocator() = default;

    virtual void GetResourceIconAsync(EResourceType resourceType, Callback callback) = 0;
    /// By the goal's icon name.
    void GetGoalIconAsync(const IGoal& goal, Callback callback);
    virtual void GetGoalIconAsync(const std::string& goalIcon, Callback callback) = 0;
    /// The atlas holds no booster pictures: answers no sprite at once, before the atlas has loaded too.
    void GetBoosterIconAsync(const IBooster& booster, const std::string& suffix, Callback callback);
    /// By the bonus's icon name followed by the suffix, which may be empty.
    void GetBonusIconAsync(const IBonus& bonus, const std::string& suffix, Callback callback);
    virtual void GetWorkerIconAsync(EWorkerType worker, Callback callback) = 0;
    virtual void GetIconToStringAsync(const std::string& name, Callback callback) = 0;
    /// The names of the set flags run together: "GiveDown", "ErrorNoResourcesUp".
    virtual void GetHintIconAsync(UIHint::UIHintType type, Callback callback) = 0;
    /// "{0}{1}" of the resource and the number.
    virtual void GetFlyingResourceIconAsync(EResourceType resourceType, int number, Callback callback) = 0;
    /// "{0}Gold{1}" of the resource and the number.
    virtual void GetFlyingResourceGoldIconAsync(EResourceType resourceType, int number, Callback callback) = 0;
    virtual void GetResourceIconMiniAsync(EResourceType resourceType, Callback callback) = 0;
    virtual void GetResourceTapIconAsync(EResourceType resourceType, Callback callback) = 0;
    /// "Outline" with the type and the thickness: "OutlineGreenFat".
    virtual void GetOutlineIconAsync(EOutlineType type, EOutlineThickness thickness, Callback callback) = 0;
    /// The custom kind first: "ThiefOutlineRedThin".
    virtual void GetCustomOutlineIconAsync(EOutlineType type, EOutlineThickness thickness, CustomOutlineType custom,
                                           Callback callback) = 0;
    /// "Item" with the event item's name: "ItemKey".
    void GetItemIconAsync(EItemType itemType, Callback callback);
};

/// Shows the icon in the image whenever it arrives, unless the image has gone meanwhile, or went back to its pool: a
/// later use of a pooled piece asks for its own icon.
IUIIconLocator::Callback ShowIconIn(Engine::Image& image);

}  // namespace Game
