/*
 * Gives read access to the ad documents, choosing at each call between the set parsed from the
 * live-ops service and the shipped asset. The getters and finders all go through `Data`, so one
 * assignment to `_served` switches them together. `Initialize` either announces readiness itself
 * or subscribes and pulls the documents at once, and each later signal pulls them again. Returned
 * references and pointers lead into the current set, so callers must not keep them across a
 * refresh.
 */
#include "ads/mediation/live_ops_ad_client.h"

#include <algorithm>

#include "config/liveops/balancy_manager.h"
#include "config/liveops/live_ops_signals.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "services/liveops/live_ops_client.h"

namespace Game {

namespace {

template <class Document>
const Document* FindById(const std::vector<Document>& documents, const std::string& unnyId) {
    // An empty id means that the reference is not set. Without this check it would match a
    // document whose own id is empty.
    if (unnyId.empty()) {
        return nullptr;
    }
    // A linear search: if two documents share an id, the first in the list wins.
    const auto found = std::ranges::find(documents, unnyId, &Document::unnyId);
    return found == documents.end() ? nullptr : &*found;
}

}  // namespace

const LiveOps::AdData& LiveOpsAdClient::Data() const {
    return _served ? *_served : **_data;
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
    if (!_liveOpsClient) {
        _signalBus->Fire(BalancySmartObjectsInitializedSignal{});
        return;
    }
    _signalBus->Subscribe(this, &LiveOpsAdClient::OnBalancyInitialized);
    // The service's signal may have fired before this subscription, so the documents are pulled
    // right away. If there are no configs yet, the size check keeps the shipped copy in use.
    OnBalancyInitialized({});
}

bool LiveOpsAdClient::IsAnnouncedAlready() const {
    return _liveOpsClient && _balancyManager && _balancyManager->IsSmartObjectsInitialized();
}

void LiveOpsAdClient::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

void LiveOpsAdClient::OnBalancyInitialized(const BalancyInitializedSignal& /*signal*/) {
    // The service's documents by kind, in the shapes of the shipped copy; kept only when the service has them.
    Json documents = Json::Object();
    // These names must equal the keys in `AdData::Describe`, which reads the object built here.
    for (const std::string_view kind : {"Segmentations", "AdConfigs", "BoosterRewards", "ChestRewards", "DoubleRewards",
                                        "ExtraTimeRewards", "Interstitials", "LifeRewards"}) {
        documents.Set(kind, _liveOpsClient->GetDocuments(kind));
    }
    // `AdConfigs` decides for the whole set. With three configs and no chest rewards served, the
    // shipped chest rewards are not mixed in and `FindChestReward` returns null; with no configs,
    // the previous set stays.
    if (documents["AdConfigs"].Size() > 0) {
        _served = Engine::FromJson<LiveOps::AdData>(documents, Engine::Strictness::Lenient);
    }
}

}  // namespace Game
