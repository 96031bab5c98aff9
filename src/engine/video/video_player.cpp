/*
 * Turns the output of a decoding thread into a picture, sound and events on the main thread.
 * `VideoPlayer` only forwards to its `Playback`, which creates a decoder in `Prepare` and then
 * does its work in `Update`: first it waits for the opening frame, then it moves a clock on and
 * takes whatever is due. `Stop` drops the decoder and the sound, and both a failure and a replay
 * after the end go through it. Events are invoked as the last step, because a listener may restart
 * or end the player.
 */
#include "engine/video/video_player.h"

#include <algorithm>
#include <optional>
#include <set>

#include "engine/assets/assets.h"
#include "engine/audio/audio_stream.h"
#include "engine/graphics/textures/texture.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"
#include "engine/video/video_clip.h"
#include "engine/video/video_decoder.h"

namespace Engine {

namespace {

/// How far the sound is handed to the device ahead of the picture, so that it never runs dry between frames.
constexpr double SoundLeadSeconds = 0.25;
constexpr double DefaultStallSeconds = 5;
constexpr char StalledMessage[] = "the video cannot be read: its data stopped arriving";

}  // namespace

/// The state of one showing: what the owner asked for, and the decoder's progress turned into frames and events.
class VideoPlayer::Playback {
public:
    explicit Playback(VideoPlayer& player) : _player(player) {}

    VideoSource Source = VideoSource::Url;
    std::string Url;
    std::string Clip;
    // The decoder gets a copy when it is created, while `HasData` reads this value at each wait,
    // so a change during playback reaches only the latter.
    double StallSeconds = DefaultStallSeconds;

    void Prepare();
    void Play();
    void Pause();
    void Stop();
    void Update();

    bool IsPrepared() const { return _isPrepared; }
    bool IsPlaying() const { return _isPlaying && !_isPaused; }
    bool IsPaused() const { return _isPaused; }
    std::int64_t GetFrame() const { return _frame; }
    double GetLength() const;

    Asset<Sprite> GetTexture() const { return _sprite; }
    bool HasTexture() const { return _texture != nullptr; }
    void ReleaseTexture();
    int GetTargetWidth() const { return _targetWidth > 0 ? _targetWidth : _videoWidth; }
    int GetTargetHeight() const { return _targetHeight > 0 ? _targetHeight : _videoHeight; }
    void SetTargetSize(int width, int height);

    void SetMute(int trackIndex, bool mute);
    bool IsMuted(int trackIndex) const { return _mutedTracks.contains(trackIndex); }

private:
    std::optional<VideoInput> ChooseInput();
    void UpdatePreparing();
    void Advance();
    VideoDecoder::DueFrame TakeDueFrame(double time);
    bool HasData();
    void StartPlaying();
    void Present(const VideoFrame& frame);
    void FeedSound();
    void ApplySoundSettings();
    void Fail(std::string message);

    VideoPlayer& _player;
    bool _isSteppedRun = Runtime::Options().IsHeadless;
    std::unique_ptr<VideoDecoder> _decoder;
    std::unique_ptr<AudioStream> _sound;
    // A fault found while choosing the input. It is kept for the next `Update`, so that
    // `ErrorReceived` does not fire inside the caller's `Prepare` or `Play`; a `Stop` before then
    // discards it.
    std::optional<std::string> _failure;
    bool _isPrepared = false;
    // Remembers a `Play` that came before the first frame was ready; `UpdatePreparing` then starts
    // the playback.
    bool _wantsToPlay = false;
    bool _isPlaying = false;
    bool _isPaused = false;
    bool _hasEnded = false;
    double _time = 0;
    /// Unscaled seconds that the decoder has kept the picture waiting.
    double _waitedSeconds = 0;
    std::int64_t _frame = -1;

