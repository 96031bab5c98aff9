/*
 * Reads a player's progress straight from the preferences database in a data folder, without
 * running the game. The readers go through one helper that fetches the profile's JSON text, then
 * take plain numbers from its entries or parse an entry a second time, since records are stored as
 * JSON text inside that JSON. A folder with no store, or a store with no profile, yields default
 * values or an empty list rather than an error.
 */
#include "tests/abuse/saved_progress.h"

#include <optional>
#include <ostream>

#include "engine/data/json.h"
#include "engine/data/numbers.h"
#include "engine/data/sql/database.h"

namespace Testing {

namespace {

using Engine::Json;

/// The entry of the preferences store that holds the one profile.
constexpr char ProfileEntry[] = "Profile";

/// The profile of the folder's preferences store, if it has one.
std::optional<Json> ReadProfile(const std::filesystem::path& dataFolder) {
    const std::filesystem::path file = dataFolder / "preferences.db";
    if (!std::filesystem::exists(file)) {
        return std::nullopt;
    }
    Engine::Database database(file);
    auto rows = database.Query("SELECT value FROM entries WHERE key = ?", std::string_view(ProfileEntry));
    // A missing row and an empty value both end up as empty text, so neither reaches the parser.
    const std::string text = rows.Next() ? rows.Text(0) : "";
    if (text.empty()) {
        return std::nullopt;
    }
    return Json::Parse(text);
}

// Numbers are stored as text in the profile. A missing key and text that does not parse both give
// 0, so a caller cannot tell them from a stored zero.
int ReadNumber(const Json& profile, const std::string& key) {
    return profile.Contains(key) ? Engine::ParseInt(profile[key].AsString()).value_or(0) : 0;
}

/// A saved record is JSON within the text, sometimes wrapped with its type.
Json ReadRecord(const Json& profile, const std::string& key) {
    if (!profile.Contains(key)) {
        return Json();
    }
    const Json record = Json::Parse(profile[key].AsString());
    // Both forms come out alike: {"$value": [1, 2]} gives [1, 2], and a bare [1, 2] is returned as
    // it is.
    return record.IsObject() && record.Contains("$value") ? record["$value"] : record;
}

// Entries with counts 2 and 3 give 5. Anything but an array, such as the empty record of a missing
// key, gives 0.
int SumOf(const Json& list, const std::string& field) {
    int sum = 0;
    for (size_t index = 0; list.IsArray() && index < list.Size(); ++index) {
        sum += list[index][field].AsInt();
    }
    return sum;
}

}  // namespace

SavedProgress SavedProgress::Read(const std::filesystem::path& dataFolder) {
    const std::optional<Json> found = ReadProfile(dataFolder);
    if (!found) {
        return {};
    }
    const Json& profile = *found;
    const Json lives = ReadRecord(profile, "energy");
    return {.Level = ReadNumber(profile, "current_lvl"),
            .Coins = ReadNumber(profile, "coin_count"),
            .Lives = lives.IsObject() ? lives["CurrentCount"].AsInt() : 0,
            .Boosters = SumOf(ReadRecord(profile, "boosters"), "CountBooster"),
            .Bonuses = SumOf(ReadRecord(profile, "bonus"), "CountBonus"),
            .ChestItems = ReadNumber(profile, "win_star_chest_items_count"),
            .ChestsOpened = ReadNumber(profile, "win_star_chest_serial_num")};
}

// Overwriting the copy's lives and bonuses with this side's own takes those two out of the
// comparison. The rest must be equal, not merely as large: 150 coins against 140 is false from
// either side.
bool SavedProgress::IsAsRichAs(const SavedProgress& other) const {
    SavedProgress same = other;
    same.Lives = Lives;
    same.Bonuses = Bonuses;
    return *this == same;
}

SavedDailyRewards SavedDailyRewards::Read(const std::filesystem::path& dataFolder) {
    const std::optional<Json> found = ReadProfile(dataFolder);
    if (!found) {
        return {};
    }
    const Json& profile = *found;
    const Json calendar = ReadRecord(profile, "daily_rewards");
    const Json dayOne = ReadRecord(profile, "received_daily_rewards_day1");
    SavedDailyRewards saved;
    if (calendar.IsObject()) {
        saved.Day = calendar["CurrentDay"].AsInt();
        saved.IsOpen = calendar["State"].AsInt() == 1;
    }
    // Coins are the first kind of reward.
    for (size_t index = 0; dayOne.IsObject() && index < dayOne["Value"].Size(); ++index) {
        const Json& item = dayOne["Value"][index];
        // Other kinds add nothing: 50 of kind 0 and 3 of kind 2 give 50.
        saved.DayOneCoins += item["ItemType"].AsInt() == 0 ? item["Count"].AsInt() : 0;
    }
    return saved;
}

// Keeps the stored order and any duplicates, so an id recorded twice appears twice in the result.
std::vector<std::string> ReadGrantedTransactions(const std::filesystem::path& dataFolder) {
    const std::optional<Json> profile = ReadProfile(dataFolder);
    const Json granted = profile ? ReadRecord(*profile, "granted_transactions") : Json();
    std::vector<std::string> transactions;
    for (size_t index = 0; granted.IsObject() && index < granted["Value"].Size(); ++index) {
        transactions.push_back(granted["Value"][index].AsString());
    }
    return transactions;
}

std::ostream& operator<<(std::ostream& stream, const SavedProgress& progress) {
    // The stored level counts from zero here, so a saved 12 prints as level 13.
    return stream << "level " << progress.Level + 1 << ", " << progress.Coins << " coins, " << progress.Lives
                  << " lives, " << progress.Boosters << " boosters, " << progress.Bonuses << " bonuses, "
                  << progress.ChestItems << " in the chest, " << progress.ChestsOpened << " chests opened";
}

}  // namespace Testing
