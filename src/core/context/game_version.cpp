/*
 * Shortens the dotted version text by cutting at its last dot, once for the short form and twice
 * for the major one, and folds its parts into one number.
 */
#include "core/context/game_version.h"

#include "engine/data/fields.h"
#include "engine/data/numbers.h"
#include "engine/data/strings.h"

namespace Game {

namespace {

// A text without a dot gives an empty one, so "2.14" has the short form "2" and an empty major
// form.
std::string WithoutLastVersionPart(const std::string& version) {
    const size_t dot = version.rfind('.');
    return dot == std::string::npos ? "" : version.substr(0, dot);
}

}  // namespace

std::string GameVersion::ShortVersion() const {
    return WithoutLastVersionPart(Version);
}

std::string GameVersion::MajorVersion() const {
    return WithoutLastVersionPart(ShortVersion());
}

std::string GameVersion::TypedVersion() const {
    return VersionType == GameVersionType::Prod ? ShortVersion() : Version;
}

int GameVersion::VersionCode() const {
    constexpr int Base = 4200;
    constexpr int Unreadable = 1000;
    constexpr std::array Weights{1000.0, 100.0};

    double code = Base;
    const std::vector<std::string> parts = Split(Version, '.');
    for (size_t index = 0; index < parts.size(); ++index) {
        const std::optional<int> number = ParseInt(parts[index]);
        if (!number) {
            return Unreadable;
        }
        code += *number * (index < Weights.size() ? Weights[index] : 1);
    }
    return TruncateToInt(code);
}

void GameVersion::Describe(Fields& fields) {
    fields("Version", Version);
    fields("VersionType", VersionType);
}

}  // namespace Game
