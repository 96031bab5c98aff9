#include "tests/abuse/chest_ledger.h"

#include <algorithm>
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
            const std::string level = match[1];
            const auto same = std::ranges::find(_wins, level, &Win::Level);
            current = same != _wins.end() ? &*same : &_wins.emplace_back(Win{.Level = level});
            current->Stars = 0;
        } else if (std::regex_search(line, match, StarLine)) {
            // A star outside a level's win would be paid for nothing.
            current = current ? current : &_wins.emplace_back(Win{.Level = "no level"});
            ++current->Stars;
            lastStar = {std::stoi(match[1]), std::stoi(match[2])};
            _capacity = std::stoi(match[3]);
        } else if (line.find(SaveLine) != std::string::npos) {
            _saved = std::max(_saved, lastStar);
        }
    }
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
