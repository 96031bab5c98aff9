#pragma once

#include <memory>
#include <optional>

#include "config/liveops/live_ops_signals.h"
#include "core/prelude.h"

namespace Game {

class AnalyticsUserProperties;
class BalancyManager;
class IGameAnalyticsGroup;

/// A cross-promotion event of the live-ops service, as its record holds it. Texts are the service's localised texts.
struct PromoGameEvent {
    int IntId = 0;
    std::string PromoId;
    int CoinsReward = 0;
    Json StoreLinks;
    /// {"ButtonSprite", "ButtonText", "ButtonTextWithCoin"}; null when the record has none.
    Json ButtonView;
    /// {"Background", "WindowTitle", "WindowText", "WindowTextWithCoin", "ButtonText", "ButtonGetRewardText"}.
    Json WindowView;

    /// Nothing for an event of another kind.
    static std::optional<PromoGameEvent> From(const EventInfo& event);
};

/// The running cross-promotion: what its home-screen button and window show, its link to the promoted game's store
/// page and its coin reward, owed once for each promotion after the player has followed the link. Its state is kept
/// in the player's live-ops profile, so a restart restores it.
class PromoGameEventManager final : public Service, public IInitializable, public IDisposable {
public:
    using EventActivityState = PromoGameEventState::EventActivityState;

    Asset<Sprite> WindowSprite;
    Asset<Sprite> ButtonSprite;
    int CoinsReward = 0;
    /// The promotion has not paid its reward yet.
    bool IsRewardRequired = false;
    /// The player has followed the link, and the reward is due.
    bool IsNeedGiveReward = false;

    /// A promotion is prepared and both of its pictures have loaded.
    bool IsShowPromoRequired() const { return _isShow && _isWindowSpriteLoaded && _isButtonSpriteLoaded; }
    std::string WindowTitle() const;
    std::string WindowText() const;
    std::string WindowPlayButton() const;
    std::string WindowGetRewardButton() const;
    std::string ButtonText() const;

    void OnButtonClick();
    void OpenLink();
    void EndEvent();
    void UpdateIsNeedGiveReward();

    void Initialize() override;
    void Dispose() override;

private:
    void OnSmartObjectsInitialized(const BalancySmartObjectsInitializedSignal& signal);
    void OnNewEventActivated(const BalancyNewEventActivatedSignal& signal);
    void OnEventDeactivated(const BalancyEventDeactivatedSignal& signal);
    bool HandleActivatedEvents();
    void HandleEndedEvents();
    void RestoreRunningEvent();
    void PrepareEventData(const PromoGameEvent& event);
    std::string ChooseStoreLink(const Json& links) const;
    void LoadSprites();
    void HidePromo();
    std::string Text(const Json& view, std::string_view key) const;
    PromoGameEventState& State() const;
    void StoreState();

    bool _isSmartObjectsInitialized = false;
    std::shared_ptr<PlayerProfile> _profile;
    Json _buttonView;
    Json _windowView;
    bool _isShow = false;
    bool _isWindowSpriteLoaded = false;
    bool _isButtonSpriteLoaded = false;
    std::string _promoId;
    std::string _storeLink;
    std::vector<PromoGameEvent> _activatedEvents;
    std::vector<int> _endedEventIds;

    Inject<SignalBus> _signalBus;
    Inject<BalancyManager> _balancyManager;
    Inject<IGameAnalyticsGroup> _gameAnalytics;
    Inject<AnalyticsUserProperties> _analyticsUserProperties;
};

}  // namespace Game
