#pragma once

#include "core/prelude.h"
#include "fx/sound/i_audio_loader.h"

namespace Game {

class IBundleProvider;

/// The clips of the shared content, asked of its bundle provider by their key under the sounds folder. The provider
/// answers at once for a clip it has loaded before, and otherwise once the content is ready; a clip that is missing
/// or unreadable is never answered. Answers that come after disposal are dropped.
class AudioLoaderBundle final : public Service, public IAudioLoader, public IDisposable {
public:
    /// The pickup sounds of the resource kinds that have their own; the others share `UniversalResourceClip`.
    static constexpr char ResourcesItemFormat[] = "ResourcesItem/{0}";
    static constexpr char UniversalResourceClip[] = "ResourcesItem/Universal";

    void LoadAudioClipAsync(const std::string& clipName, Callback callback) override;
    void LoadResourcesAudioClipAsync(EResourceType resourceType, Callback callback) override;

    void Dispose() override { _isDisposed = true; }

private:
    bool _isDisposed = false;

    Inject<IBundleProvider> _bundleProvider;
};

}  // namespace Game
