/*
 * Translates booster and bonus types into analytics item kinds and builds the properties that
 * several events share. The class keeps no state. Its conversions end in a default instead of
 * failing, so a new booster or bonus type is reported under that default kind until it gets a case
 * of its own.
 */
#include "analytics/analytics_helper.h"

#include "core/prelude.h"
#include "core/text/string_extensions.h"
#include "engine/data/enum.h"
#include "engine/data/format.h"
#include "engine/data/json.h"

namespace Game {

// Compares whole names, case included, so an entry in the list has to be spelled just as the event
// is sent.
bool AnalyticsHelper::IsEventForTier23(std::string_view eventId) {
    return std::ranges::find(EventsForTier23, eventId) != EventsForTier23.end();
}

EAnalyticsItemType AnalyticsHelper::ConvertType(BoosterType type) {
    switch (type) {
        case BoosterType::Acceleration:
            return EAnalyticsItemType::Accelerator;
        case BoosterType::FireworksStrikeBooster:
            return EAnalyticsItemType::Fireworks;
        case BoosterType::ProductionVan:
            return EAnalyticsItemType::SuperVan;
        case BoosterType::SuperWorker:
            return EAnalyticsItemType::SuperWorker;
        case BoosterType::QuickResources:
            return EAnalyticsItemType::ResourcesDelivery;
        // Types without a case land here, BoosterType::None among them.
        default:
            return EAnalyticsItemType::ResourcesMultiplier;
    }
}

EAnalyticsItemType AnalyticsHelper::ConvertInfType(BoosterType type) {
    switch (type) {
        case BoosterType::FireworksStrikeBooster:
            return EAnalyticsItemType::FireworksInfinity;
        case BoosterType::ProductionVan:
            return EAnalyticsItemType::SuperVanInfinity;
        case BoosterType::SuperWorker:
            return EAnalyticsItemType::SuperWorkerInfinity;
        case BoosterType::QuickResources:
            return EAnalyticsItemType::ResourcesDeliveryInfinity;
        // Acceleration has no case above and gets its kind from this default, as does any other
        // type not listed.
        default:
            return EAnalyticsItemType::AcceleratorInfinity;
    }
}

EAnalyticsItemType AnalyticsHelper::ConvertType(BonusType type) {
    switch (type) {
        case BonusType::Acceleration:
            return EAnalyticsItemType::Accelerator;
        case BonusType::QuickResources:
            return EAnalyticsItemType::ResourcesDelivery;
        case BonusType::FireworksStrikeBonus:
            return EAnalyticsItemType::Fireworks;
        case BonusType::SuperWorker:
            return EAnalyticsItemType::SuperWorker;
        default:
            return EAnalyticsItemType::Hammer;
    }
}

namespace {

/// The finite kind of an unlimited-use kind; none for the others.
std::optional<EAnalyticsItemType> FiniteKindOf(EAnalyticsItemType type) {
    // LifeInfinity has no finite counterpart in the enum, so it gets none here and is written
    // under "_added" like a finite kind.
    switch (type) {
        case EAnalyticsItemType::AcceleratorInfinity:
            return EAnalyticsItemType::Accelerator;
        case EAnalyticsItemType::SuperVanInfinity:
            return EAnalyticsItemType::SuperVan;
        case EAnalyticsItemType::SuperWorkerInfinity:
            return EAnalyticsItemType::SuperWorker;
        case EAnalyticsItemType::ResourcesDeliveryInfinity:
            return EAnalyticsItemType::ResourcesDelivery;
        case EAnalyticsItemType::FireworksInfinity:
            return EAnalyticsItemType::Fireworks;
        default:
            return std::nullopt;
    }
}

}  // namespace

Json AnalyticsHelper::GetAdEventInfo(EAdType adType, EAdPlacement adPlacement) {
    // Both values come from the enumerators' names, so renaming an enumerator changes what is
    // sent. Only the placement is recased; the type keeps its spelling.
    return Json::Object({{"ad_type", std::string(EnumName(adType))},
                         {"ad_placement", StringExtensions::ToUnderscoreCase(EnumName(adPlacement))}});
}

// Changes the caller's object in place and returns that same object, so the call can be chained;
// keep the object alive as long as the result is used.
Json& AnalyticsHelper::MergeItemsAddedDictionary(Json& properties, const AnalyticsItems& items) {
    for (const auto& [kind, count] : items) {
        if (count < 1) {
            continue;
        }
        if (kind == EAnalyticsItemType::Coin) {
            // Coins add to an amount the event already carries: 50 there and 20 here give 70, and
            // a missing key counts as 0.
            const Json* added = properties.Find("currency_added");
            properties.Set("currency_added", (added ? added->AsInt() : 0) + count);
        } else if (const auto finite = FiniteKindOf(kind)) {
            // The suffix keeps the two forms of an item apart: SuperVan and SuperVanInfinity in
            // one list share the kind's name but write different keys.
            properties.Set(Format("{0}_time_added", *finite), count);
        } else {
            properties.Set(Format("{0}_added", kind), count);
        }
    }
    return properties;
}

}  // namespace Game
