/*
 * Decodes a WebM video on a thread of its own into RGBA pictures and 16-bit stereo sound, which
 * callers take from two queues by playing time. On that thread a Reader first opens the byte
 * source, the container and the codecs and publishes size and length, then reads packets until the
 * end, a stop or a fault. One mutex guards the queues, the status and the results, and one
 * condition variable serves both the decoder waiting for room and callers waiting for a picture. A
 * fault is thrown inside the Reader and becomes the Failed status in Run.
 */
#include "engine/video/video_decoder.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "engine/audio/audio_stream.h"
#include "engine/video/video_libraries.h"

namespace Engine {

namespace {

/// Frames decoded ahead of the one shown: enough to ride out a slow frame, and little memory at the largest size.
constexpr size_t MaxQueuedFrames = 4;
/// Sound queued beyond this is dropped, so a file whose pictures lag far behind its sound cannot fill the memory.
constexpr size_t MaxQueuedSoundSamples = AudioStream::SampleRate * AudioStream::Channels * 4;
/// A video whose pictures end this long before the length that its header gives was cut off.
constexpr double EarlyEndTolerance = 0.5;
// 64 * 1024 = 65,536 bytes.
constexpr int ReadBufferBytes = 64 << 10;

/// Why a video cannot be played; the text is shown to whoever looks at the log.
class VideoFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

const VideoLibraries& Libraries() {
    return VideoLibraries::Get();
}

// The zeroed array keeps the text terminated whatever av_strerror writes.
std::string DescribeError(int code) {
    std::array<char, AV_ERROR_MAX_STRING_SIZE> text{};
    Libraries().av_strerror(code, text.data(), text.size());
    return text.data();
}

bool IsWebAddress(std::string_view url) {
    const auto startsWith = [&](std::string_view scheme) {
        return url.size() > scheme.size() && std::equal(scheme.begin(), scheme.end(), url.begin(),
                                                        [](char a, char b) { return a == std::tolower(b); });
    };
    return startsWith("http://") || startsWith("https://");
}

/// Anything of the form "name:" other than a web address, which the libraries would take for one of their protocols.
bool HasOtherScheme(std::string_view url) {
    const size_t colon = url.find(':');
    const size_t slash = url.find('/');
    // A colon counts only before the first slash: "concat:a" has a scheme, "clips/a:b.webm" is a
    // plain path.
    return colon != std::string_view::npos && (slash == std::string_view::npos || colon < slash);
}

// Lets a unique_ptr use the libraries' free functions, which take the address of a pointer and
// null it. Only the deleter's own copy is nulled.
template <class T, void (*Free)(T**)>
struct Freed {
    void operator()(T* pointer) const { Free(&pointer); }
};

// The libraries are open wherever there is something of theirs to free.
void CloseFormat(AVFormatContext** format) {
    Libraries().avformat_close_input(format);
}
void FreeCodec(AVCodecContext** codec) {
    Libraries().avcodec_free_context(codec);
}
void FreeFrame(AVFrame** frame) {
    Libraries().av_frame_free(frame);
}
void FreePacket(AVPacket** packet) {
    Libraries().av_packet_free(packet);
}
void FreeResampler(SwrContext** resampler) {
    Libraries().swr_free(resampler);
}

using FormatPointer = std::unique_ptr<AVFormatContext, Freed<AVFormatContext, CloseFormat>>;
using CodecPointer = std::unique_ptr<AVCodecContext, Freed<AVCodecContext, FreeCodec>>;
using FramePointer = std::unique_ptr<AVFrame, Freed<AVFrame, FreeFrame>>;
using PacketPointer = std::unique_ptr<AVPacket, Freed<AVPacket, FreePacket>>;
using ResamplerPointer = std::unique_ptr<SwrContext, Freed<SwrContext, FreeResampler>>;

// sws_freeContext takes the plain pointer, so Freed does not fit it.
struct ScalerFree {
    void operator()(SwsContext* scaler) const { Libraries().sws_freeContext(scaler); }
};

// avio_context_free leaves the buffer alone, so it is freed first. It is reached through the
// context because the libraries may have replaced the one that was passed in.
void CloseIo(AVIOContext** io) {
    if (*io) {
        Libraries().av_freep(&(*io)->buffer);
    }
    Libraries().avio_context_free(io);
}

using IoPointer = std::unique_ptr<AVIOContext, Freed<AVIOContext, CloseIo>>;
// For a context that avio_open2 made: this closes the file or connection along with it.
void CloseInnerIo(AVIOContext** io) {
    Libraries().avio_closep(io);
}

using InnerIoPointer = std::unique_ptr<AVIOContext, Freed<AVIOContext, CloseInnerIo>>;

}  // namespace

/// Everything of the libraries that one decoding holds, on the decoding thread.
struct VideoDecoder::Reader {
    /// Opens the libraries on the decoding thread, so that the first video does not hold up a frame; a reader that
    /// cannot open them is never made, and the decoding fails with the reason.
    explicit Reader(VideoDecoder& owner) : Owner(owner) { VideoLibraries::Get(); }
    // Io keeps the address of this object for its callbacks, so a reader can be neither copied nor
    // moved.
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    ~Reader() { Libraries().av_channel_layout_uninit(&ResampledLayout); }

