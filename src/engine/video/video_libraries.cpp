/*
 * Loads the shared video libraries at run time and fills one table of function pointers from them.
 * `Get` hands the work to `OpenOnce`, which reaches the private `Open` as a friend. `Open` first
 * collects a handle for each library, then looks up each function by name, and quiets the log
 * last. A function that the decoder is to call through the table needs both a member in the header
 * and a line here.
 */
#include "engine/video/video_libraries.h"

#include <array>
#include <string>

#include "engine/base/run_time_library.h"

namespace Engine {

namespace {

/// The libraries by the major version that the decoder was built against, whose functions it was written for.
const std::array LibraryNames{
    "libavutil.so." + std::to_string(LIBAVUTIL_VERSION_MAJOR),
    "libswresample.so." + std::to_string(LIBSWRESAMPLE_VERSION_MAJOR),
    "libswscale.so." + std::to_string(LIBSWSCALE_VERSION_MAJOR),
    "libavcodec.so." + std::to_string(LIBAVCODEC_VERSION_MAJOR),
    "libavformat.so." + std::to_string(LIBAVFORMAT_VERSION_MAJOR),
};

/// What an error says when a function is missing.
constexpr char Lacking[] = "the video libraries lack ";

}  // namespace

// The name of each function once, as its member and as the symbol looked for.
#define BRASSVALE_BIND(function) BindRunTimeFunction(libraries, #function, function, Lacking)

const VideoLibraries& VideoLibraries::Get() {
    return OpenOnce<VideoLibraries>("the video libraries cannot be opened: ");
}

void VideoLibraries::Open() {
    // The handles follow the order of `LibraryNames`, which starts with libavutil, on which the
    // other four depend. They are local to this method; only the function pointers outlive it.
    std::array<void*, LibraryNames.size()> libraries{};
    for (size_t index = 0; index < LibraryNames.size(); ++index) {
        libraries[index] = OpenRunTimeLibrary(LibraryNames[index]);
    }
    // Inside this method the bare name means the member, which hides the global function of the
    // same name, so one name serves as both symbol and target. Each lookup gets all five handles,
    // so no line has to say which library holds its function.
    BRASSVALE_BIND(av_channel_layout_compare);
    BRASSVALE_BIND(av_channel_layout_copy);
    BRASSVALE_BIND(av_channel_layout_uninit);
    BRASSVALE_BIND(av_dict_free);
    BRASSVALE_BIND(av_dict_set);
    BRASSVALE_BIND(av_dict_set_int);
    BRASSVALE_BIND(av_find_best_stream);
    BRASSVALE_BIND(av_find_input_format);
    BRASSVALE_BIND(av_frame_alloc);
    BRASSVALE_BIND(av_frame_free);
    BRASSVALE_BIND(av_frame_unref);
    BRASSVALE_BIND(av_free);
    BRASSVALE_BIND(av_freep);
    BRASSVALE_BIND(av_log_set_level);
    BRASSVALE_BIND(av_malloc);
    BRASSVALE_BIND(av_packet_alloc);
    BRASSVALE_BIND(av_packet_free);
    BRASSVALE_BIND(av_packet_unref);
    BRASSVALE_BIND(av_read_frame);
    BRASSVALE_BIND(av_strdup);
    BRASSVALE_BIND(av_strerror);
    BRASSVALE_BIND(avcodec_alloc_context3);
    BRASSVALE_BIND(avcodec_find_decoder);
    BRASSVALE_BIND(avcodec_free_context);
    BRASSVALE_BIND(avcodec_open2);
    BRASSVALE_BIND(avcodec_parameters_to_context);
    BRASSVALE_BIND(avcodec_receive_frame);
    BRASSVALE_BIND(avcodec_send_packet);
    BRASSVALE_BIND(avformat_alloc_context);
    BRASSVALE_BIND(avformat_close_input);
    BRASSVALE_BIND(avformat_open_input);
    BRASSVALE_BIND(avio_alloc_context);
    BRASSVALE_BIND(avio_closep);
    BRASSVALE_BIND(avio_context_free);
    BRASSVALE_BIND(avio_open2);
    BRASSVALE_BIND(avio_read);
    BRASSVALE_BIND(avio_seek);
    BRASSVALE_BIND(avio_size);
    BRASSVALE_BIND(swr_alloc_set_opts2);
    BRASSVALE_BIND(swr_convert);
    BRASSVALE_BIND(swr_free);
    BRASSVALE_BIND(swr_get_out_samples);
    BRASSVALE_BIND(swr_init);
    BRASSVALE_BIND(sws_freeContext);
    BRASSVALE_BIND(sws_getCachedContext);
    BRASSVALE_BIND(sws_scale);
    // This calls through the member bound above, which is null until then.
    av_log_set_level(AV_LOG_QUIET);
}

#undef BRASSVALE_BIND

}  // namespace Engine
