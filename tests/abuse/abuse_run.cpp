/*
 * Supplies the abuse tests with run sizes, command lines, level lists and log excerpts. The three
 * level functions share CatalogLevels and differ only in the scene pattern and the event flag they
 * pass. Nothing is cached: each call reads the environment or the built assets afresh.
 */
#include "tests/abuse/abuse_run.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <regex>

#include "engine/data/format.h"
#include "engine/data/numbers.h"
#include "engine/data/strings.h"
#include "tests/support/child_process.h"

namespace Testing {

namespace {

// An unset variable and one that does not parse both give the fallback; a number that parses is
// not clamped.
int NumberFromEnvironment(const char* name, int fallback) {
    const char* number = std::getenv(name);
    return number ? Engine::ParseInt(number).value_or(fallback) : fallback;
}

/// Whether the game's own assets hold the bundle of that pack.
bool IsPackShipped(const std::filesystem::path& assets, const std::string& pack) {
    for (const auto& entry : std::filesystem::directory_iterator(assets)) {
        const std::string name = entry.path().filename().string();
        // The dash ends the pack's name, so "levelpack1" does not match a bundle of "levelpack10".
        if (name.starts_with(pack + "-") && name.ends_with(".bundle")) {
            return true;
        }
    }
    return false;
}

}  // namespace

int AbuseRounds(int quick) {
    return NumberFromEnvironment("BRASSVALE_ABUSE_ROUNDS", quick);
}

int AbuseTaps(int quick) {
    return NumberFromEnvironment("BRASSVALE_ABUSE_TAPS", quick);
}

int AbuseSeed() {
    return NumberFromEnvironment("BRASSVALE_ABUSE_SEED", 0);
}

std::vector<std::string> HeadlessGame(const std::filesystem::path& dataFolder, int seed,
                                      std::vector<std::string> options) {
    std::vector<std::string> command{
        BuiltProgram("brassvale"), "--headless", "--data-dir", dataFolder.string(), "--seed",
        std::to_string(seed),      "--script",   "-"};
    // Options follow the "-" that belongs to "--script", so the pair stays together: "--script -
    // --server none".
    command.insert(command.end(), options.begin(), options.end());
    return command;
}

namespace {

/// The levels whose scenes the pattern names, by the number that it captures.
std::vector<GameLevel> CatalogLevels(const std::regex& scene, const GameLevel& kind) {
    // A line of the catalog: "asset", the kind, the name, the pack and where it lies in the pack. A group's own version
    // of a level ("level_3B") is not a level of its own.
    const std::filesystem::path assets = BuiltProgram("assets");
    std::ifstream catalog(assets / "catalog.tsv");
    std::vector<GameLevel> levels;
    // A catalog that cannot be opened ends the loop at once and gives an empty list.
    for (std::string line; std::getline(catalog, line);) {
        const std::vector<std::string> fields = Engine::Split(line, '\t');
        std::smatch number;
        // The size check comes first because fields up to index 3 are read. The whole name must
        // match, so the main line's pattern takes neither "level_3B" nor "strike_level_3".
        if (fields.size() > 3 && fields[1] == "SceneAsset" && std::regex_match(fields[2], number, scene)) {
            GameLevel level = kind;
            // Scenes count from 0: "level_0" becomes level 1, while "strike_level_0" stays 0.
            level.Number = std::stoi(number[1]) + (kind.IsEventLevel() ? 0 : 1);
            level.IsShipped = IsPackShipped(assets, fields[3]);
            levels.push_back(level);
        }
    }
    // Sorted as numbers, so 10 follows 9 whatever the catalog's order.
    std::ranges::sort(levels, {}, &GameLevel::Number);
    return levels;
}

}  // namespace

std::vector<GameLevel> GameLevels() {
    return CatalogLevels(std::regex(R"(level_(\d+))"), {});
}

std::vector<GameLevel> StrikeFiveLevels() {
    return CatalogLevels(std::regex(R"(strike_level_(\d+))"), {.IsStrikeFive = true});
}

std::vector<GameLevel> SeasonalLevels() {
    return CatalogLevels(std::regex(R"(halloween_event_level_(\d+))"), {.IsSeasonal = true});
}

std::string GameLevel::Name() const {
    if (IsSeasonal) {
        return Engine::Format("seasonal level {0}", Number);
    }
    return Engine::Format(IsStrikeFive ? "strike-five level {0}" : "level {0}", Number);
}

std::vector<std::string> FaultLines(const std::string& output) {
    // The game's own errors come first and the sanitizers' lines after them, so the result is not
    // in log order.
    std::vector<std::string> faults = ErrorLines(output);
    for (const std::string& line : Engine::Split(output, '\n')) {
        if (line.find("runtime error: ") != std::string::npos ||
            line.find("ERROR: AddressSanitizer") != std::string::npos ||
            line.find("ERROR: LeakSanitizer") != std::string::npos) {
            faults.push_back(line);
        }
    }
    return faults;
}

// Steps back one newline at a time, once more than `lines` to allow for the closing one. With
// `lines` 1, "a\nb\nc\n" stops at index 5, then 3, and gives "\nc\n".
std::string Tail(const std::string& output, size_t lines) {
    size_t start = output.size();
    // At 0 the search must stop, as `start - 1` would wrap round and search from the end again.
    for (size_t count = 0; start > 0 && count <= lines; ++count) {
        start = output.rfind('\n', start - 1);
        if (start == std::string::npos) {
            return output;
        }
    }
    return output.substr(start);
}

}  // namespace Testing
