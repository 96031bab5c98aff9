#include "analytics/analytics_helper.h"

namespace Game {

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
        default:
            return EAnalyticsItemType::ResourcesMultiplier;
    }
}

EAnalyticsItemType AnalyticsHelper::ConvertInfType(BoosterType type) {
    switch (type) {
        case BoosterType::Acceleration:
            return EAnalyticsItemType::AcceleratorInfinity;
        case BoosterType::FireworksStrikeBooster:
            return EAnalyticsItemType::FireworksInfinity;
        case BoosterType::ProductionVan:
            return EAnalyticsItemType::SuperVanInfinity;
        case BoosterType::SuperWorker:
            return EAnalyticsItemType::SuperWorkerInfinity;
        case BoosterType::QuickResources:
            return EAnalyticsItemType::ResourcesDeliveryInfinity;
        default:
            return EAnalyticsItemType::ResourcesMultiplier;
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

}  // namespace Game
