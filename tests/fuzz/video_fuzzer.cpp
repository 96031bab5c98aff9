// Feeds arbitrary bytes to the video decoder, as a downloaded ad video. Run it for longer with:
// build/debug/video_fuzzer CORPUS_FOLDER build/debug/baked/engine_tests/content/videos/ticks

#include <cstdint>
#include <cstdlib>

#include "engine/video/video_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    using Engine::VideoDecoder;
    const auto isOver = [](VideoDecoder::Status status) {
        return status == VideoDecoder::Status::Finished || status == VideoDecoder::Status::Failed;
    };
    VideoDecoder decoder({.Clip = {.Bytes = {reinterpret_cast<const char*>(data), size}}}, 1);
    decoder.SetTargetSize(size % 2 == 0 ? 0 : 17, size % 3 == 0 ? 0 : 9);
    while (!isOver(decoder.GetStatus()) || decoder.HasFrames()) {
        // A decoder that neither decodes nor ends within a second of a tiny input has hung.
        if (!decoder.WaitForFrameAfter(1e9, 10)) {
            std::abort();
        }
        const std::optional<Engine::VideoFrame> frame = decoder.TakeFrame(1e9).Frame;
        if (frame && frame->Texels.size() != static_cast<size_t>(frame->Width) * frame->Height * 4) {
            std::abort();
        }
        decoder.TakeSound(1e9);
    }
    if (decoder.GetStatus() == VideoDecoder::Status::Failed && decoder.GetError().empty()) {
        std::abort();
    }
    return 0;
}
