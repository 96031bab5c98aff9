/*
 * Loads and shows ads through a web service, with one slot for each kind of ad as the centre of
 * its state. A load passes from the public call to Load, which either sends it or marks the slot
 * as wanted; the answers to the set-up and the end of a pause send what was marked. A show empties
 * the slot into the display, whose callbacks then raise the events and post the impression. Both
 * kinds share one flag for an ad on screen, so they cannot overlap. Init has to be called before
 * anything loads, since loads wait for its answer.
 */
#include "services/ads/mediation/http_mediation_sdk.h"

#include "engine/base/console.h"
#include "engine/data/format.h"
#include "engine/data/json.h"
#include "engine/net/http.h"

namespace Services {

using Engine::Json;

namespace {

constexpr std::string_view PluginVersion = "1.4.0";
constexpr double RequestTimeoutSeconds = 15;
/// An ad record or an impression is a few hundred bytes.
constexpr size_t MaxBodyBytes = 64 * 1024;
constexpr int NoContent = 204;

/// The service's error codes.
constexpr int NoAdsToShowCode = 509;
constexpr int DisplayFailedCode = 520;

bool IsWebLink(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

std::string_view KindName(MediationAdKind kind) {
    return kind == MediationAdKind::Interstitial ? "interstitial" : "rewardedVideo";
}

/// The transfer itself stops at `MaxBodyBytes`.
std::optional<Json> ReadBody(const Engine::HttpResponse& response) {
    std::optional<Json> body = Json::TryParse(response.Body);
    if (!body || !body->IsObject()) {
        return std::nullopt;
    }
    return body;
}

/// A text member, empty when absent; any other kind makes the record unreadable.
bool ReadText(const Json& record, std::string_view key, std::string& text) {
    // An absent member leaves `text` as it was, which is empty for the fresh records filled here.
    const Json& value = record[key];
    if (value.IsNull()) {
        return true;
    }
    if (!value.IsString()) {
        return false;
    }
    text = value.AsString();
    return true;
}

// An ad stands or falls with its id and its video link; the texts may be empty.
std::optional<MediationCreative> ReadCreative(const Json& record) {
    MediationCreative creative;
    const bool isReadable =
        ReadText(record, "adId", creative.AdId) && ReadText(record, "title", creative.Title) &&
        ReadText(record, "description", creative.Description) && ReadText(record, "videoUrl", creative.VideoUrl) &&
        ReadText(record, "iconUrl", creative.IconUrl) && ReadText(record, "clickUrl", creative.ClickUrl);
    if (!isReadable || creative.AdId.empty() || !IsWebLink(creative.VideoUrl)) {
        return std::nullopt;
    }
    if (!creative.IconUrl.empty() && !IsWebLink(creative.IconUrl)) {
        creative.IconUrl.clear();
    }
    if (!IsWebLink(creative.ClickUrl)) {
        creative.ClickUrl.clear();
    }
    return creative;
}

// Keeps "not told" apart from zero: a missing revenue, or one sent as the text "0.5", becomes an
// empty optional, while 0 stays 0.
std::optional<double> ReadNumber(const Json& value) {
    return value.IsNumber() ? std::optional(value.AsDouble()) : std::nullopt;
}

std::optional<MediationImpression> ReadImpression(const Json& record, const std::string& body) {
    MediationImpression impression;
    const bool isReadable =
        ReadText(record, "auctionId", impression.AuctionId) && ReadText(record, "adUnit", impression.AdUnit) &&
        ReadText(record, "country", impression.Country) && ReadText(record, "ab", impression.Ab) &&
        ReadText(record, "segmentName", impression.SegmentName) &&
        ReadText(record, "placement", impression.Placement) && ReadText(record, "adNetwork", impression.AdNetwork) &&
        ReadText(record, "instanceName", impression.InstanceName) &&
        ReadText(record, "instanceId", impression.InstanceId) && ReadText(record, "precision", impression.Precision) &&
        ReadText(record, "encryptedCPM", impression.EncryptedCpm);
    if (!isReadable) {
        return std::nullopt;
    }
    impression.Revenue = ReadNumber(record["revenue"]);
    impression.LifetimeRevenue = ReadNumber(record["lifetimeRevenue"]);
    if (record["conversionValue"].IsInteger()) {
        impression.ConversionValue = record["conversionValue"].AsInt();
    }
    // The body goes along as it was received, so listeners can also reach members that are not
    // read here.
    impression.AllData = body;
    return impression;
}

}  // namespace

HttpMediationSdk::HttpMediationSdk(std::string serviceUrl) : _serviceUrl(std::move(serviceUrl)) {}

std::string HttpMediationSdk::GetPluginVersion() const {
    return std::string(PluginVersion);
}

// It warns and changes nothing, so a failed check does not keep later calls from running. The
// closing slash matters because Post joins the operation straight on: "ads" and "load" would
// become "adsload".
void HttpMediationSdk::ValidateIntegration() {
    if (!IsWebLink(_serviceUrl) || !_serviceUrl.ends_with('/')) {
        Engine::Console::Warning("The mediation service's address is no web folder: " + _serviceUrl);
    }
    if (!_display) {
        Engine::Console::Warning("The mediation service has nowhere to show its ads");
    }
}

void HttpMediationSdk::Init(const std::string& appKey) {
    _appKey = appKey;
    // The segment is read at this moment. One set later reaches the service by its name alone,
    // with the next load.
    const Json body = Json::Object({{"appKey", _appKey},
                                    {"segment", Json::Object({{"name", _segment.Name}, {"paying", _segment.IsPaying}})},
                                    {"pluginVersion", std::string(PluginVersion)}});
    Post("init", body, [this](const Engine::HttpResponse& response) { OnInitAnswered(response); });
}

void HttpMediationSdk::SetMetaData(const std::string& key, const std::string& value) {
    // Pairs gather here and go out with loads sent afterwards; the set-up request does not carry
    // them.
    _metaDataPairs.emplace_back(key, value);
}

void HttpMediationSdk::InitAdQuality(const std::string& /*appKey*/, AdQualityConfig config) {
    // The ad-quality component watches what this client shows; it needs only the user whose impressions it reports.
    _userId = config.UserId;
    // Either callback runs before this method returns. An empty id has replaced the former one by
    // then, so later impressions carry no user.
    if (_userId.empty()) {
        if (config.OnInitFailed) {
            config.OnInitFailed({.Name = "MISSING_USER_ID", .Message = "No user id"});
        }
        return;
    }
    if (config.OnInitSuccess) {
        config.OnInitSuccess();
    }
}

void HttpMediationSdk::LoadRewardedVideo() {
    Load(_rewarded);
}

void HttpMediationSdk::LoadInterstitial() {
    Load(_interstitial);
}

void HttpMediationSdk::LoadDemandOnlyRewardedVideo(const std::string& instanceId) {
    _rewarded.InstanceId = instanceId;
    Load(_rewarded);
}

// Asking again while an ad is held or on its way does nothing. A load asked for before the set-up
// is answered just sets IsWanted; two such calls therefore lead to one request once OnInitAnswered
// finds the service enabled.
void HttpMediationSdk::Load(Slot& slot) {
    if (slot.Ad || slot.IsLoading) {
        return;
    }
    if (!_isInitAnswered || _isPaused) {
        slot.IsWanted = true;
        return;
    }
    SendLoad(slot);
}

void HttpMediationSdk::SendLoad(Slot& slot) {
    // The wish is cleared even when the service is switched off, so it is dropped rather than kept
    // for the next resume.
    slot.IsWanted = false;
    if (!_isServing) {
        return;
    }
    slot.IsLoading = true;
    Json metaData = Json::Object();
    for (const auto& [key, value] : _metaDataPairs) {
        metaData.Set(key, value);
    }
    const Json body = Json::Object({{"appKey", _appKey},
                                    {"kind", std::string(KindName(slot.Kind))},
                                    {"instanceId", slot.InstanceId},
                                    {"segment", _segment.Name},
                                    {"metaData", std::move(metaData)}});
    const MediationAdKind kind = slot.Kind;
    Post("load", body, [this, kind](const Engine::HttpResponse& response) { OnLoadAnswered(kind, response); });
}

void HttpMediationSdk::OnInitAnswered(const Engine::HttpResponse& response) {
    // A failed set-up counts as answered too. Later loads then reach SendLoad, which drops them
    // because `_isServing` is false, instead of piling up as wishes.
    _isInitAnswered = true;
    const std::optional<Json> body = response.IsSuccess() ? ReadBody(response) : std::nullopt;
    _isServing = body && (*body)["enabled"].AsBool();
    if (!body) {
        Engine::Console::Warning("The mediation service did not start: " + response.Error);
    }
    for (Slot* slot : {&_rewarded, &_interstitial}) {
        // During a pause the wish stays set, and OnApplicationPause sends it on resume.
        if (slot->IsWanted && !_isPaused) {
            SendLoad(*slot);
        }
    }
}

void HttpMediationSdk::OnLoadAnswered(MediationAdKind kind, const Engine::HttpResponse& response) {
    Slot& slot = SlotOf(kind);
    // Cleared ahead of the early returns: left set after a failure, it would make Load ignore this
    // kind from then on.
    slot.IsLoading = false;
    // No content is a proper answer that there is no ad now, so it leaves the slot empty without
    // the warning below.
    if (!response.IsSuccess() || response.Status == NoContent) {
        return;
    }
    const std::optional<Json> body = ReadBody(response);
    slot.Ad = body ? ReadCreative(*body) : std::nullopt;
    if (!slot.Ad) {
        Engine::Console::Warning("The mediation service sent an ad that cannot be shown");
    }
}

void HttpMediationSdk::ShowRewardedVideo() {
    Show(MediationAdKind::RewardedVideo);
}

void HttpMediationSdk::ShowInterstitial() {
    Show(MediationAdKind::Interstitial);
}

void HttpMediationSdk::Show(MediationAdKind kind) {
    Slot& slot = SlotOf(kind);
    // An ad of either kind on screen blocks both. The refused ad stays in its slot and can be
    // shown later.
    if (!slot.Ad || _isShowing) {
        FailShow(kind, {NoAdsToShowCode, "Show Fail - No ads to show"});
        return;
    }
    // Checked before the ad is taken out, so a missing display does not use it up.
    if (!_display) {
        FailShow(kind, {DisplayFailedCode, "Show Fail - No display"});
        return;
    }
    const MediationCreative creative = std::move(*slot.Ad);
    // Moving from the content leaves the optional engaged; without the reset the slot would still
    // report an ad as available and Load would refuse to fetch the next one.
    slot.Ad.reset();
    // Set before the display is called, because a display that fails at once may call back from
    // within Show, and OnShowEnded must have the last word on this flag.
    _isShowing = true;
    // The display may keep the callbacks longer than this object lives, so they test this token
    // before touching `this`.
    const Engine::Lifetime alive = GetLifetime();
    _display->Show(
        creative, kind,
        [this, alive, kind, adId = creative.AdId] {
            if (alive.IsAlive()) {
                OnShowStarted(kind, adId);
            }
        },
        [this, alive, kind](MediationShowOutcome outcome) {
            if (alive.IsAlive()) {
                OnShowEnded(kind, outcome);
            }
        });
}

// Both kinds post an impression here, but just the interstitial has an event for the start.
void HttpMediationSdk::OnShowStarted(MediationAdKind kind, const std::string& adId) {
    if (kind == MediationAdKind::Interstitial) {
        _events.InterstitialShowSucceeded.Invoke();
    }
    const Json body = Json::Object({{"appKey", _appKey}, {"adId", adId}, {"userId", _userId}});
    Post("impression", body, [this](const Engine::HttpResponse& response) { OnImpressionAnswered(response); });
}

void HttpMediationSdk::OnShowEnded(MediationAdKind kind, MediationShowOutcome outcome) {
    // Cleared before any event goes out, so that a listener can show the next ad from inside its
    // handler.
    _isShowing = false;
    if (outcome == MediationShowOutcome::Failed) {
        FailShow(kind, {DisplayFailedCode, "Show Fail - The ad could not be displayed"});
        return;
    }
    if (kind == MediationAdKind::Interstitial) {
        _events.InterstitialClosed.Invoke();
        return;
    }
    // The reward comes before the close, so a listener that acts on the close already knows of it.
    // A video that ended neither completed nor failed raises the close alone.
    if (outcome == MediationShowOutcome::Completed) {
        _events.RewardedVideoRewarded.Invoke(
            {.Name = "rewardedVideo", .RewardName = "Virtual Item", .RewardAmount = 1});
    }
    _events.RewardedVideoClosed.Invoke();
}

void HttpMediationSdk::FailShow(MediationAdKind kind, MediationError error) {
    if (kind == MediationAdKind::Interstitial) {
        _events.InterstitialShowFailed.Invoke(error);
    } else {
        _events.RewardedVideoShowFailed.Invoke(error);
    }
}

void HttpMediationSdk::OnImpressionAnswered(const Engine::HttpResponse& response) {
    const std::optional<Json> body = response.IsSuccess() ? ReadBody(response) : std::nullopt;
    // The event needs a successful answer and a readable record; otherwise the impression passes
    // without an event, and the show itself is unaffected.
    const std::optional<MediationImpression> impression = body ? ReadImpression(*body, response.Body) : std::nullopt;
    if (impression) {
        _events.ImpressionSucceeded.Invoke(*impression);
    }
}

void HttpMediationSdk::OnApplicationPause(bool isPaused) {
    _isPaused = isPaused;
    // A resume before the set-up is answered leaves the wishes alone, since OnInitAnswered will
    // send them.
    if (isPaused || !_isInitAnswered) {
        return;
    }
    for (Slot* slot : {&_rewarded, &_interstitial}) {
        if (slot->IsWanted) {
            SendLoad(*slot);
        }
    }
}

void HttpMediationSdk::Post(const std::string& operation, const Json& body,
                            std::function<void(const Engine::HttpResponse&)> onDone) {
    Engine::HttpRequest request = Engine::HttpRequest::PostJson(_serviceUrl + operation, body.ToString());
    request.TimeoutSeconds = RequestTimeoutSeconds;
    request.MaxAnswerBytes = MaxBodyBytes;
    Engine::Http::Send(std::move(request)).OnDone(this, std::move(onDone));
}

}  // namespace Services