    void Open();
    void Decode();

    VideoDecoder& Owner;
    // The libraries poll this during blocking reads and opens, so a stalled connection does not
    // hold up the join in the decoder's destructor.
    AVIOInterruptCB Interrupt{&IsEnding, &Owner};

    // The bytes come through a reader of our own, which bounds how many are read from any source.
    std::string_view Memory;
    // The order of Inner, Io and Format matters: members are destroyed in reverse, so the format
    // goes before the reader it uses, and that before its source.
    InnerIoPointer Inner;
    // The offset of the next byte for the container's parser, whether it comes from Memory or
    // Inner.
    std::int64_t Position = 0;
    IoPointer Io;

    FormatPointer Format;
    // For both streams, -1 means none.
    int PictureStream = -1;
    int SoundStream = -1;
    CodecPointer Pictures;
    CodecPointer Sounds;
    std::unique_ptr<SwsContext, ScalerFree> Scaler;
    ResamplerPointer Resampler;
    // The layout, rate and format that Resampler was built for; a sound frame that differs in any
    // of them needs a new one.
    AVChannelLayout ResampledLayout{};
    int ResampledRate = 0;
    int ResampledFormat = -1;

    // Used when the stream gives no plausible frame rate.
    double FrameSeconds = 1.0 / 30;
    std::int64_t NextIndex = 0;
    // Lies before every timestamp, since TimeOf raises those to at least 0.
    double LastFrameTime = -1;
    // Samples per channel produced so far. This is the clock of the sound, which therefore starts
    // at 0 and does not follow the packets' timestamps.
    std::int64_t SoundSamples = 0;
    // In seconds; 0 when the header gives no length.
    double Length = 0;

private:
    static int IsEnding(void* owner) { return static_cast<VideoDecoder*>(owner)->_isEnding ? 1 : 0; }
    static int ReadBytes(void* reader, std::uint8_t* buffer, int size);
    static std::int64_t SeekBytes(void* reader, std::int64_t offset, int whence);
    int ReadMemory(std::uint8_t* buffer, int size) const;

