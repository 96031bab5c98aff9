#pragma once

#include <cstdint>
#include <memory>
#include <span>

namespace Engine {

class AudioClip;

/// Reads a clip's Ogg Vorbis data as 16-bit samples, the channels interleaved. It may outlive the clip.
class ClipDecoder {
public:
    /// Throws when the data is not a mono or stereo sound.
    explicit ClipDecoder(const AudioClip& clip);
    ~ClipDecoder();

    int GetChannels() const;
    int GetSampleRate() const;
    double GetLength() const;

    void Seek(double seconds);
    /// Answers how many samples it wrote: fewer than fit only at the end, which a loop never reaches.
    size_t Read(std::span<std::int16_t> samples, bool isLooping);

private:
    struct Stream;

    std::unique_ptr<Stream> _stream;
};

}  // namespace Engine
