/*
 * Converts a level balance patch between JSON text and a pack of records keyed by level. FromJSON
 * reads the version and hands "levels" to ReadLevels, which builds each record with ReadLevel and
 * refuses repeated levels. The readers throw on bad input and FromJSON catches, so one failure
 * empties the pack. Resource amounts travel as text such as "5_wood", which ParseResourcePiece
 * takes apart and AmountsText builds again.
 */
#include "config/remote/remote_level_settings_pack.h"

#include <cctype>
#include <stdexcept>

#include "config/remote/patch_value.h"
#include "core/logging/log.h"
#include "engine/data/numbers.h"
#include "engine/data/strings.h"

namespace Game {
namespace {

constexpr const char* BrokenParameter = "Error in json file: one of the parameters is broken";

bool IsWordCharacter(char character) {
    // The cast is needed because isalnum has undefined behaviour for negative values, and bytes
    // above 127 are negative where char is signed.
    return std::isalnum(static_cast<unsigned char>(character)) || character == '_';
}

/// The first "(\d+)_?(\w+)" of the piece.
ResourceStack ParseResourcePiece(std::string_view piece) {
    // In "5_wood" the digits end at 1, the underscore is skipped and the name runs from 2 to 6; in
    // "3food" the name follows the digit directly. Text before the first digit is passed over.
    const size_t digitsStart = piece.find_first_of("0123456789");
    if (digitsStart == std::string_view::npos) {
        throw std::invalid_argument(Format("No resource amount in '{0}'", piece));
    }
    size_t wordStart = piece.find_first_not_of("0123456789", digitsStart);
    wordStart = wordStart == std::string_view::npos ? piece.size() : wordStart;
    const std::string_view digits = piece.substr(digitsStart, wordStart - digitsStart);
    // The underscore is a separator only when a word character follows. In "5_" it stays and
    // becomes the name itself.
    if (wordStart + 1 < piece.size() && piece[wordStart] == '_' && IsWordCharacter(piece[wordStart + 1])) {
        ++wordStart;
    }
    size_t wordEnd = wordStart;
    while (wordEnd < piece.size() && IsWordCharacter(piece[wordEnd])) {
        ++wordEnd;
    }
    const std::optional<int> count = ParseInt(digits);
    const std::optional<EResourceType> type =
        ParseEnum<EResourceType>(piece.substr(wordStart, wordEnd - wordStart), true);
    if (!count || !type) {
        throw std::invalid_argument(Format("No resource amount in '{0}'", piece));
    }
    return {*count, *type};
}

Json AmountsText(const ResourceStacks& stacks) {
    std::vector<std::string> amounts;
    for (const ResourceStack& stack : stacks) {
        amounts.push_back(Format("{0}_{1}", stack.ResourceCount, ToLower(EnumName(stack.ResourceType))));
    }
    // All amounts share one string in an array of one, as in ["5_wood,3_food"]. ReadLevel joins
    // the items with commas before they are split, so one string or several read the same.
    return Json::Array({Join(amounts, ",")});
}

Json IntArray(const std::vector<int>& values) {
    Json array = Json::Array();
    for (const int value : values) {
        array.Add(value);
    }
    return array;
}

}  // namespace

RemoteLevelSettingsPack RemoteLevelSettingsPack::FromJSON(std::string_view text) {
    RemoteLevelSettingsPack pack;
    try {
        const Json root = Json::Parse(text);
        // Read before the levels, so that a pack emptied by a bad level still tells which version
        // it came from.
        pack.Version = root.IsObject() ? PatchValue::Text(root[PatchValue::VersionKey]) : "unknown";
        pack.ReadLevels(root["levels"]);
    } catch (const std::exception& exception) {
        Log::TraceException(exception);
        // Levels that came before the bad one are already in the map and have to go as well.
        pack._remoteLevelSettings.clear();
    }
    return pack;
}

void RemoteLevelSettingsPack::ReadLevels(const Json& levels) {
    for (const JsonMember& member : levels.Members()) {
        RemoteLevelSettings level = ReadLevel(member.Key, member.Value);
        // Taken out first, so that the key does not depend on the order in which the arguments of
        // the call below are evaluated.
        const int key = level.Level;
        if (!_remoteLevelSettings.TryAdd(key, std::move(level))) {
            throw std::invalid_argument(Format("The level {0} is given twice", member.Key));
        }
    }
}

RemoteLevelSettings RemoteLevelSettingsPack::ReadLevel(std::string_view number, const Json& level) {
    // The member's key is the level number counted from 1: "8" gives Level 7, and 7 is what Find
    // expects.
    const std::optional<int> parsed = ParseInt(number);
    const Json& fullTime = level[TimeKey];
    if (!parsed || !fullTime.IsArray()) {
        throw std::invalid_argument(BrokenParameter);
    }
    std::vector<std::string> resources;
    for (const Json& item : level[ResourcesOnStart].Items()) {
        resources.push_back(PatchValue::Text(item));
    }
    return {
        .FullTime = PatchValue::Ints(fullTime),
        .ChallengeTime = PatchValue::Int(level[ChallengeKey]),
        .Level = *parsed - 1,
        .Difficulty = PatchValue::Int(level[DifficultyKey]),
        .StarCapacity = PatchValue::Ints(level[StarCapacityKey]),
        .GoalDefinitions = PatchValue::Texts(level[Goals]),
        .ResourcesOnStart = ParseResourcesOnStart(Join(resources, ",")),
    };
}

ResourceStacks RemoteLevelSettingsPack::ParseResourcesOnStart(std::string_view text) {
    ResourceStacks stacks;
    // Text without resources must return here, since an empty piece has no digits and would throw.
    if (text.empty()) {
        return stacks;
    }
    for (const std::string& piece : Split(text, ',')) {
        stacks.push_back(ParseResourcePiece(Trim(piece)));
    }
    return stacks;
}

std::string RemoteLevelSettingsPack::ToJson() const {
    Json levels = Json::Object();
    for (const auto& [key, level] : _remoteLevelSettings) {
        Json entry = Json::Object({{TimeKey, IntArray(level.FullTime)},
                                   {ChallengeKey, level.ChallengeTime},
                                   {DifficultyKey, level.Difficulty},
                                   {StarCapacityKey, IntArray(level.StarCapacity)}});
        if (!level.GoalDefinitions.empty()) {
            entry.Set(Goals, Json::Array({level.GoalDefinitions.begin(), level.GoalDefinitions.end()}));
        }
        if (!level.ResourcesOnStart.empty()) {
            entry.Set(ResourcesOnStart, AmountsText(level.ResourcesOnStart));
        }
        // Undoes the shift of ReadLevel, so Level 7 goes out under "8". The record's own Level
        // serves as well as the map key, because ReadLevels files each record under it.
        levels.Set(std::to_string(level.Level + 1), std::move(entry));
    }
    // The version goes through the writer like every other text, so that a quote in it cannot break the copy.
    return Json::Object({{"levels", std::move(levels)}, {PatchValue::VersionKey, Version}}).ToString();
}

}  // namespace Game