    void OpenSource();
    void OpenStreams();
    CodecPointer OpenCodec(int stream);
    void DecodePacket(AVCodecContext& codec, const AVPacket* packet, bool isPicture);
    void TakePicture(const AVFrame& frame);
    void TakeSound(const AVFrame& frame);
    double TimeOf(const AVFrame& frame, int stream) const;
};

// The read callback of Io. With 100 bytes left up to the limit and 65,536 asked for, 100 are read;
// at the limit nothing more is asked for, so a source that is longer than it claimed ends there.
int VideoDecoder::Reader::ReadBytes(void* opaque, std::uint8_t* buffer, int size) {
    auto& reader = *static_cast<Reader*>(opaque);
    const std::int64_t room = VideoLimits::MaxFileBytes - reader.Position;
    const auto wanted = static_cast<int>(std::min<std::int64_t>(size, room));
    const int count =
        reader.Inner ? Libraries().avio_read(reader.Inner.get(), buffer, wanted) : reader.ReadMemory(buffer, wanted);
    // The libraries expect the end as this code, not as a count of 0.
    if (count == 0) {
        return AVERROR_EOF;
    }
    // A negative count is an error code: it is passed on and the position stays.
    if (count > 0) {
        reader.Position += count;
    }
    return count;
}

int VideoDecoder::Reader::ReadMemory(std::uint8_t* buffer, int size) const {
    const auto left = static_cast<std::int64_t>(Memory.size()) - Position;
    // A seek may have gone past the end, which makes `left` negative and the count 0. With 1000
    // bytes, position 900 and size 400 the count is 100. The inner max keeps the upper bound from
    // falling below the lower one, which clamp does not allow.
    const auto count = static_cast<int>(std::clamp<std::int64_t>(left, 0, std::max(size, 0)));
    if (count > 0) {
        std::copy_n(Memory.data() + Position, count, buffer);
    }
    return count;
}

// The seek callback of Io. It returns the new position or a negative error.
std::int64_t VideoDecoder::Reader::SeekBytes(void* opaque, std::int64_t offset, int whence) {
    auto& reader = *static_cast<Reader*>(opaque);
    const std::int64_t size =
        reader.Inner ? Libraries().avio_size(reader.Inner.get()) : static_cast<std::int64_t>(reader.Memory.size());
    // The libraries ask for the size this way, and nothing may move. The force flag may be mixed
    // in, so it is masked out.
    if ((whence & ~AVSEEK_FORCE) == AVSEEK_SIZE) {
        return size;
    }
    // From position 500, an offset of 20 with SEEK_CUR gives 520; with SEEK_END, a size of 1000
    // and an offset of -100 give 900.
    const std::int64_t base = whence == SEEK_CUR ? reader.Position : whence == SEEK_END ? size : 0;
    const std::int64_t target = base + offset;
    if (target < 0 || target > VideoLimits::MaxFileBytes) {
        return AVERROR(EINVAL);
    }
    if (reader.Inner) {
        // The source moves first and Position only after it succeeded, so the two stay in step.
        const std::int64_t reached = Libraries().avio_seek(reader.Inner.get(), target, SEEK_SET);
        if (reached < 0) {
            return reached;
        }
    }
    reader.Position = target;
    return target;
}

// The source comes first because opening the format already reads through the callbacks.
void VideoDecoder::Reader::Open() {
    OpenSource();
    auto* buffer = static_cast<std::uint8_t*>(Libraries().av_malloc(ReadBufferBytes));
    // The 0 and the null make it read-only. On success the buffer belongs to the context; on
    // failure it is still ours to free.
    Io.reset(Libraries().avio_alloc_context(buffer, ReadBufferBytes, 0, this, &ReadBytes, nullptr, &SeekBytes));
    if (!Io) {
        Libraries().av_free(buffer);
        throw VideoFault("out of memory");
    }
    AVFormatContext* format = Libraries().avformat_alloc_context();
    format->pb = Io.get();
    // With this flag closing the format leaves `pb` alone, so Io stays its only owner.
    format->flags |= AVFMT_FLAG_CUSTOM_IO;
    format->interrupt_callback = Interrupt;
    format->max_streams = VideoLimits::MaxStreams;
    // The format frees this string with its own allocator, so it must be a copy made by av_strdup
    // and not a literal.
    format->codec_whitelist = Libraries().av_strdup("vp8,vp9,vorbis,opus");
    // The house ads are made as WebM, so no other container is ever probed for.
    const int result =
        Libraries().avformat_open_input(&format, nullptr, Libraries().av_find_input_format("matroska"), nullptr);
    // On failure avformat_open_input has already freed the context, so Format takes it only on
    // success.
    if (result < 0) {
        throw VideoFault("it is not a WebM file (" + DescribeError(result) + ")");
    }
    Format.reset(format);
    OpenStreams();
}

// A clip's bytes take precedence over the address.
void VideoDecoder::Reader::OpenSource() {
    const VideoInput& input = Owner._input;
    if (!input.Clip.Bytes.empty()) {
        // Only a view: the bytes must stay in place until the thread has been joined.
        Memory = input.Clip.Bytes;
        return;
    }
    std::string url = input.Url;
    // http and https run on tcp and tls, so those must be listed too. A local file gets a list
    // with nothing but "file".
    const char* protocols = "http,https,tcp,tls";
    if (!IsWebAddress(url)) {
        if (url.empty() || HasOtherScheme(url)) {
            throw VideoFault("only a file or an http or https address is played");
        }
        std::error_code error;
        // The overload with an error code does not throw, so a path that cannot be examined counts
        // as missing. A directory is refused as well.
        if (!std::filesystem::is_regular_file(url, error)) {
            throw VideoFault("there is no file " + url);
        }
        // Naming the protocol keeps the path from being parsed for one: "clips/a.webm" becomes
        // "file:clips/a.webm".
        url = "file:" + url;
        protocols = "file";
    }
    AVDictionary* options = nullptr;
    Libraries().av_dict_set(&options, "protocol_whitelist", protocols, 0);
    // The option is in microseconds: 2.5 seconds become 2,500,000.
    Libraries().av_dict_set_int(&options, "rw_timeout", static_cast<std::int64_t>(Owner._stallSeconds * 1e6), 0);
    AVIOContext* inner = nullptr;
    const int result = Libraries().avio_open2(&inner, url.c_str(), AVIO_FLAG_READ, &Interrupt, &options);
    // avio_open2 leaves the options it did not use in the dictionary, so it is freed before the
    // result is looked at, on success and failure alike.
    Libraries().av_dict_free(&options);
    if (result < 0) {
        throw VideoFault("it cannot be opened (" + DescribeError(result) + ")");
    }
    Inner.reset(inner);
    // An unknown size is negative and passes; ReadBytes then enforces the limit as the bytes
    // arrive.
    if (Libraries().avio_size(inner) > VideoLimits::MaxFileBytes) {
        throw VideoFault("the file is too large");
    }
}

// Chooses the streams from what the container's header says, without decoding anything. Faults in
// the pictures end the playing; an unsuitable sound is merely left out.
void VideoDecoder::Reader::OpenStreams() {
    PictureStream = Libraries().av_find_best_stream(Format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (PictureStream < 0) {
        throw VideoFault("it holds no pictures");
    }
    const AVCodecParameters& picture = *Format->streams[PictureStream]->codecpar;
    if (picture.codec_id != AV_CODEC_ID_VP8 && picture.codec_id != AV_CODEC_ID_VP9) {
        throw VideoFault("its pictures are neither VP8 nor VP9");
    }
    if (picture.width <= 0 || picture.height <= 0 || picture.width > VideoLimits::MaxSide ||
        picture.height > VideoLimits::MaxSide) {
        throw VideoFault("its pictures are of an unplayable size");
    }
    // Passing the picture stream makes the search prefer a sound that belongs to it.
    const int sound = Libraries().av_find_best_stream(Format.get(), AVMEDIA_TYPE_AUDIO, -1, PictureStream, nullptr, 0);
    if (sound >= 0) {
        const AVCodecParameters& track = *Format->streams[sound]->codecpar;
        const bool isKnown = track.codec_id == AV_CODEC_ID_VORBIS || track.codec_id == AV_CODEC_ID_OPUS;
        const bool isPlayable =
            track.ch_layout.nb_channels > 0 && track.ch_layout.nb_channels <= VideoLimits::MaxChannels &&
            track.sample_rate >= VideoLimits::MinSampleRate && track.sample_rate <= VideoLimits::MaxSampleRate;
        // A sound in any other form is left out; the pictures still play.
        SoundStream = isKnown && isPlayable ? sound : -1;
    }
    // The demuxer drops the packets of all other streams, so Decode does not have to read past
    // them.
    for (unsigned index = 0; index < Format->nb_streams; ++index) {
        const auto stream = static_cast<int>(index);
        Format->streams[index]->discard =
            stream == PictureStream || stream == SoundStream ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
    }
    // The duration is in units of 1/AV_TIME_BASE seconds: 12,500,000 is 12.5 seconds.
    const double length = Format->duration == AV_NOPTS_VALUE ? 0 : Format->duration / double(AV_TIME_BASE);
    if (length > VideoLimits::MaxSeconds) {
        throw VideoFault("it is too long");
    }
    Length = std::max(length, 0.0);
    const AVRational rate = Format->streams[PictureStream]->avg_frame_rate;
    // 25/1 gives 0.04 seconds a frame. A rate outside 1 to 240, or none, keeps the default.
    if (rate.num > 0 && rate.den > 0 && av_q2d(rate) >= 1 && av_q2d(rate) <= 240) {
        FrameSeconds = 1 / av_q2d(rate);
    }
    Pictures = OpenCodec(PictureStream);
    Sounds = SoundStream >= 0 ? OpenCodec(SoundStream) : nullptr;
    // Comes last, so size and length appear only once the codecs have been opened.
    Owner.Publish({picture.width, picture.height, Length});
}

CodecPointer VideoDecoder::Reader::OpenCodec(int stream) {
    const AVCodecParameters& parameters = *Format->streams[stream]->codecpar;
    const AVCodec* decoder = Libraries().avcodec_find_decoder(parameters.codec_id);
    CodecPointer codec(Libraries().avcodec_alloc_context3(decoder));
    // The allocation accepts a null decoder, so both can be checked together here.
    if (!decoder || !codec || Libraries().avcodec_parameters_to_context(codec.get(), &parameters) < 0) {
        throw VideoFault("it has no decoder");
    }
    // Decoding stays on this thread, without workers of the library's own.
    codec->thread_count = 1;
    codec->pkt_timebase = Format->streams[stream]->time_base;
    if (const int result = Libraries().avcodec_open2(codec.get(), decoder, nullptr); result < 0) {
        throw VideoFault("its decoder cannot start (" + DescribeError(result) + ")");
    }
    return codec;
}

// Room is awaited once for each packet, not for each picture, so a packet with several pictures,
// or the final drain, can take the queue past its limit.
void VideoDecoder::Reader::Decode() {
    const PacketPointer packet(Libraries().av_packet_alloc());
    while (Owner.WaitForRoom()) {
        const int result = Libraries().av_read_frame(Format.get(), packet.get());
        if (result == AVERROR_EOF) {
            break;
        }
        // A read that was interrupted by the destructor also ends up here, hence the two messages.
        if (result < 0) {
            throw VideoFault(Owner._isEnding ? "it was stopped"
                                             : "its data stopped arriving (" + DescribeError(result) + ")");
        }
        if (packet->stream_index == PictureStream) {
            DecodePacket(*Pictures, packet.get(), true);
        } else if (packet->stream_index == SoundStream) {
            DecodePacket(*Sounds, packet.get(), false);
        }
        Libraries().av_packet_unref(packet.get());
        // The header may give no length or a wrong one, so the limit is applied to the decoded
        // times too.
        if (LastFrameTime > VideoLimits::MaxSeconds) {
            break;
        }
    }
    if (Owner._isEnding) {
        return;
    }
    // A null packet drains the codec of the pictures it still holds back.
    DecodePacket(*Pictures, nullptr, true);
    if (Sounds) {
        DecodePacket(*Sounds, nullptr, false);
    }
    if (NextIndex == 0) {
        throw VideoFault("it holds no picture that can be decoded");
    }
    // The last picture is shown for one frame more. With a length of 10, a last picture at 9.0 and
    // 25 frames a second, 9.04 is below 9.5 and counts as cut off.
    const double endTime = LastFrameTime + FrameSeconds;
    if (Length > 0 && endTime < Length - EarlyEndTolerance) {
        throw VideoFault("its data ends early");
    }
    Owner.Finish(endTime);
}

void VideoDecoder::Reader::DecodePacket(AVCodecContext& codec, const AVPacket* packet, bool isPicture) {
    // A damaged packet is skipped, as a player skips a glitch; a file that is nothing but damage decodes no picture.
    if (Libraries().avcodec_send_packet(&codec, packet) < 0) {
        return;
    }
    const FramePointer frame(Libraries().av_frame_alloc());
    // Ends when the codec wants more input, is drained or reports an error. Taking everything now
    // leaves it ready for the next packet.
    while (Libraries().avcodec_receive_frame(&codec, frame.get()) >= 0) {
        if (isPicture) {
            TakePicture(*frame);
        } else {
            TakeSound(*frame);
        }
        Libraries().av_frame_unref(frame.get());
    }
}

// Seconds since the start of the stream: with a time base of 1/1000 and a start of 500, a
// timestamp of 1500 is 1.0. Without a usable timestamp the frame follows the last picture by one
// frame's length.
double VideoDecoder::Reader::TimeOf(const AVFrame& frame, int stream) const {
    const AVStream& source = *Format->streams[stream];
    if (frame.best_effort_timestamp == AV_NOPTS_VALUE) {
        return LastFrameTime + FrameSeconds;
    }
    const std::int64_t start = source.start_time == AV_NOPTS_VALUE ? 0 : source.start_time;
    const double time = static_cast<double>(frame.best_effort_timestamp - start) * av_q2d(source.time_base);
    return std::isfinite(time) ? std::max(time, 0.0) : LastFrameTime + FrameSeconds;
}

void VideoDecoder::Reader::TakePicture(const AVFrame& frame) {
    // Frames can differ in size from the header, so each is checked again.
    if (frame.width <= 0 || frame.height <= 0 || frame.width > VideoLimits::MaxSide ||
        frame.height > VideoLimits::MaxSide) {
        throw VideoFault("a picture is of an unplayable size");
    }
    // The target is looked up for each picture, so a new one applies from the next decoded picture
    // on; those already queued keep their size.
    const int width = Owner._targetWidth > 0 ? Owner._targetWidth.load() : frame.width;
    const int height = Owner._targetHeight > 0 ? Owner._targetHeight.load() : frame.height;
    // The call returns the old scaler if it still fits and otherwise frees it and makes another.
    // Scaler must let go of it first, or it would be freed twice.
    Scaler.reset(Libraries().sws_getCachedContext(Scaler.release(), frame.width, frame.height,
                                                  static_cast<AVPixelFormat>(frame.format), width, height,
                                                  AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!Scaler) {
        throw VideoFault("a picture cannot be converted");
    }
    // Frames may come out of order from a damaged file; the clock never goes back.
    const double time = std::max(TimeOf(frame, PictureStream), LastFrameTime);
    VideoFrame picture{NextIndex++, time, width, height, {}};
    // Four bytes a texel: 1280 by 720 takes 3,686,400 bytes. The cast comes first so that the
    // product is not computed as an int.
    picture.Texels.resize(static_cast<size_t>(width) * height * 4);
    std::uint8_t* const rows[] = {picture.Texels.data()};
    const int strides[] = {width * 4};
    Libraries().sws_scale(Scaler.get(), frame.data, frame.linesize, 0, frame.height, rows, strides);
    LastFrameTime = time;
    Owner.Push(std::move(picture));
}

void VideoDecoder::Reader::TakeSound(const AVFrame& frame) {
    if (frame.ch_layout.nb_channels <= 0 || frame.ch_layout.nb_channels > VideoLimits::MaxChannels ||
        frame.sample_rate < VideoLimits::MinSampleRate || frame.sample_rate > VideoLimits::MaxSampleRate) {
        return;
    }
    if (!Resampler || Libraries().av_channel_layout_compare(&ResampledLayout, &frame.ch_layout) != 0 ||
        ResampledRate != frame.sample_rate || ResampledFormat != frame.format) {
        AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
        AVChannelLayout input = frame.ch_layout;
        SwrContext* resampler = nullptr;
        if (Libraries().swr_alloc_set_opts2(&resampler, &stereo, AV_SAMPLE_FMT_S16, AudioStream::SampleRate, &input,
                                            static_cast<AVSampleFormat>(frame.format), frame.sample_rate, 0,
                                            nullptr) < 0 ||
            Libraries().swr_init(resampler) < 0) {
            // The frame is dropped, and the previous resampler with its recorded form stays as it
            // was.
            Libraries().swr_free(&resampler);
            return;
        }
        Resampler.reset(resampler);
        Libraries().av_channel_layout_uninit(&ResampledLayout);
        Libraries().av_channel_layout_copy(&ResampledLayout, &frame.ch_layout);
        ResampledRate = frame.sample_rate;
        ResampledFormat = frame.format;
    }
    // An upper bound that includes samples the resampler still holds; the chunk is cut to the true
    // count afterwards.
    const int room = Libraries().swr_get_out_samples(Resampler.get(), frame.nb_samples);
    if (room <= 0) {
        return;
    }
    // Stamped before the count grows, so this is the start of the chunk: after two seconds' worth
    // of samples the next one starts at 2.0.
    SoundChunk chunk{static_cast<double>(SoundSamples) / AudioStream::SampleRate, {}};
    chunk.Samples.resize(static_cast<size_t>(room) * AudioStream::Channels);
    auto* output = reinterpret_cast<std::uint8_t*>(chunk.Samples.data());
    const int count = Libraries().swr_convert(Resampler.get(), &output, room,
                                              const_cast<const std::uint8_t**>(frame.extended_data), frame.nb_samples);
    // 0 is no error: the resampler may keep a short input until more follows.
    if (count <= 0) {
        return;
    }
    chunk.Samples.resize(static_cast<size_t>(count) * AudioStream::Channels);
    SoundSamples += count;
    Owner.Push(std::move(chunk));
}

// The thread starts within the initialiser list, so whatever it uses must be constructed before
// it.
VideoDecoder::VideoDecoder(VideoInput input, double stallSeconds)
    : _input(std::move(input)), _stallSeconds(stallSeconds), _thread([this] { Run(); }) {}

VideoDecoder::~VideoDecoder() {
    _isEnding = true;
    _changed.notify_all();
    // The thread uses this object's members, so it must be over before they are destroyed.
    _thread.join();
}

// 0, or anything below it, means the picture's own size in that direction.
void VideoDecoder::SetTargetSize(int width, int height) {
    _targetWidth = std::clamp(width, 0, VideoLimits::MaxSide);
    _targetHeight = std::clamp(height, 0, VideoLimits::MaxSide);
}

VideoDecoder::Status VideoDecoder::GetStatus() const {
    const std::scoped_lock lock(_mutex);
    return _status;
}

std::string VideoDecoder::GetError() const {
    const std::scoped_lock lock(_mutex);
    return _error;
}

std::optional<VideoInfo> VideoDecoder::GetInfo() const {
    const std::scoped_lock lock(_mutex);
    return _info;
}

double VideoDecoder::GetEndTime() const {
    const std::scoped_lock lock(_mutex);
    return _endTime;
}

// False if the time ran out. True does not promise a later frame: the queue may be full, or the
// decoding finished or failed.
bool VideoDecoder::WaitForFrameAfter(double time, double seconds) const {
    std::unique_lock lock(_mutex);
    return _changed.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return IsSettled(time); });
}

void VideoDecoder::WaitForFrameAfter(double time) const {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [&] { return IsSettled(time); });
}

