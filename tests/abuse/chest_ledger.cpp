#include "tests/abuse/chest_ledger.h"

#include <algorithm>
#include <ranges>
#include <regex>
#include <sstream>

namespace Testing {

namespace {

const std::regex WonLine(R"(^((?:challenge )?level \d+) won in)");
const std::regex StarLine(R"(WinWindow: Star into win-star chest (\d+), (\d+) of (\d+))");
constexpr char SaveLine[] = "Save container to pref: save_data";

}  // namespace

void ChestLedger::Add(const std::string& output) {
    std::istringstream lines(output);
    std::string line;
    Win* current = nullptr;
    ChestFill lastStar = _saved;
    std::smatch match;
    while (std::getline(lines, line)) {
        if (std::regex_search(line, match, WonLine)) {
            current = &Record(match[1]);
        } else if (std::regex_search(line, match, StarLine)) {
            // A star outside a level's win is paid for nothing, and earns nothing.
            if (current) {
                ++current->Stars;
            }
            lastStar = {std::stoi(match[1]), std::stoi(match[2])};
            _capacity = std::stoi(match[3]);
            // The game saves each star before it tells of it.
            _saved = std::max(_saved, lastStar);
        } else if (line.find(SaveLine) != std::string::npos) {
            _saved = std::max(_saved, lastStar);
            if (current) {
                current->IsSaved = true;
            }
        }
    }
}

ChestLedger::Win& ChestLedger::Record(const std::string& level) {
    const auto same = std::ranges::find(std::views::reverse(_wins), level, &Win::Level);
    // A level is won once. A challenge comes by chance and may come again; only a win that no save took is played
    // again in its place.
    const bool isChallenge = level.starts_with("challenge");
    if (same == std::views::reverse(_wins).end() || (isChallenge && same->IsSaved)) {
        return _wins.emplace_back(Win{.Level = level});
    }
    *same = Win{.Level = level};
    return *same;
}

ChestFill ChestLedger::Earned() const {
    ChestFill chest;
    for (const Win& win : _wins) {
        // Stars beyond a full chest are not counted; the full chest opens with the win that filled it.
        chest.second = std::min(chest.second + win.Stars, _capacity);
        if (_capacity > 0 && chest.second == _capacity) {
            ++chest.first;
            chest.second = 0;
        }
    }
    return chest;
}

}  // namespace Testing
