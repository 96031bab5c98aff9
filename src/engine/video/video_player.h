#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/asset.h"
#include "engine/base/event.h"
#include "engine/base/owner.h"
#include "engine/graphics/sprite.h"

namespace Engine {

/// Where a player takes its video from.
enum class VideoSource { Url, Clip };

/// Plays one video into a picture, with its sound through the game's audio. Decoding runs off the main thread; frames
/// appear and events fire only on the main thread, in `Update`, which the owner calls once a frame.
///
///     player.SetSource(VideoSource::Url);
///     player.SetUrl(path);
///     player.PrepareCompleted.Add(this, [this](VideoPlayer& player) { player.Play(); });
///     player.Prepare();
///     image.SetSprite(player.GetFrame());
///
/// It plays WebM files with VP8 or VP9 pictures and Vorbis or Opus sound, within `VideoLimits`, and reads only a local
/// file, an http or https address, or a `VideoClip`. A video that cannot be read, or whose data stops arriving, fires
/// `ErrorReceived`. A headless run waits for the decoder at each step, so that it shows the same frames every time.
class VideoPlayer : public Owner {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    void SetSource(VideoSource source);
    VideoSource GetSource() const;
    /// A file path, or an http or https address.
    void SetUrl(std::string url);
    const std::string& GetUrl() const;
    /// A video among the build's resources, by its path; empty for none.
    void SetClip(std::string clipPath);
    const std::string& GetClip() const;
    /// How long the data may stop arriving before the video fails; 5 seconds unless set. On a device they are unscaled
    /// seconds of play; a stepped run waits for the decoder, which gives up on a source that sends nothing for as long.
    void SetStallSeconds(double seconds);

    /// Opens the source and decodes the first frame; `PrepareCompleted` or `ErrorReceived` follows.
    void Prepare();
    bool IsPrepared() const;
    /// Prepares first when needed.
    void Play();
    void Pause();
    /// Back to the start, with nothing prepared.
    void Stop();
    bool IsPlaying() const;
    bool IsPaused() const;

    /// The index of the frame shown; -1 before the first.
    int64_t GetFrame() const;
    /// Seconds; 0 until prepared.
    double GetLength() const;

    /// The picture that the frames are drawn into; empty while there is none.
    Asset<Sprite> GetTexture() const;
    /// The size of the picture that frames are scaled into; the video's own size until set.
    int GetTargetWidth() const;
    int GetTargetHeight() const;
    void SetTargetSize(int width, int height);
    /// Drops the picture, so no old frame shows; the next frame makes a new one.
    void ReleaseTexture();
    bool HasTexture() const;

    void SetDirectAudioMute(int trackIndex, bool mute);
    bool GetDirectAudioMute(int trackIndex) const;

    /// Hands over decoded frames and sound that are due, and fires the events.
    void Update();

    Event<VideoPlayer&> PrepareCompleted;
    Event<VideoPlayer&> LoopPointReached;
    /// The message says what went wrong.
    Event<VideoPlayer&, const std::string&> ErrorReceived;

private:
    class Playback;
    std::unique_ptr<Playback> _playback;
};

}  // namespace Engine
