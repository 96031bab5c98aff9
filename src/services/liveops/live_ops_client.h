#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/owner.h"
#include "engine/data/json.h"

namespace Engine {
struct Sprite;
}  // namespace Engine

namespace Services {

/// Which of the service's copies of the game's data the client reads.
enum class LiveOpsEnvironment { Development, Stage, Production };

/// How far the client has come since `Init`; each is reported once, in this order.
enum class LiveOpsInitStatus { DictionariesReady, Finished };

struct LiveOpsInitProgress {
    LiveOpsInitStatus Status = LiveOpsInitStatus::DictionariesReady;
};

/// The client's ready answer: whether it could reach the service and read the game's data.
struct InitializedResponseData {
    bool Success = false;
    std::string Error;
};

struct LiveOpsConfig {
    /// Calls go to "<ApiUrl>/<operation>".
    std::string ApiUrl;
    /// The service's identifier of the game, a GUID text.
    std::string GameId;
    std::string PublicKey;
    LiveOpsEnvironment Environment = LiveOpsEnvironment::Development;
    /// Off: the game logs in by itself with `AuthWithName`.
    bool AutoLogin = false;
    std::function<void(const LiveOpsInitProgress& progress)> OnProgress;
    std::function<void(const InitializedResponseData& response)> OnReady;
    /// Seconds of real time between two readings of the service's data, in which the game sees what the operator
    /// changed; 0 reads them only at the start.
    double RefreshSeconds = 300;
    double TimeoutSeconds = 10;
};

struct LiveOpsAuthAnswer {
    bool Success = false;
    std::string UserId;
    std::string Error;
};

struct LiveOpsOffer {
    std::string Id;
    std::string Name;
    double PriceUsd = 0;
    int Discount = 0;
};

struct LiveOpsOfferGroup {
    std::string Id;
    std::string Name;
};

struct LiveOpsStoreItem {
    std::string Id;
    std::string Name;
};

/// A game event of the service while it runs, with its kind's own record.
struct LiveOpsEvent {
    int IntId = 0;
    std::string Name;
    /// Which record `Data` holds, such as "PromoGame".
    std::string Kind;
    Engine::Json Data;
};

struct LiveOpsSegment {
    std::string Id;
    std::string Name;
    bool IsIn = false;
};

struct LiveOpsAbTest {
    std::string Name;
    std::string Variant;
    /// The variant that has done best so far; empty while the service names none.
    std::string BestVariant;
};

/// The player's purchase history as the service keeps it; sent with the profile.
struct LiveOpsPayments {
    float MaxPayment = 0;
    int PaymentsCount = 0;
    float TotalSpend = 0;
    /// Whole seconds since 1970-01-01 UTC; 0 for none.
    std::int64_t LastPaymentTime = 0;
};

/// Hears the service's smart objects, always on the main thread.
class ILiveOpsEvents {
public:
    virtual ~ILiveOpsEvents() = default;

