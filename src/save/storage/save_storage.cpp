/*
 * Holds the profile operations that take more than reading or writing one fixed key. Names built
 * from patterns come from one helper for reading, setting and increasing alike, so all of them
 * meet on the same entry. Other operations keep a list unique, replace a retired value on reading,
 * or ask Credentials before the save.
 */
#include "save/storage/save_storage.h"

#include "engine/data/strings.h"
#include "engine/storage/credentials.h"

namespace Game {

namespace {

std::string FailCountKeyOf(int level, ELevelType levelType) {
    return levelType == ELevelType::Current ? SaveKeys::FailLevelCount.NameAt(level)
                                            : SaveKeys::TypedFailLevelCount.NameAt(levelType, level);
}

/// Versions hold dots, which a key may not.
std::string ChallengeSerialKeyOf(std::string_view version) {
    // Store would make the same replacement, but log an error each time.
    return SaveKeys::ChallengeLevelSerialNumber.NameAt(Replace(version, ".", "_"));
}

}  // namespace

int ISaveStorage::GetFailLevelCount(int level, ELevelType levelType) const {
    // The key only views the temporary string, which lives until the end of this statement. A
    // SaveKey kept in a variable would be left dangling.
    return Read(SaveKey<int>{FailCountKeyOf(level, levelType)});
}

void ISaveStorage::SetFailLevelCount(int level, int failCount, ELevelType levelType) {
    Set(FailCountKeyOf(level, levelType), failCount);
}

void ISaveStorage::IncreaseFailLevelCount(int level, ELevelType levelType) {
    Increase(FailCountKeyOf(level, levelType));
}

int ISaveStorage::GetChallengeLevelSerialNumber(std::string_view version) const {
    return Read(SaveKey<int>{ChallengeSerialKeyOf(version)});
}

void ISaveStorage::IncreaseChallengeLevelSerialNumber(std::string_view version) {
    Increase(ChallengeSerialKeyOf(version));
}

void ISaveStorage::SetLevelOpenChest(int level) {
    std::vector<int> levels = GetLevelOpenChestList();
    if (std::ranges::find(levels, level) == levels.end()) {
        levels.push_back(level);
        Write(SaveKeys::LevelOpenChestList, levels);
    }
}

// Not const, because a stored group 5 is rewritten as C before it is returned. The change reaches
// the device with the next save.
GameLevelGroup ISaveStorage::GetLevelGroup() {
    constexpr auto RetiredGroup = static_cast<GameLevelGroup>(5);
    if (Read(SaveKeys::LevelGroup) == RetiredGroup) {
        SetLevelGroup(GameLevelGroup::C);
    }
    return Read(SaveKeys::LevelGroup);
}

std::optional<std::string> ISaveStorage::GetUserPassword() const {
    const std::string_view key = SaveKeys::UserPassword.Name;
    // Credentials goes first, so a password set there hides one still held in the save.
    return Credentials::Has(key) ? Credentials::Get(key) : Read(SaveKeys::UserPassword);
}

void ISaveStorage::SetUserPassword(const std::string& password) {
    Credentials::Set(SaveKeys::UserPassword.Name, password);
}

std::string ISaveStorage::NameOfDay(EDay day) {
    return ToLower(EnumName(day));
}

std::string ISaveStorage::GetDefaultLocation() const {
    const std::string place = Read(SaveKeys::UserLocationInfo);
    // "US:Texas" gives the region "Texas". Without a colon, find returns npos, and npos + 1 wraps
    // to 0, so the whole text becomes the region.
    const Json location = Json::Object({{"country", Read(SaveKeys::LocalCountryCode)},
                                        {"region", place.substr(place.find(':') + 1)},
                                        {"city", ""},
                                        {"time_zone", 0},
                                        {"revenue", 0.7},
                                        {"tier", 3}});
    return location.ToString();
}

}  // namespace Game
