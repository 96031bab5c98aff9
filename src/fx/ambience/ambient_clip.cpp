/*
 * Decides once, on construction, whether an ambience suits the level being played, by parsing its
 * comma-separated list of levels and ranges. A suitable one then asks the audio loader for its
 * sound, while an unsuitable one loads nothing. The parser is strict and throws at the first
 * malformed piece.
 */
#include "fx/ambience/ambient_clip.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

#include "engine/audio/audio_clip.h"
#include "fx/sound/i_audio_loader.h"
#include "level/vocabulary/level_enums.h"

namespace Game {

namespace {

int ReadLevel(std::string_view text, std::string_view piece) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Parsing stops at the first character that does not fit a number, so the end is compared too:
    // "12a" would otherwise pass as 12.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        throw std::invalid_argument("'" + std::string(piece) + "' is neither a level nor a range of levels");
    }
    return number;
}

bool PieceContains(std::string_view piece, int level) {
    // A piece such as "3-7" runs from its first bound to its last; one without a hyphen is a single level.
    const size_t first = piece.find('-');
    if (first == std::string_view::npos) {
        return ReadLevel(piece, piece) == level;
    }
    const size_t last = piece.rfind('-');
    // A leading hyphen leaves this bound empty, so "-3" throws rather than naming a negative
    // level.
    const int from = ReadLevel(piece.substr(0, first), piece);
    const int to = ReadLevel(piece.substr(last + 1), piece);
    return from <= level && level <= to;
}

}  // namespace

AmbientClip::AmbientClip(Ambient ambient, int level, ELevelType levelType) : _ambient(std::move(ambient)) {
    const bool isHalloweenLevel = levelType == ELevelType::Halloween;
    const bool isHalloweenAmbient = _ambient.LevelType == EEventLevelType::Halloween;
    _isValid = isHalloweenLevel == isHalloweenAmbient && ContainsLevel(_ambient.Levels, level);
}

bool AmbientClip::ContainsLevel(std::string_view levels, int level) {
    std::string text(levels);
    std::erase_if(text, [](unsigned char letter) { return std::isspace(letter); });
    bool contains = false;
    size_t start = 0;
    // The bound is inclusive so that an empty list or a trailing comma still yields an empty
    // piece, which throws. For "1-5,7" the pieces start at 0 and 4, then start becomes 6, past the
    // size of 5.
    while (start <= text.size()) {
        const size_t comma = std::min(text.find(',', start), text.size());
        // Every piece is read, so that a list with a fault is refused whatever level asks.
        contains = PieceContains(std::string_view(text).substr(start, comma - start), level) || contains;
        start = comma + 1;
    }
    return contains;
}

void AmbientClip::Construct() {
    if (!_isValid) {
        return;
    }
    _audioLoader->LoadAudioClipAsync(ClipFolder + _ambient.NameClip, [self = Weak<AmbientClip>(this)](auto clip) {
        if (self) {
            self->_clip = clip;
        }
    });
}

}  // namespace Game
