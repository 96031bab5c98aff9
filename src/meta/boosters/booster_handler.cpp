#include "meta/boosters/booster_handler.h"

#include <algorithm>

#include "core/collections/array_extensions.h"
#include "engine/container/signal_bus.h"
#include "meta/boosters/booster_promo_handler.h"
#include "meta/boosters/booster_signals.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "social/achievements/achievement_signals.h"

namespace Game {

namespace {

// Three kinds in one level make the all-boosters achievement.
constexpr size_t AllBoostersCount = 3;

}  // namespace

void BoosterHandler::Initialize() {
    _signalBus->Subscribe(this, &BoosterHandler::OnBoosterApplied);
}

void BoosterHandler::Dispose() {
    _signalBus->Unsubscribe(this, &BoosterHandler::OnBoosterApplied);
    _signalBus->Unsubscribe(this, &BoosterHandler::Stop);
}

void BoosterHandler::Start(int level, std::function<void()> successAction) {
    // A level left during its staging leaves its stop subscription behind; the new phase takes it over.
    _signalBus->Unsubscribe(this, &BoosterHandler::Stop);
    _level = level + 1;
    _callbackAction = std::move(successAction);
    _additionalBoostersList = _boosterPromoHandler->GetPromoBoosters(_level);
    for (const BoosterType type : _additionalBoostersList) {
        if (!ArrayExtensions::Contains(_boostersList, type)) {
            _boostersList.push_back(type);
        }
    }
    _signalBus->Subscribe(this, &BoosterHandler::Stop);
    // The list itself: the boosters that the manager applies next join it before the staging reads it.
    _signalBus->Fire(BoostersStartAppliedSignal{&_boostersList});
}

void BoosterHandler::OnBoosterApplied(const BoosterAppliedSignal& signal) {
    if (ArrayExtensions::Contains(_boostersList, signal.BoosterType)) {
        return;
    }
    _boostersList.push_back(signal.BoosterType);
    if (_boostersList.size() == AllBoostersCount) {
        _signalBus->Fire(AchievementEventSignal{.EventType = EAchievementEventType::AllBoostersUsedSimultaneously});
    }
}

void BoosterHandler::Stop(const BoostersStopAppliedSignal& /*signal*/) {
    _signalBus->Unsubscribe(this, &BoosterHandler::Stop);
    // The action reaches `Clear`, which drops the kept one.
    if (const std::function<void()> action = std::exchange(_callbackAction, nullptr)) {
        action();
    }
    for (const BoosterType type : _additionalBoostersList) {
        _boosterPromoHandler->RemovePromoBooster(type, _level);
    }
    _saveManager->GetActiveStorage().SetBoosterPromoHandlerSettings(std::optional(_boosterPromoHandler->GetSettings()));
    _saveManager->Save(false);
}

void BoosterHandler::Clear() {
    _boostersList.clear();
    _callbackAction = nullptr;
    _signalBus->Unsubscribe(this, &BoosterHandler::Stop);
}

}  // namespace Game
