#include "ads/mediation/live_ops_ad_client.h"

#include <algorithm>

#include "config/liveops/live_ops_signals.h"
#include "engine/container/signal_bus.h"

namespace Game {

namespace {

template <class Document>
const Document* FindById(const std::vector<Document>& documents, const std::string& unnyId) {
    if (unnyId.empty()) {
        return nullptr;
    }
    const auto found = std::ranges::find(documents, unnyId, &Document::unnyId);
    return found == documents.end() ? nullptr : &*found;
}

}  // namespace

const LiveOps::AdData& LiveOpsAdClient::Data() const {
    return **_data;
}

const std::vector<LiveOps::Segmentation>& LiveOpsAdClient::GetAdSegmentations() const {
    return Data().Segmentations;
}

const std::vector<LiveOps::Configs>& LiveOpsAdClient::GetAdConfigs() const {
    return Data().AdConfigs;
}

const LiveOps::Configs* LiveOpsAdClient::FindConfig(const std::string& unnyId) const {
    return FindById(Data().AdConfigs, unnyId);
}

const LiveOps::BoosterReward* LiveOpsAdClient::FindBoosterReward(const std::string& unnyId) const {
    return FindById(Data().BoosterRewards, unnyId);
}

const LiveOps::ChestReward* LiveOpsAdClient::FindChestReward(const std::string& unnyId) const {
    return FindById(Data().ChestRewards, unnyId);
}

const LiveOps::DoubleReward* LiveOpsAdClient::FindDoubleReward(const std::string& unnyId) const {
    return FindById(Data().DoubleRewards, unnyId);
}

const LiveOps::ExtraTimeReward* LiveOpsAdClient::FindExtraTimeReward(const std::string& unnyId) const {
    return FindById(Data().ExtraTimeRewards, unnyId);
}

const LiveOps::Interstitial* LiveOpsAdClient::FindInterstitial(const std::string& unnyId) const {
    return FindById(Data().Interstitials, unnyId);
}

const LiveOps::LifeReward* LiveOpsAdClient::FindLifeReward(const std::string& unnyId) const {
    return FindById(Data().LifeRewards, unnyId);
}

bool LiveOpsAdClient::CheckConditions(const std::string& conditionsId) const {
    return !conditionsId.empty();
}

void LiveOpsAdClient::Initialize() {
    _signalBus->Fire(BalancySmartObjectsInitializedSignal{});
}

}  // namespace Game