// Waits until the frame for `time` is certain, which is when a later one is queued or the decoding
// has ended. If four queued frames are all due, they are popped and the wait starts again.
VideoDecoder::DueFrame VideoDecoder::TakeFrameOnceDecoded(double time) {
    DueFrame due;
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [&] { return IsSettled(time); });
    PopDueFrames(time, due);
    // A queue that was full of due frames is empty now: the decoder goes on, and the frame after them is awaited.
    while (_frames.empty() && _status == Status::Decoding) {
        // The decoder may be asleep for want of room; without this wake-up each side would wait
        // for the other.
        _changed.notify_all();
        _changed.wait(lock, [&] { return IsSettled(time); });
        PopDueFrames(time, due);
    }
    lock.unlock();
    _changed.notify_all();
    return due;
}

// The caller holds the mutex. Only the latest due frame survives: with frames at 0.00, 0.03 and
// 0.07 and a time of 0.05, the one at 0.03 is returned and 0.07 stays.
void VideoDecoder::PopDueFrames(double time, DueFrame& due) {
    while (!_frames.empty() && _frames.front().Time <= time) {
        due.Frame = std::move(_frames.front());
        _frames.pop_front();
    }
    // While frames remain, the end or a failure is held back, so that the player shows them first.
    due.DecoderStatus = _frames.empty() ? _status : Status::Decoding;
}

