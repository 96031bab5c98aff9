#pragma once

#include <functional>
#include <string>

#include "core/prelude.h"

namespace Game {

enum class EResourceType;

/// Where sounds come from: clips are content, loaded on demand and answered asynchronously. A clip that does not
/// exist is never answered, so a caller must not wait for one.
///
///     _audioLoader->LoadAudioClipAsync("Other/ButtonClick", [self = Weak<Handler>(this)](Asset<AudioClip> clip) {
///         if (self) { self->_click = clip; }
///     });
class IAudioLoader {
public:
    using Callback = std::function<void(Asset<AudioClip>)>;

    virtual ~IAudioLoader() = default;

    /// By its name within the sounds, such as "Other/ButtonClick" or "music/menu".
    virtual void LoadAudioClipAsync(const std::string& clipName, Callback callback) = 0;
    /// The pickup sound of a resource kind; kinds without their own share one.
    virtual void LoadResourcesAudioClipAsync(EResourceType resourceType, Callback callback) = 0;
};

}  // namespace Game
