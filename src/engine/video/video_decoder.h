#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/asset_type.h"

namespace Engine {

/// The bounds of what a player reads. Videos come from outside, so every size is checked before memory is spent on it.
struct VideoLimits {
    static constexpr std::int64_t MaxFileBytes = 64 << 20;
    static constexpr int MaxSide = 2048;
    static constexpr double MaxSeconds = 180;
    static constexpr unsigned MaxStreams = 8;
    static constexpr int MaxChannels = 8;
    static constexpr int MinSampleRate = 8000;
    static constexpr int MaxSampleRate = 192000;
};

/// Where a decoder reads from: the bytes of a clip when it has them, else a file path or an http or https address.
struct VideoInput {
    std::string Url;
    AssetData Clip;
};

/// What the file's header says.
struct VideoInfo {
    int Width = 0;
    int Height = 0;
    /// Seconds; 0 when the file does not say.
    double Length = 0;
};

/// One picture, scaled to the size asked for when it was decoded, as `Pixel`s in rows from the top.
struct VideoFrame {
    std::int64_t Index = 0;
    double Time = 0;
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Texels;
};

/// Sound that starts at `Time`: 16-bit stereo samples at the rate of `AudioStream`.
struct SoundChunk {
    double Time = 0;
    std::vector<std::int16_t> Samples;
};

/// Reads one WebM video (VP8 or VP9 pictures, Vorbis or Opus sound) on a thread of its own, a few frames ahead of
/// what is shown. Everything else, and anything beyond `VideoLimits`, fails it with a message.
class VideoDecoder {
public:
    enum class Status { Opening, Decoding, Finished, Failed };

    /// The frame due at a time, and the decoder's status as the frames show it: `Decoding` while decoded frames are
    /// left, so that the end or a fault is met after the last frame before it, however far the decoder has read.
    struct DueFrame {
        std::optional<VideoFrame> Frame;
        Status DecoderStatus = Status::Opening;
    };

    /// `stallSeconds` is how long the data of a web address may stop before it fails.
    VideoDecoder(VideoInput input, double stallSeconds);
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;
    ~VideoDecoder();

    /// 0 for the video's own size; it applies to the frames decoded from now on.
    void SetTargetSize(int width, int height);

    Status GetStatus() const;
    std::string GetError() const;
    std::optional<VideoInfo> GetInfo() const;
    /// When the last frame stops showing; known once the decoder has finished.
    double GetEndTime() const;

    /// Waits until a frame later than `time` is decoded, no more fit in the queue, or the decoder has finished or
    /// failed; false when `seconds` passed first.
    bool WaitForFrameAfter(double time, double seconds) const;
    /// The same, for as long as it takes: the decoder itself fails a source whose data stops.
    void WaitForFrameAfter(double time) const;
    /// Waits until the frame after `time` is decoded, or the decoder has finished or failed, and answers the latest
    /// frame due at `time`, dropping those before it. What it answers depends only on `time`, never on how fast the
    /// decoder ran, so a stepped run sees the same frames at the same steps every time.
    DueFrame TakeFrameOnceDecoded(double time);
    /// Whether a frame is decoded that is not yet shown.
    bool HasFrames() const;
    /// The latest frame due at `time`, of those decoded so far; the frames before it are dropped.
    DueFrame TakeFrame(double time);
    /// The frame that the video opens with, once it is decoded.
    std::optional<VideoFrame> TakeFirstFrame();
    /// The sound that starts before `time`.
    std::vector<SoundChunk> TakeSound(double time);

private:
    struct Reader;

    void Run();
    bool IsSettled(double time) const;
    /// Under the lock: moves the frames due at `time` out of the queue, the latest into `due`.
    void PopDueFrames(double time, DueFrame& due);
    /// On the decoding thread: false once the decoder is being destroyed.
    bool WaitForRoom();
    void Publish(VideoInfo info);
    void Push(VideoFrame frame);
    void Push(SoundChunk chunk);
    void Finish(double endTime);
    void Fail(const std::string& message);

    VideoInput _input;
    double _stallSeconds;
    std::atomic<bool> _isEnding = false;
    std::atomic<int> _targetWidth = 0;
    std::atomic<int> _targetHeight = 0;

    mutable std::mutex _mutex;
    mutable std::condition_variable _changed;
    Status _status = Status::Opening;
    std::string _error;
    std::optional<VideoInfo> _info;
    double _endTime = 0;
    std::deque<VideoFrame> _frames;
    std::deque<SoundChunk> _sound;
    size_t _soundSamples = 0;

    /// Last, so that it starts after everything that it uses.
    std::thread _thread;
};

}  // namespace Engine
