/*
 * Keeps the won boosters as a list of kind and level pairs that the queries search from the front.
 * Each change is made before PromoBoosterUpdatedSignal fires, so listeners already see the new
 * list. Pairs() dereferences the optional unchecked, so the list must always be present.
 */
#include "meta/boosters/booster_promo_handler.h"

#include <algorithm>

#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "meta/boosters/booster_signals.h"

namespace Game {

void BoosterPromoPair::Describe(Fields& fields) {
    fields("Key", Key);
    fields("Value", Value);
}

void BoosterPromoSettings::Describe(Fields& fields) {
    fields("promoBoosters", promoBoosters);
}

void BoosterPromoHandler::SetPromoBooster(BoosterType boosterType, int level) {
    Pairs().push_back({boosterType, level});
    _signalBus->Fire(PromoBoosterUpdatedSignal{});
}

bool BoosterPromoHandler::CheckPromoBooster(BoosterType boosterType, int level) const {
    return std::ranges::find(Pairs(), BoosterPromoPair{boosterType, level}) != Pairs().end();
}

bool BoosterPromoHandler::CheckPromoBooster(int level) const {
    return std::ranges::any_of(Pairs(), [level](const BoosterPromoPair& pair) { return pair.Value == level; });
}

// Repeated pairs are kept: a kind won twice for level 5 is returned twice for level 5.
std::vector<BoosterType> BoosterPromoHandler::GetPromoBoosters(int level) const {
    std::vector<BoosterType> boosters;
    for (const BoosterPromoPair& pair : Pairs()) {
        if (pair.Value == level) {
            boosters.push_back(pair.Key);
        }
    }
    return boosters;
}

void BoosterPromoHandler::RemovePromoBooster(BoosterType boosterType, int level) {
    const auto pair = std::ranges::find(Pairs(), BoosterPromoPair{boosterType, level});
    if (pair == Pairs().end()) {
        return;
    }
    Pairs().erase(pair);
    _signalBus->Fire(PromoBoosterUpdatedSignal{});
}

bool BoosterPromoHandler::IsEmptyPromoBoosters() const {
    return Pairs().empty();
}

void BoosterPromoHandler::SetSettings(std::optional<Settings> settings) {
    if (!settings) {
        return;
    }
    _settings = std::move(*settings);
    // A saved record may lack the list. An empty one is put in before the signal, since a listener
    // that queries the handler would otherwise dereference an empty optional.
    if (!_settings.promoBoosters) {
        _settings.promoBoosters.emplace();
    }
    _signalBus->Fire(PromoBoosterUpdatedSignal{});
}

}  // namespace Game
