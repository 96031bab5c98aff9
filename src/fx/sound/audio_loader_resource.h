#pragma once

#include "core/prelude.h"
#include "fx/sound/i_audio_loader.h"

namespace Game {

class AsyncManager;

/// The clips that ship inside the game itself rather than with the content, answered on the next frame: the clip,
/// or none when there is no sound of that name. Answers that come after disposal are dropped. No scope binds it; it
/// stands in for the bundle loader where the content is not at hand.
class AudioLoaderResource final : public Service, public IAudioLoader, public IDisposable {
public:
    /// Where the pickup sounds of the resource kinds lie; kinds without their own share `UniversalResourceClip`.
    static constexpr char ResourcesFolder[] = "Resources/";
    static constexpr char UniversalResourceClip[] = "Resources/Universal";

    void LoadAudioClipAsync(const std::string& clipName, Callback callback) override;
    void LoadResourcesAudioClipAsync(EResourceType resourceType, Callback callback) override;

    void Dispose() override { _isDisposed = true; }

private:
    Routine Load(std::string clipName, Callback callback);

    bool _isDisposed = false;

    Inject<AsyncManager> _asyncManager;
};

}  // namespace Game
