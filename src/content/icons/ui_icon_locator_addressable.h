#pragma once

#include <map>

#include "content/icons/ui_icon_locator.h"
#include "engine/async/promise.h"

namespace Game {

class AddressableManager;
class AsyncManager;

/// The icons from the atlas "ResourcesUI.spriteatlas" of the content: the sprites of the art folder "ResourcesUI". It
/// fetches the atlas once the content has started, and keeps every icon found by name so that counters, flying
/// resources and hints do not search the atlas again. Without the atlas no request is answered.
class UIIconLocatorAddressable final : public Service, public IUIIconLocator, public IInitializable {
public:
    static constexpr char NameAtlas[] = "ResourcesUI.spriteatlas";

    void GetResourceIconAsync(EResourceType resourceType, Callback callback) override;
    void GetGoalIconAsync(const std::string& goalIcon, Callback callback) override;
    void GetWorkerIconAsync(EWorkerType worker, Callback callback) override;
    void GetIconToStringAsync(const std::string& name, Callback callback) override;
    void GetHintIconAsync(UIHint::UIHintType type, Callback callback) override;
    void GetFlyingResourceIconAsync(EResourceType resourceType, int number, Callback callback) override;
    void GetFlyingResourceGoldIconAsync(EResourceType resourceType, int number, Callback callback) override;
    void GetResourceIconMiniAsync(EResourceType resourceType, Callback callback) override;
    void GetResourceTapIconAsync(EResourceType resourceType, Callback callback) override;
    void GetOutlineIconAsync(EOutlineType type, EOutlineThickness thickness, Callback callback) override;
    void GetCustomOutlineIconAsync(EOutlineType type, EOutlineThickness thickness, CustomOutlineType custom,
                                   Callback callback) override;

    void Initialize() override;

private:
    /// The sprites of one art folder, by name.
    struct SpriteAtlas {
        std::string Folder;

        Asset<Sprite> GetSprite(const std::string& name) const;
    };

    void Construct() override;
    Routine LoadAtlas(std::string address);
    void SetUpAtlas(const SpriteAtlas& atlas);
    Asset<Sprite> GetCachedSprite(const std::string& name);
    void RequestIcon(std::string name, Callback callback);

    Promise<SpriteAtlas> _spriteAtlasPromise;
    std::optional<SpriteAtlas> _spriteAtlas;
    /// Only sprites that were found: a miss asks the atlas again next time.
    std::map<std::string, Asset<Sprite>> _cachedSprites;

    Inject<AddressableManager> _addressableManager;
    Inject<AsyncManager> _asyncManager;
};

}  // namespace Game
