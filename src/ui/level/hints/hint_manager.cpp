/*
 * Collects the numbered hint texts at start and again on each language change, then deals them out
 * in a circle.
 */
#include "ui/level/hints/hint_manager.h"

#include "core/localization/localization_system.h"
#include "engine/container/signal_bus.h"
#include "engine/data/format.h"

namespace Game {

namespace {

/// The fifth hint was withdrawn; the numbers of the others stay.
constexpr int WithdrawnHint = 5;

}  // namespace

std::string HintManager::GetNextHint() {
    if (_hints.empty()) {
        return {};
    }
    // A reload may have shortened the list, so the kept position is wrapped before use: position
    // 10 in a list of 8 gives index 2, and the next is 3.
    std::string hint = _hints[_lastHint % _hints.size()];
    _lastHint = (_lastHint + 1) % _hints.size();
    return hint;
}

void HintManager::Initialize() {
    LoadHints();
    _signalBus->Subscribe<LocalizationChangedSignal>(this, &HintManager::LoadHints);
}

void HintManager::Dispose() {
    _signalBus->Unsubscribe<LocalizationChangedSignal>(this);
}

void HintManager::LoadHints() {
    _hints.clear();
    for (int number = 1;; ++number) {
        if (number == WithdrawnHint) {
            continue;
        }
        const std::string key = Format("ui.window.loadinglevel.hint{0}", number);
        const std::string androidKey = key + "_android";
        if (_localizationSystem->KeyExists(key)) {
            _hints.push_back(_localizationSystem->_(key));
        } else if (_localizationSystem->KeyExists(androidKey)) {
            _hints.push_back(_localizationSystem->_(androidKey));
        } else {
            // The first number with neither key ends the list, so a gap other than the withdrawn
            // number cuts off the hints after it.
            return;
        }
    }
}

}  // namespace Game