    /// The service's copy of the profile is newer than the one that the client saved from.
    virtual void OnSystemProfileConflictAppeared() = 0;
    virtual void OnNewOfferActivated(const LiveOpsOffer& offer) = 0;
    virtual void OnNewOfferGroupActivated(const LiveOpsOfferGroup& group) = 0;
    virtual void OnOfferDeactivated(const LiveOpsOffer& offer, bool wasPurchased) = 0;
    virtual void OnOfferGroupDeactivated(const LiveOpsOfferGroup& group, bool wasPurchased) = 0;
    virtual void OnNewEventActivated(const LiveOpsEvent& event) = 0;
    virtual void OnEventDeactivated(const LiveOpsEvent& event) = 0;
    virtual void OnOfferPurchased(const LiveOpsOffer& offer) = 0;
    virtual void OnOfferGroupPurchased(const LiveOpsOfferGroup& group, const LiveOpsStoreItem& storeItem) = 0;
    virtual void OnOfferFailedToPurchase(const LiveOpsOffer& offer, std::string_view error) = 0;
    virtual void OnStoreItemFailedToPurchase(const LiveOpsStoreItem& storeItem, std::string_view error) = 0;
    virtual void OnSegmentUpdated(const LiveOpsSegment& segment) = 0;
    /// The data and the events are ready, after the log-in has been answered, whatever its outcome.
    virtual void OnSmartObjectsInitialized() = 0;
    virtual void OnAbTestStarted(const LiveOpsAbTest& test) = 0;
    virtual void OnAbTestEnded(const LiveOpsAbTest& test) = 0;
};

/// The live-ops configuration service: the game's data that an operator changes without a build (offers, events,
/// segments, the service's own A/B tests, settings documents by kind), and the player's profile, kept on the device
/// and with the service.
///
///     client.SetEventsReceiver(this);
///     client.Init({.ApiUrl = url, .GameId = id, .PublicKey = key, .OnReady = ...});
///     ...OnReady: client.AuthWithName(userId, password, answer);
///     ...OnSmartObjectsInitialized: client.LoadProfile(this, [](Engine::Json& profile) { ... });
///
/// Every answer comes on a later frame than its call.
class ILiveOpsClient {
public:
    using AuthAnswer = std::function<void(const LiveOpsAuthAnswer& answer)>;
    using ProfileAnswer = std::function<void(Engine::Json& profile)>;
    using SpriteAnswer = std::function<void(Engine::Asset<Engine::Sprite> sprite)>;

    virtual ~ILiveOpsClient() = default;

    virtual void Init(LiveOpsConfig config) = 0;
    virtual void SetEventsReceiver(ILiveOpsEvents* receiver) = 0;
    /// Logs in with the player's name and the game's password, then reads the data and starts the events.
    virtual void AuthWithName(std::string_view name, std::string_view password, AuthAnswer answer) = 0;
    virtual bool IsAuthenticated() const = 0;

    /// The level that the service's segments are computed from, counted from 1; sent with the next save.
    virtual void SetGeneralInfoLevel(int level) = 0;
    /// The player's profile, its newest copy from the device or the service; the answer may change it and then call
    /// `SaveProfile`. Without a log-in the device's copy is answered.
    virtual void LoadProfile(const Engine::Owner* owner, ProfileAnswer answer) = 0;
    /// Keeps the profile as it is now on the device at once, and sends it to the service.
    virtual void SaveProfile() = 0;
    /// After `OnSystemProfileConflictAppeared`: takes the service's copy, or keeps the device's and overwrites the
    /// service's.
    virtual void ResolveConflict(bool useCloud) = 0;
    /// Sent with the profile.
    virtual LiveOpsPayments& GetPayments() = 0;

    /// "en", "pt-BR": the language in which `Localize` reads the service's texts.
    virtual void ChangeLocalization(std::string_view locale) = 0;
    /// A text of the service, {"en": "...", "ru": "..."}, in the current language, or else in English.
    virtual std::string Localize(const Engine::Json& text) const = 0;

    virtual const std::vector<LiveOpsOffer>& GetActiveOffers() const = 0;
    virtual const std::vector<LiveOpsEvent>& GetActiveEvents() const = 0;
    virtual const std::vector<LiveOpsSegment>& GetSegments() const = 0;
    virtual const std::vector<LiveOpsAbTest>& GetAbTests() const = 0;
    /// The documents of one kind, such as "Backgrounds" or "AdConfigs": an array, empty before the data are read.
    virtual const Engine::Json& GetDocuments(std::string_view kind) const = 0;
    /// Whether the documents come from the service, as opposed to nothing read yet.
    virtual bool HasData() const = 0;

    /// The picture of an image reference {"id": name}; empty when it cannot be had.
    virtual void LoadSprite(const Engine::Owner* owner, const Engine::Json& image, SpriteAnswer answer) = 0;
    /// Reads the data again now instead of at the next refresh.
    virtual void Refresh() = 0;
};

}  // namespace Services
