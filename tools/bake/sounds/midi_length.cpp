#include "tools/bake/sounds/midi_length.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace Bake {

namespace {

class MidiReader {
public:
    explicit MidiReader(std::string_view bytes) : _rest(bytes) {}

    bool IsAtEnd() const { return _rest.empty(); }

    std::string_view Take(size_t count) {
        if (count > _rest.size()) {
            throw std::runtime_error("the MIDI file is cut short");
        }
        const std::string_view taken = _rest.substr(0, count);
        _rest.remove_prefix(count);
        return taken;
    }

    size_t TakeNumber(size_t bytes) {
        size_t number = 0;
        for (const unsigned char byte : Take(bytes)) {
            number = number << 8 | byte;
        }
        return number;
    }

    size_t TakeVariableNumber() {
        for (size_t number = 0;;) {
            const size_t byte = TakeNumber(1);
            number = number << 7 | (byte & 0x7F);
            if (byte < 0x80) {
                return number;
            }
        }
    }

    MidiReader TakeChunk() {
        Take(4);
        return MidiReader(Take(TakeNumber(4)));
    }

private:
    std::string_view _rest;
};

/// Microseconds a quarter note, by the tick from which they apply.
using TempoChanges = std::map<size_t, size_t>;

/// Answers the track's last tick.
size_t ScanTrack(MidiReader track, TempoChanges& tempos) {
    constexpr size_t MetaEvent = 0xFF;
    constexpr size_t SetTempo = 0x51;
    constexpr size_t SystemEvent = 0xF0;
    size_t tick = 0;
    size_t dataBytes = 2;
    while (!track.IsAtEnd()) {
        tick += track.TakeVariableNumber();
        const size_t status = track.TakeNumber(1);
        if (status == MetaEvent && track.TakeNumber(1) == SetTempo) {
            tempos[tick] = track.TakeNumber(track.TakeVariableNumber());
        } else if (status >= SystemEvent) {
            track.Take(track.TakeVariableNumber());
        } else if (status >= 0x80) {
            const bool isProgramOrPressure = (status & 0xE0) == 0xC0;
            dataBytes = isProgramOrPressure ? 1 : 2;
            track.Take(dataBytes);
        } else {
            // The status was left out as a repeat, so this was already data.
            track.Take(dataBytes - 1);
        }
    }
    return tick;
}

}  // namespace

double MeasureMidi(std::string_view file) {
    MidiReader reader(file);
    MidiReader header = reader.TakeChunk();
    header.Take(4);
    const size_t ticksPerQuarter = std::max<size_t>(header.TakeNumber(2), 4);
    TempoChanges tempos{{0, 500'000}};
    size_t end = ScanTrack(reader.TakeChunk(), tempos);
    if (!reader.IsAtEnd()) {
        // The first of several tracks holds no notes, and after a change of tempo the converter ends it too late.
        end = 0;
    }
    while (!reader.IsAtEnd()) {
        end = std::max(end, ScanTrack(reader.TakeChunk(), tempos));
    }
    // The converter pads each track with a few ticks.
    end -= end % (ticksPerQuarter / 4);
    size_t weightedTicks = 0;
    for (auto tempo = tempos.rbegin(); tempo != tempos.rend(); ++tempo) {
        const size_t start = std::min(tempo->first, end);
        weightedTicks += (end - start) * tempo->second;
        end = start;
    }
    return static_cast<double>(weightedTicks) / static_cast<double>(ticksPerQuarter) / 1e6;
}

}  // namespace Bake
