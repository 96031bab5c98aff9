/*
 * Parses, prints, packs and compares four-part versions. Ordering goes through the packed number
 * of `ToUniqueVersion`, while equality compares the four fields, so the two agree within the
 * limits given for `ClientUniqueVer`. The texts are built on first request and kept in the object.
 */
#include "core/context/version_info.h"

#include <cstdint>

#include "engine/data/format.h"
#include "engine/data/numbers.h"
#include "engine/data/strings.h"

namespace Tvn {

namespace {

constexpr size_t FewestParts = 3;
constexpr size_t PartsWithQa = 4;

}  // namespace

VersionInfo::VersionInfo(int major, int minor, int revision, int qaRevision)
    : _major(major), _minor(minor), _revision(revision), _qaRevision(qaRevision) {}

std::optional<VersionInfo> VersionInfo::FromString(std::string_view text) {
    const std::vector<std::string> parts = Engine::Split(text, '.');
    // The count is checked before the loop, which reads three parts without further tests.
    if (text.empty() || parts.size() < FewestParts) {
        return std::nullopt;
    }
    int numbers[FewestParts];
    for (size_t index = 0; index < FewestParts; ++index) {
        const std::optional<int> number = Engine::ParseInt(Engine::Trim(parts[index]));
        if (!number) {
            return std::nullopt;
        }
        numbers[index] = *number;
    }
    const std::optional<int> qa =
        parts.size() == PartsWithQa ? Engine::ParseInt(Engine::Trim(parts[FewestParts])) : std::nullopt;
    return VersionInfo(numbers[0], numbers[1], numbers[2], qa.value_or(0));
}

// Undoes the packing by division and remainder: 114002000 leaves 14002000 below the major 1, then
// 2000 below the minor 14, which splits into revision 2 and QA 0.
VersionInfo VersionInfo::FromUniqueVersion(int number) {
    const int belowMajor = number % MajorMul;
    const int belowMinor = belowMajor % MinorMul;
    return {number / MajorMul, belowMajor / MinorMul, belowMinor / RevMul, belowMinor % RevMul};
}

const std::string& VersionInfo::ClientVerString() const {
    // Empty can stand for "not built yet" because the finished text always contains dots.
    if (_fullText.empty()) {
        _fullText = Engine::Format("{0}.{1}.{2}.{3}", _major, _minor, _revision, _qaRevision);
    }
    return _fullText;
}

const std::string& VersionInfo::ClientShortVerString() const {
    if (_shortText.empty()) {
        _shortText = Engine::Format("{0}.{1}.{2}", _major, _minor, _revision);
    }
    return _shortText;
}

int VersionInfo::ToUniqueVersion(bool withMajor, bool withMinor, bool withRev, bool withQa) const {
    // Summed wide: numbers beyond the limits give a number without meaning, not undefined behaviour.
    const int64_t sum = (withMajor ? int64_t{_major} * MajorMul : 0) + (withMinor ? int64_t{_minor} * MinorMul : 0) +
                        (withRev ? int64_t{_revision} * RevMul : 0) + (withQa ? _qaRevision : 0);
    return static_cast<int>(static_cast<uint32_t>(sum));
}

int VersionInfo::CompareTo(const VersionInfo& other) const {
    const int mine = ClientUniqueVer();
    const int theirs = other.ClientUniqueVer();
    return mine < theirs ? -1 : (mine > theirs ? 1 : 0);
}

bool VersionInfo::Equals(const VersionInfo& other) const {
    return this == &other || (_major == other._major && _minor == other._minor && _revision == other._revision &&
                              _qaRevision == other._qaRevision);
}

// The standard comparison of optionals puts an empty one before any value; this non-template
// overload is preferred to it.
bool operator<(const std::optional<VersionInfo>& a, const std::optional<VersionInfo>& b) {
    return a && b && *a < *b;
}

bool operator>(const std::optional<VersionInfo>& a, const std::optional<VersionInfo>& b) {
    return a && b && *a > *b;
}

}  // namespace Tvn