    std::shared_ptr<Texture> _texture;
    Asset<Sprite> _sprite;
    int _videoWidth = 0;
    int _videoHeight = 0;
    int _targetWidth = 0;
    int _targetHeight = 0;
    std::set<int> _mutedTracks;
};

void VideoPlayer::Playback::Prepare() {
    if (_decoder || _failure) {
        return;
    }
    std::optional<VideoInput> input = ChooseInput();
    if (!input) {
        return;
    }
    _decoder = std::make_unique<VideoDecoder>(std::move(*input), StallSeconds);
    _decoder->SetTargetSize(_targetWidth, _targetHeight);
}

std::optional<VideoInput> VideoPlayer::Playback::ChooseInput() {
    if (Source == VideoSource::Url) {
        return VideoInput{.Url = Url};
    }
    const Asset<VideoClip> clip(Clip);
    try {
        // A missing clip and one above 64 << 20 = 67,108,864 bytes both fall through to the same
        // message below.
        if (clip && clip->GetBytes().size() <= VideoLimits::MaxFileBytes) {
            return VideoInput{.Clip = clip->GetData()};
        }
    } catch (const AssetError& error) {
        _failure = std::string("the video cannot be read: ") + error.what();
        return std::nullopt;
    }
    _failure = "the video cannot be read: there is no clip '" + Clip + "' of a playable size";
    return std::nullopt;
}

// Serves as start, resume and replay. After the end it stops first, so the video is opened and
// decoded anew; after a pause the decoder is still there, `Prepare` returns at once and the clock
// goes on from where it stood.
void VideoPlayer::Playback::Play() {
    if (_hasEnded) {
        Stop();
    }
    _wantsToPlay = true;
    _isPaused = false;
    Prepare();
    if (_isPrepared) {
        StartPlaying();
    }
}

void VideoPlayer::Playback::Pause() {
    if (_decoder) {
        // This also holds a video that is still being prepared: its first frame is shown and
        // `PrepareCompleted` fires, but the clock stands until `Play` clears the flag.
        _isPaused = true;
        ApplySoundSettings();
    }
}

// The picture, the target size, the muted tracks and the source settings survive this, so the last
// frame stays visible until `ReleaseTexture` or the next video replaces it.
void VideoPlayer::Playback::Stop() {
    _decoder.reset();
    _sound.reset();
    _failure.reset();
    _isPrepared = false;
    _wantsToPlay = false;
    _isPlaying = false;
    _isPaused = false;
    _hasEnded = false;
    _time = 0;
    _waitedSeconds = 0;
    _frame = -1;
}

double VideoPlayer::Playback::GetLength() const {
    if (!_isPrepared) {
        return 0;
    }
    // The header's length wins; for a file that states none, the end time is known only once the
    // decoder has finished.
    const double length = _decoder->GetInfo()->Length;
    return length > 0 ? length : _decoder->GetEndTime();
}

void VideoPlayer::Playback::ReleaseTexture() {
    _texture.reset();
    _sprite = {};
}

void VideoPlayer::Playback::SetTargetSize(int width, int height) {
    // Each side is clamped on its own: 5000 becomes 2048, and -3 becomes 0, which stands for the
    // video's own size.
    _targetWidth = std::clamp(width, 0, VideoLimits::MaxSide);
    _targetHeight = std::clamp(height, 0, VideoLimits::MaxSide);
    if (_decoder) {
        _decoder->SetTargetSize(_targetWidth, _targetHeight);
    }
}

void VideoPlayer::Playback::SetMute(int trackIndex, bool mute) {
    if (mute) {
        _mutedTracks.insert(trackIndex);
    } else {
        _mutedTracks.erase(trackIndex);
    }
    ApplySoundSettings();
}

void VideoPlayer::Playback::Update() {
    // A window rests while nothing moves; a video that is being prepared or played moves every frame.
    if (_decoder && (!_isPrepared || IsPlaying())) {
        Runtime::RequestFrame();
    }
    if (_failure) {
        Fail(*_failure);
    } else if (_decoder && !_isPrepared) {
        UpdatePreparing();
    } else if (_decoder && IsPlaying()) {
        Advance();
    }
}

void VideoPlayer::Playback::UpdatePreparing() {
    if (_isSteppedRun) {
        // The opening frame may be stamped 0, so the wait asks for one later than -1; asking for
        // one later than 0 would pass over it.
        _decoder->WaitForFrameAfter(-1);
    } else if (!HasData()) {
        return;
    }
    // A picture decoded before a fault still shows: the fault is met where the data has it, not when the decoder
    // happened to reach it.
    const std::optional<VideoFrame> first = _decoder->TakeFirstFrame();
    if (!first) {
        if (_decoder->GetStatus() == VideoDecoder::Status::Failed) {
            Fail("the video cannot be read: " + _decoder->GetError());
        }
        return;
    }
    const VideoInfo info = *_decoder->GetInfo();
    _videoWidth = info.Width;
    _videoHeight = info.Height;
    // The clock starts at the first frame's own time, not at 0: with a first frame at 0.5, a step
    // of 0.02 leads to 0.52.
    _time = first->Time;
    _sound = std::make_unique<AudioStream>();
    // The sound is new for each showing, so mutes set earlier are applied here. It starts out
    // paused, since `_isPlaying` is still false.
    ApplySoundSettings();
    Present(*first);
    _isPrepared = true;
    if (_wantsToPlay) {
        StartPlaying();
    }
    // Last: a listener may end the player.
    _player.PrepareCompleted.Invoke(_player);
}

/// A run on a device shows what is there and lets the picture wait while the data is late; data that stops for too
/// long fails the video.
bool VideoPlayer::Playback::HasData() {
    const VideoDecoder::Status status = _decoder->GetStatus();
    if (_decoder->HasFrames() || status == VideoDecoder::Status::Finished || status == VideoDecoder::Status::Failed) {
        // Only one unbroken wait counts. With a limit of 5 seconds, waits of 4 and 4 with a frame
        // between them do not fail the video. Finished and failed count as data too, so that the
        // caller gets to see them.
        _waitedSeconds = 0;
        return true;
    }
    _waitedSeconds += Time::UnscaledDelta();
    if (_waitedSeconds >= StallSeconds) {
        // This destroys the decoder, so callers must return on false without touching it.
        Fail(StalledMessage);
    }
    return false;
}

void VideoPlayer::Playback::Advance() {
    // Kept apart from `_time` until data is there: while the decoder is late the clock stands
    // still, and no frames are skipped to catch up afterwards.
    const double time = _time + Time::UnscaledDelta();
    if (!_isSteppedRun && !HasData()) {
        return;
    }
    const VideoDecoder::DueFrame due = TakeDueFrame(time);
    const VideoDecoder::Status status = due.DecoderStatus;
    if (status == VideoDecoder::Status::Failed) {
        // The error text is read before `Fail` runs, which destroys the decoder that holds it.
        Fail("the video cannot be read: " + _decoder->GetError());
        return;
    }
    _time = time;
    if (due.Frame) {
        Present(*due.Frame);
    }
    FeedSound();
    // Finished only once the last frame has been taken.
    if (status == VideoDecoder::Status::Finished && _time >= _decoder->GetEndTime()) {
        // The last frame keeps its full duration: if it starts at 9.96 and the end time is 10, the
        // event waits until the clock reaches 10. Nothing loops by itself; the owner calls `Play`
        // to start over.
        _isPlaying = false;
        _hasEnded = true;
        _player.LoopPointReached.Invoke(_player);
    }
}

/// A stepped run waits for the decoder for as long as it takes, so that every run shows the same frames at the same
/// steps, however loaded the machine; the decoder itself fails a source whose data stops, after the stall time.
VideoDecoder::DueFrame VideoPlayer::Playback::TakeDueFrame(double time) {
    return _isSteppedRun ? _decoder->TakeFrameOnceDecoded(time) : _decoder->TakeFrame(time);
}

void VideoPlayer::Playback::StartPlaying() {
    _isPlaying = true;
    ApplySoundSettings();
}

void VideoPlayer::Playback::Present(const VideoFrame& frame) {
    // Frames of the same size overwrite one texture. A new size, or a released picture, makes a
    // new texture and a new sprite, so an owner that holds the old sprite must call `GetTexture`
    // again.
    if (!_texture || _texture->GetWidth() != frame.Width || _texture->GetHeight() != frame.Height) {
        _texture = std::make_shared<Texture>(frame.Width, frame.Height);
        const auto sprite = std::make_shared<Sprite>();
        sprite->Size = Vector2(frame.Width, frame.Height);
        sprite->Atlas = Asset<Texture>(_texture);
        _sprite = Asset<Sprite>(sprite);
    }
    _texture->Write({0, 0, frame.Width, frame.Height}, frame.Texels);
    _frame = frame.Index;
}

// At 2.0 seconds this takes the chunks that start before 2.25 and queues them back to back,
// without using their times. Muted sound is pushed as well, so unmuting joins in at the current
// place.
void VideoPlayer::Playback::FeedSound() {
    for (const SoundChunk& chunk : _decoder->TakeSound(_time + SoundLeadSeconds)) {
        _sound->Push(chunk.Samples);
    }
    _sound->Feed();
}

/// The video has one sound track, the first.
void VideoPlayer::Playback::ApplySoundSettings() {
    // There is no sound before the first frame or after `Stop`; the settings then wait for the
    // next call from `UpdatePreparing`.
    if (_sound) {
        _sound->SetMuted(IsMuted(0));
        _sound->SetPaused(!IsPlaying());
    }
}

// The message is taken by value because `Stop` clears `_failure`, from which it may come. Stopping
// comes before the event, so that a listener can set another source and call `Play` without having
// it undone.
void VideoPlayer::Playback::Fail(std::string message) {
    Stop();
    _player.ErrorReceived.Invoke(_player, message);
}

VideoPlayer::VideoPlayer() : _playback(std::make_unique<Playback>(*this)) {}

// Defined here, where `Playback` is a complete type that the unique_ptr can delete.
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetSource(VideoSource source) {
    // Read only when a decoder is created, as are the address and the clip path; a video already
    // open plays on until `Stop`.
    _playback->Source = source;
}

VideoSource VideoPlayer::GetSource() const {
    return _playback->Source;
}

void VideoPlayer::SetUrl(std::string url) {
    _playback->Url = std::move(url);
}

const std::string& VideoPlayer::GetUrl() const {
    return _playback->Url;
}

void VideoPlayer::SetClip(std::string clipPath) {
    _playback->Clip = std::move(clipPath);
}

const std::string& VideoPlayer::GetClip() const {
    return _playback->Clip;
}

void VideoPlayer::SetStallSeconds(double seconds) {
    _playback->StallSeconds = seconds;
}

void VideoPlayer::Prepare() {
    _playback->Prepare();
}

bool VideoPlayer::IsPrepared() const {
    return _playback->IsPrepared();
}

void VideoPlayer::Play() {
    _playback->Play();
}

void VideoPlayer::Pause() {
    _playback->Pause();
}

void VideoPlayer::Stop() {
    _playback->Stop();
}

bool VideoPlayer::IsPlaying() const {
    return _playback->IsPlaying();
}

bool VideoPlayer::IsPaused() const {
    return _playback->IsPaused();
}

int64_t VideoPlayer::GetFrame() const {
    return _playback->GetFrame();
}

double VideoPlayer::GetLength() const {
    return _playback->GetLength();
}

Asset<Sprite> VideoPlayer::GetTexture() const {
    return _playback->GetTexture();
}

int VideoPlayer::GetTargetWidth() const {
    return _playback->GetTargetWidth();
}

int VideoPlayer::GetTargetHeight() const {
    return _playback->GetTargetHeight();
}

void VideoPlayer::SetTargetSize(int width, int height) {
    _playback->SetTargetSize(width, height);
}

void VideoPlayer::ReleaseTexture() {
    _playback->ReleaseTexture();
}

bool VideoPlayer::HasTexture() const {
    return _playback->HasTexture();
}

void VideoPlayer::SetDirectAudioMute(int trackIndex, bool mute) {
    _playback->SetMute(trackIndex, mute);
}

bool VideoPlayer::GetDirectAudioMute(int trackIndex) const {
    return _playback->IsMuted(trackIndex);
}

void VideoPlayer::Update() {
    _playback->Update();
}

}  // namespace Engine
