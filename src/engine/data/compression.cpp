/*
 * Packs and unpacks whole byte strings in memory with zlib. Both directions open a stream over the
 * input and let `Drain` repeat one zlib step until the stream ends, fails or outgrows the limit.
 * They differ only in that step, the window and the limit.
 */
#include "engine/data/compression.h"

#include <new>

#include <zlib.h>

namespace Engine {

namespace {

/// zlib chooses the format by what is added to the size of its window.
constexpr int GzipWindow = MAX_WBITS + 16;
// With 32 added, inflate tells zlib from gzip by the header.
constexpr int EitherWindow = MAX_WBITS + 32;

// The stream merely points into the bytes, so they must outlive it.
z_stream StreamOver(std::string_view bytes) {
    z_stream stream{};
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    return stream;
}

// `Z_OK` means that there is more to come. Input that is cut short ends in another status than
// `Z_STREAM_END`, and so gives nothing. The output can pass the limit by one buffer of 64 KiB at
// most before the loop stops.
template <class Step>
std::optional<std::string> Drain(z_stream& stream, size_t maxSize, Step step) {
    std::string output;
    int status = Z_OK;
    while (status == Z_OK && output.size() <= maxSize) {
        char buffer[1 << 16];
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        status = step();
        output.append(buffer, sizeof buffer - stream.avail_out);
    }
    return status == Z_STREAM_END && output.size() <= maxSize ? std::optional(std::move(output)) : std::nullopt;
}

}  // namespace

std::string Compress(std::string_view bytes, CompressionFormat format) {
    z_stream stream = StreamOver(bytes);
    const int window = format == CompressionFormat::Gzip ? GzipWindow : MAX_WBITS;
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, window, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::bad_alloc();
    }
    // No string grows beyond `npos`, so the limit never ends this loop.
    std::optional<std::string> packed = Drain(stream, std::string::npos, [&] { return deflate(&stream, Z_FINISH); });
    deflateEnd(&stream);
    return std::move(packed).value();
}

std::optional<std::string> Decompress(std::string_view bytes, size_t maxSize) {
    z_stream stream = StreamOver(bytes);
    if (inflateInit2(&stream, EitherWindow) != Z_OK) {
        throw std::bad_alloc();
    }
    std::optional<std::string> plain = Drain(stream, maxSize, [&] { return inflate(&stream, Z_NO_FLUSH); });
    inflateEnd(&stream);
    return plain;
}

bool IsGzip(std::string_view bytes) {
    return bytes.starts_with("\x1f\x8b");
}

}  // namespace Engine
