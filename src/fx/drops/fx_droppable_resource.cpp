/*
 * Dresses a pooled icon for one flight and hides it afterwards. Both forms of Spawned place the
 * icon at once and then ask the locator for a sprite, which is set whenever it arrives. The
 * callbacks hold weak references, so an answer that comes after the icon is destroyed does
 * nothing.
 */
#include "fx/drops/fx_droppable_resource.h"

#include "content/icons/ui_icon_locator.h"
#include "engine/math/color.h"
#include "engine/runtime/random.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/images/image.h"
#include "fx/sound/i_audio_loader.h"
#include "ui/level/canvas/ui_game_canvas.h"

namespace Game {

void FXDroppableResource::Construct() {
    _image = &Object().RequireComponentInChildren<Image>();
}

void FXDroppableResource::Spawned(Vector3 position, ResourceStack stack, EType type) {
    Place(position);
    const int variant = RandomResources(stack.ResourceType);
    // Golden requests share this fallback, so a kind without a golden sprite shows its plain
    // counter icon. The kind is copied because the answer may come after Spawned has returned.
    const auto show = [self = Weak<FXDroppableResource>(this), kind = stack.ResourceType](Asset<Sprite> sprite) {
        if (!self) {
            return;
        }
        if (sprite) {
            self->_image->SetSprite(std::move(sprite));
            return;
        }
        // A kind drawn without flying variants flies the icon of its counter rather than a blank square.
        self->_uiIconLocator->GetResourceIconAsync(kind, [self](Asset<Sprite> icon) {
            if (self) {
                self->_image->SetSprite(std::move(icon));
            }
        });
    };
    if (type == EType::Golden) {
        _uiIconLocator->GetFlyingResourceGoldIconAsync(stack.ResourceType, variant, show);
    } else {
        _uiIconLocator->GetFlyingResourceIconAsync(stack.ResourceType, variant, show);
    }
    // The clip of an earlier use is dropped at once, so GetAudio does not offer the former kind's
    // sound while the new one loads.
    _clip = {};
    if (_audioLoader) {
        _audioLoader->LoadResourcesAudioClipAsync(stack.ResourceType,
                                                  [self = Weak<FXDroppableResource>(this)](Asset<AudioClip> clip) {
                                                      if (self) {
                                                          self->_clip = std::move(clip);
                                                      }
                                                  });
    }
}

// A name has no stack behind it, so this form picks no variant and leaves the clip as it was.
void FXDroppableResource::Spawned(Vector3 position, const std::string& iconName) {
    Place(position);
    _uiIconLocator->GetIconToStringAsync(iconName, [self = Weak<FXDroppableResource>(this)](Asset<Sprite> sprite) {
        if (self) {
            self->_image->SetSprite(std::move(sprite));
        }
    });
}

void FXDroppableResource::Despawned() {
    Object().SetActive(false);
}

int FXDroppableResource::RandomResources(EResourceType type) {
    if (type == EResourceType::Food || type == EResourceType::Wood || type == EResourceType::Time) {
        return Random::Range(0, 5);
    }
    return 0;
}

// Resets what an earlier flight may have changed on a pooled icon. A caller that wants another
// scale must set it after spawning, since this puts it back to 1.
void FXDroppableResource::Place(Vector3 position) {
    Object().SetActive(true);
    Object().SetPosition(position);
    _image->SetColor(Color::White());
    Object().SetLocalScale({1, 1, 1});
}

const ComponentType<FXDroppableResource> fxDroppableResourceType;

}  // namespace Game
