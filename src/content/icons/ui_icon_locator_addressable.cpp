/*
 * Answers icon requests with sprites from one atlas folder, held in a cache by name. Once the
 * addressables are ready, Initialize starts LoadAtlas, which fetches the content and resolves
 * _spriteAtlasPromise; SetUpAtlas then fills the cache, and the waiting requests are answered. The
 * public getters differ only in how they build the sprite's name: each ends in RequestIcon, which
 * goes through the promise to GetCachedSprite.
 */
#include "content/icons/ui_icon_locator_addressable.h"

#include "content/bundles/addressable_manager.h"
#include "core/logging/log.h"
#include "core/routines/async_manager.h"
#include "engine/assets/downloads/bundles.h"
#include "engine/async/routine.h"
#include "engine/async/waits.h"
#include "engine/data/enum.h"
#include "engine/data/format.h"
#include "engine/graphics/sprite.h"
#include "level/vocabulary/level_enums.h"
#include "level/vocabulary/resource_type.h"

namespace Game {

namespace {

/// The number of flying icons of each resource, which show how much of it flies.
constexpr int FlyingIconCount = 5;

/// "ResourcesUI.spriteatlas" is the art folder "ResourcesUI".
std::string GetAtlasFolder(std::string_view address) {
    // An address without a dot is kept whole, since substr cuts an oversized count at the end of
    // the text.
    return std::string(address.substr(0, address.find('.')));
}

}  // namespace

Asset<Sprite> UIIconLocatorAddressable::SpriteAtlas::GetSprite(const std::string& name) const {
    // The icon "OutlineGreenFat" of the folder "ResourcesUI" is looked up as
    // "ResourcesUI/OutlineGreenFat".
    return Assets::Find<Sprite>(Folder + "/" + name);
}

void UIIconLocatorAddressable::Construct() {
    // Attached here, ahead of the requests, because callbacks run in the order they were added:
    // _spriteAtlas must be set before the first request reaches GetCachedSprite, which
    // dereferences it.
    _spriteAtlasPromise.Then(this, &UIIconLocatorAddressable::SetUpAtlas);
}

void UIIconLocatorAddressable::Initialize() {
    _addressableManager->GetAddressables()
        .Then(this, [this] { _asyncManager->StartRoutine(LoadAtlas(NameAtlas).EndsWith(this)); })
        .Catch([](const std::exception& error) { Log::Trace(GameLogTag::UI, error.what()); });
}

Routine UIIconLocatorAddressable::LoadAtlas(std::string address) {
    const std::string folder = GetAtlasFolder(address);
    const std::vector<std::string> sprites = Bundles::GetCatalog().GetKeys(TypeOf<Sprite>()->Name, folder + "/");
    if (sprites.empty()) {
        // The content's own error report has logged why, if anything failed.
        co_return;
    }
    // One sprite stands for the whole atlas: when its download succeeds, every icon of the folder
    // is treated as loaded. This relies on the folder's sprites arriving together.
    const BundleDownload download = Bundles::Fetch(TypeOf<Sprite>(), sprites.front(), [] {});
    download.IgnoreRejection();
    co_await Until{[download] { return download.IsDone(); }};
    // After a failed download the promise stays pending, so requests keep waiting and their
    // callbacks are not run.
    if (download.IsResolved()) {
        _spriteAtlasPromise.Resolve(SpriteAtlas{folder});
    }
}

// Looks up seven names for each resource in advance: the plain one, the one with "Tap", and five
// flying icons numbered 0 to 4. These must be spelled as the getters below spell them, or the
// cached entries would not be found.
void UIIconLocatorAddressable::SetUpAtlas(const SpriteAtlas& atlas) {
    _spriteAtlas = atlas;
    for (const EResourceType resourceType : EnumValues<EResourceType>()) {
        const std::string name(EnumName(resourceType));
        for (int number = 0; number < FlyingIconCount; ++number) {
            GetCachedSprite(Format("{0}{1}", name, number));
        }
        GetCachedSprite(name + "Tap");
        GetCachedSprite(name);
    }
}

Asset<Sprite> UIIconLocatorAddressable::GetCachedSprite(const std::string& name) {
    if (const auto cached = _cachedSprites.find(name); cached != _cachedSprites.end()) {
        return cached->second;
    }
    Asset<Sprite> sprite = _spriteAtlas->GetSprite(name);
    // Only sprites that were found are cached; a missing name is searched for again at each
    // request and gives an empty sprite.
    if (sprite) {
        _cachedSprites.emplace(name, sprite);
    }
    return sprite;
}

// The name and the callback move into the closure, as the caller's own may be gone by the time the
// atlas arrives.
void UIIconLocatorAddressable::RequestIcon(std::string name, Callback callback) {
    // Before the atlas this waits; afterwards it runs at once, in the order of the requests.
    _spriteAtlasPromise.Then(
        this, [this, name = std::move(name), callback = std::move(callback)] { callback(GetCachedSprite(name)); });
}

void UIIconLocatorAddressable::GetResourceIconAsync(EResourceType resourceType, Callback callback) {
    RequestIcon(std::string(EnumName(resourceType)), std::move(callback));
}

void UIIconLocatorAddressable::GetGoalIconAsync(const std::string& goalIcon, Callback callback) {
    RequestIcon(goalIcon, std::move(callback));
}

void UIIconLocatorAddressable::GetWorkerIconAsync(EWorkerType worker, Callback callback) {
    RequestIcon(std::string(EnumName(worker)), std::move(callback));
}

void UIIconLocatorAddressable::GetIconToStringAsync(const std::string& name, Callback callback) {
    RequestIcon(name, std::move(callback));
}

void UIIconLocatorAddressable::GetHintIconAsync(UIHint::UIHintType type, Callback callback) {
    std::string name = UIHint::ToText(type);
    // The flags come as a list, so a text such as "Give, Down" has to lose its comma and space to
    // become the sprite name "GiveDown".
    std::erase(name, ',');
    std::erase(name, ' ');
    RequestIcon(std::move(name), std::move(callback));
}

void UIIconLocatorAddressable::GetFlyingResourceIconAsync(EResourceType resourceType, int number, Callback callback) {
    // Numbers 0 to 4 were cached by SetUpAtlas; another number is simply looked up and gives an
    // empty sprite if the atlas lacks it.
    RequestIcon(Format("{0}{1}", resourceType, number), std::move(callback));
}

void UIIconLocatorAddressable::GetFlyingResourceGoldIconAsync(EResourceType resourceType, int number,
                                                              Callback callback) {
    // The gold names are not cached in advance; each enters the cache when it is first asked for
    // and found.
    RequestIcon(Format("{0}Gold{1}", resourceType, number), std::move(callback));
}

void UIIconLocatorAddressable::GetResourceIconMiniAsync(EResourceType resourceType, Callback callback) {
    // Like the gold icons, the small ones are cached on first use.
    RequestIcon(std::string(EnumName(resourceType)) + "Mini", std::move(callback));
}

void UIIconLocatorAddressable::GetResourceTapIconAsync(EResourceType resourceType, Callback callback) {
    RequestIcon(std::string(EnumName(resourceType)) + "Tap", std::move(callback));
}

void UIIconLocatorAddressable::GetOutlineIconAsync(EOutlineType type, EOutlineThickness thickness, Callback callback) {
    RequestIcon(Format("Outline{0}{1}", type, thickness), std::move(callback));
}

void UIIconLocatorAddressable::GetCustomOutlineIconAsync(EOutlineType type, EOutlineThickness thickness,
                                                         CustomOutlineType custom, Callback callback) {
    // The custom kind goes before "Outline", so these names never coincide with those of
    // GetOutlineIconAsync unless its text is empty.
    RequestIcon(Format("{0}Outline{1}{2}", custom, type, thickness), std::move(callback));
}

}  // namespace Game