// The caller holds the mutex. Times never go back within the queue, so looking at the last frame
// is enough.
bool VideoDecoder::IsSettled(double time) const {
    // A full queue waits for the player, which takes what is due and asks again.
    return _status == Status::Finished || _status == Status::Failed || _frames.size() >= MaxQueuedFrames ||
           (!_frames.empty() && _frames.back().Time > time);
}

bool VideoDecoder::HasFrames() const {
    const std::scoped_lock lock(_mutex);
    return !_frames.empty();
}

// Does not wait for decoding; if nothing is due, the frame is left unset.
VideoDecoder::DueFrame VideoDecoder::TakeFrame(double time) {
    DueFrame due;
    {
        const std::scoped_lock lock(_mutex);
        PopDueFrames(time, due);
    }
    _changed.notify_all();
    return due;
}

// Takes the oldest frame whatever its time, and skips none.
std::optional<VideoFrame> VideoDecoder::TakeFirstFrame() {
    std::optional<VideoFrame> first;
    {
        const std::scoped_lock lock(_mutex);
        if (!_frames.empty()) {
            first = std::move(_frames.front());
            _frames.pop_front();
        }
    }
    _changed.notify_all();
    return first;
}

// A chunk that starts exactly at `time` stays for the next call. Nobody is woken, as the decoder
// never waits for room in the sound queue.
std::vector<SoundChunk> VideoDecoder::TakeSound(double time) {
    std::vector<SoundChunk> due;
    const std::scoped_lock lock(_mutex);
    while (!_sound.empty() && _sound.front().Time < time) {
        _soundSamples -= _sound.front().Samples.size();
        due.push_back(std::move(_sound.front()));
        _sound.pop_front();
    }
    return due;
}

