/*
 * Turns clip names and resource kinds into requests to the bundle provider. Both entry points end
 * in the same request.
 */
#include "fx/sound/audio_loader_bundle.h"

#include "content/bundles/bundle_provider.h"
#include "engine/audio/audio_clip.h"
#include "engine/data/enum.h"
#include "engine/data/format.h"
#include "level/vocabulary/resource_type.h"

namespace Game {

void AudioLoaderBundle::LoadAudioClipAsync(const std::string& clipName, Callback callback) {
    _bundleProvider->GetAssetFromBundleAsync<AudioClip>(
        clipName, [self = Weak<AudioLoaderBundle>(this), callback = std::move(callback)](Asset<AudioClip> clip) {
            if (self && !self->_isDisposed) {
                callback(std::move(clip));
            }
        });
}

void AudioLoaderBundle::LoadResourcesAudioClipAsync(EResourceType resourceType, Callback callback) {
    // Wood asks for "ResourcesItem/Wood"; a kind other than Food and Wood gets the universal clip.
    const bool hasOwnClip = resourceType == EResourceType::Food || resourceType == EResourceType::Wood;
    LoadAudioClipAsync(hasOwnClip ? Format(ResourcesItemFormat, EnumName(resourceType)) : UniversalResourceClip,
                       std::move(callback));
}

}  // namespace Game
