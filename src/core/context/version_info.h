#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tvn {

/// The application's version as four numbers: major, minor, revision and the QA build.
///
///     VersionInfo::FromString("1.14.2")->ClientVerString();  // "1.14.2.0"
class VersionInfo {
public:
    static constexpr int MajorMul = 100000000;
    static constexpr int MinorMul = 1000000;
    static constexpr int RevMul = 1000;

    VersionInfo(int major, int minor, int revision, int qaRevision = 0);

    /// At least three numbers parted by dots; a fourth that is no number counts as 0, and a fifth is ignored.
    static std::optional<VersionInfo> FromString(std::string_view text);
    static VersionInfo FromUniqueVersion(int number);

    int Major() const { return _major; }
    int Minor() const { return _minor; }
    int Revision() const { return _revision; }
    int QARevision() const { return _qaRevision; }

    /// "1.14.2.0".
    const std::string& ClientVerString() const;
    /// "1.14.2".
    const std::string& ClientShortVerString() const;
    /// One number that orders versions while Minor stays below 100, the others below 1000, and Major at most 20.
    int ClientUniqueVer() const { return ToUniqueVersion(true, true, true, true); }
    /// The unique number of only the chosen parts.
    int ToUniqueVersion(bool withMajor, bool withMinor, bool withRev, bool withQa) const;

    int CompareTo(const VersionInfo& other) const;
    bool Equals(const VersionInfo& other) const;
    int GetHashCode() const { return ClientUniqueVer(); }

    bool operator==(const VersionInfo& other) const { return Equals(other); }
    bool operator<(const VersionInfo& other) const { return CompareTo(other) < 0; }
    bool operator>(const VersionInfo& other) const { return CompareTo(other) > 0; }

private:
    int _major;
    int _minor;
    int _revision;
    int _qaRevision;
    mutable std::string _fullText;
    mutable std::string _shortText;
};

/// A missing side makes both false.
bool operator<(const std::optional<VersionInfo>& a, const std::optional<VersionInfo>& b);
bool operator>(const std::optional<VersionInfo>& a, const std::optional<VersionInfo>& b);

}  // namespace Tvn