// An exception that left the thread's function would end the program. The reader is made inside
// the try, so libraries that cannot be opened are reported like any other fault.
void VideoDecoder::Run() {
    try {
        Reader reader(*this);
        reader.Open();
        reader.Decode();
    } catch (const std::exception& error) {
        Fail(error.what());
    }
}

// Only pictures hold the decoder back. False means that it is to stop.
bool VideoDecoder::WaitForRoom() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [&] { return _isEnding || _frames.size() < MaxQueuedFrames; });
    return !_isEnding;
}

// Wakes nobody, because no wait depends on this status.
void VideoDecoder::Publish(VideoInfo info) {
    const std::scoped_lock lock(_mutex);
    _info = info;
    _status = Status::Decoding;
}

void VideoDecoder::Push(VideoFrame frame) {
    {
        const std::scoped_lock lock(_mutex);
        _frames.push_back(std::move(frame));
    }
    _changed.notify_all();
}

void VideoDecoder::Push(SoundChunk chunk) {
    const std::scoped_lock lock(_mutex);
    _soundSamples += chunk.Samples.size();
    _sound.push_back(std::move(chunk));
    // The oldest sound goes first. The chunks that remain carry their own times, so they stay in
    // step with the pictures.
    while (_soundSamples > MaxQueuedSoundSamples) {
        _soundSamples -= _sound.front().Samples.size();
        _sound.pop_front();
    }
}

// Time and status change under one lock, so whoever sees Finished also gets the right end time.
void VideoDecoder::Finish(double endTime) {
    {
        const std::scoped_lock lock(_mutex);
        _endTime = endTime;
        _status = Status::Finished;
    }
    _changed.notify_all();
}

// Frames that are already queued stay and can still be taken.
void VideoDecoder::Fail(const std::string& message) {
    {
        const std::scoped_lock lock(_mutex);
        _error = message;
        _status = Status::Failed;
    }
    _changed.notify_all();
}

}  // namespace Engine
