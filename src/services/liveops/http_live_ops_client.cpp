/*
 * Keeps the game's live-ops data: the documents, the player's offers, events, segments and A/B
 * tests, and a profile that can change offline. Init restores the device's copies and asks for the
 * documents; AuthWithName logs in and reads the player, whose data OnPlayer hands to the profile
 * and, as differences from the last known lists, to the receiver. The JSON requests go through
 * Post, and StoreDevice writes the resulting state to the folder for the next run. A version and a
 * changed flag guard the profile, and TakeProfile, SaveProfile and ResolveConflict must keep the
 * two in step.
 */
#include "services/liveops/http_live_ops_client.h"

#include <algorithm>
#include <future>

#include "engine/async/waits.h"
#include "engine/data/files.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/textures/bitmap.h"
#include "engine/net/http.h"
#include "engine/runtime/runtime.h"

namespace Services {

using Engine::Json;

namespace {

constexpr std::string_view DocumentsFile = "documents.json";
constexpr std::string_view ProfileFile = "profile.json";
constexpr std::string_view AnnouncedFile = "announced.json";
constexpr std::string_view English = "en";
constexpr int Conflict = 409;

constexpr std::string_view EnvironmentName(LiveOpsEnvironment environment) {
    switch (environment) {
        case LiveOpsEnvironment::Production:
            return "Production";
        case LiveOpsEnvironment::Stage:
            return "Stage";
        case LiveOpsEnvironment::Development:
            // Development shares the last return with any value outside the enumerators.
            break;
    }
    return "Development";
}

/// An image id names a file of the service's picture folder, and nothing outside it.
bool IsPlainName(const std::string& id) {
    // The id goes into the picture's address as it stands, so only lowercase letters, digits, '_'
    // and '-' pass: "shop_1" does, "Shop/1" does not.
    return !id.empty() && id.size() <= 64 && std::ranges::all_of(id, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

Json PaymentsToJson(const LiveOpsPayments& payments) {
    return Json::Object({{"maxPayment", payments.MaxPayment},
                         {"paymentsCount", payments.PaymentsCount},
                         {"totalSpend", payments.TotalSpend},
                         {"lastPaymentTime", payments.LastPaymentTime}});
}

// The keys here and in the overloads below must match those that ReadEvents, ReadOffers,
// ReadSegments and ReadAbTests look up, because RestoreDevice reads the stored lists back through
// them.
Json ToJson(const LiveOpsEvent& event) {
    return Json::Object({{"intId", event.IntId}, {"name", event.Name}, {"kind", event.Kind}, {"data", event.Data}});
}

Json ToJson(const LiveOpsOffer& offer) {
    return Json::Object(
        {{"id", offer.Id}, {"name", offer.Name}, {"priceUsd", offer.PriceUsd}, {"discount", offer.Discount}});
}

Json ToJson(const LiveOpsSegment& segment) {
    return Json::Object({{"id", segment.Id}, {"name", segment.Name}, {"isIn", segment.IsIn}});
}

Json ToJson(const LiveOpsAbTest& test) {
    return Json::Object({{"name", test.Name}, {"variant", test.Variant}});
}

template <class Record>
Json ListToJson(const std::vector<Record>& records) {
    Json list = Json::Array();
    for (const Record& record : records) {
        // The record's type picks the ToJson overload, so a new kind of record needs one of its
        // own above.
        list.Add(ToJson(record));
    }
    return list;
}

template <class Record>
bool HasId(const std::vector<Record>& records, const Record& record) {
    // Records are matched by Name alone. An offer that keeps its name but changes its price is the
    // same offer, and is not announced again.
    return std::ranges::any_of(records, [&](const Record& other) { return other.Name == record.Name; });
}

}  // namespace

HttpLiveOpsClient::HttpLiveOpsClient(std::filesystem::path folder, std::string imagesUrl)
    : _folder(std::move(folder)), _imagesUrl(std::move(imagesUrl)) {}

void HttpLiveOpsClient::Init(LiveOpsConfig config) {
    _config = std::move(config);
    // The restore must come first: a failed request falls back on the restored documents, and a
    // successful one calls StoreDevice, which would otherwise write empty lists over the stored
    // ones.
    RestoreDevice();
    ReadDocuments(true);
}

// Adds the game's id and key to the arguments, so callers give only what the operation needs. Each
// response runs either the answer, with the object under "data", or the failure.
void HttpLiveOpsClient::Post(std::string_view operation, Json arguments, Answer answer, Failure failure) {
    arguments["gameId"] = _config.GameId;
    arguments["publicKey"] = _config.PublicKey;
    Engine::HttpRequest request =
        Engine::HttpRequest::PostJson(_config.ApiUrl + "/" + std::string(operation), arguments.ToString());
    request.TimeoutSeconds = _config.TimeoutSeconds;
    // Without a session the header is left out, as it is for "authenticate", before which
    // AuthWithName clears the session.
    if (!_session.empty()) {
        request.Headers.TrySet("Authorization", "Bearer " + _session);
    }
    Engine::Http::Send(std::move(request))
        .OnDone(this, [answer = std::move(answer), failure = std::move(failure)](const Engine::HttpResponse& response) {
            const std::optional<Json> reply = Json::TryParse(response.Body);
            // Success takes a success status, a body that parses and an object under "data". A
            // status of 200 with an empty body is thus a failure.
            if (!response.IsSuccess() || !reply || !(*reply)["data"].IsObject()) {
                // The service's own message is preferred if the body parses, then the transport's
                // error; the fixed text stands in when the chosen one is empty.
                const std::string message = reply ? (*reply)["status_message"].AsString() : response.Error;
                failure(response.Status, message.empty() ? "The live-ops service cannot be reached" : message);
                return;
            }
            answer((*reply)["data"]);
        });
}

// The data

void HttpLiveOpsClient::ReadDocuments(bool isFirst) {
    Post(
        "init", Json::Object({{"environment", EnvironmentName(_config.Environment)}}),
        [this, isFirst](const Json& data) { OnDocuments(data["documents"], isFirst); },
        [this, isFirst](int /*status*/, const std::string& message) {
            // A failed refresh is not reported, since the game already has documents to go on
            // with.
            if (isFirst) {
                // The last documents that the device has keep the game going until the service answers.
                if (_config.OnProgress) {
                    _config.OnProgress({LiveOpsInitStatus::DictionariesReady});
                }
                if (_config.OnReady) {
                    _config.OnReady({.Success = false, .Error = message});
                }
            }
            // The wait starts again after a failure too, so one lost answer does not end the
            // refreshing.
            _refresh = StartRoutine(RefreshLater());
        });
}

void HttpLiveOpsClient::OnDocuments(const Json& documents, bool isFirst) {
    // Anything but an object becomes an empty object, so that GetDocuments finds no kinds in it
    // and StoreDevice still writes it.
    _documents = documents.IsObject() ? documents : Json::Object();
    StoreDevice();
    if (isFirst && _config.OnProgress) {
        _config.OnProgress({LiveOpsInitStatus::DictionariesReady});
    }
    // Also after a refresh, so that those who read the documents at the answer read them anew.
    if (_config.OnReady) {
        _config.OnReady({.Success = true});
    }
    // The first answer does not read the player, because AuthWithName does so after its own
    // log-in. A refresh does, so offers and events are renewed along with the documents.
    if (!isFirst && IsAuthenticated()) {
        ReadPlayer();
    }
    _refresh = StartRoutine(RefreshLater());
}

const Json& HttpLiveOpsClient::GetDocuments(std::string_view kind) const {
    // The result is a reference, so the empty list has to outlive the call. A reference to real
    // documents holds only until OnDocuments replaces them.
    static const Json none = Json::Array();
    const Json* documents = _documents.Find(kind);
    return documents && documents->IsArray() ? *documents : none;
}

void HttpLiveOpsClient::Refresh() {
    // The pending wait is let go, since the answer to this request starts a new one.
    _refresh = {};
    ReadDocuments(false);
}

Engine::Routine HttpLiveOpsClient::RefreshLater() {
    // With an interval of zero or less the documents are renewed only through Refresh.
    if (_config.RefreshSeconds <= 0) {
        co_return;
    }
    co_await Engine::RealSeconds(_config.RefreshSeconds);
    ReadDocuments(false);
}

// The player

void HttpLiveOpsClient::AuthWithName(std::string_view name, std::string_view password, AuthAnswer answer) {
    // A player who is already logged in gets an answer without a request, and the password is not
    // looked at. The name is compared with the user id that the service gave.
    if (IsAuthenticated() && name == _userId) {
        // The lambda captures nothing and takes its values as parameters, because a coroutine
        // keeps copies of its parameters, while captures would end with the temporary lambda.
        StartRoutine([](HttpLiveOpsClient* self, AuthAnswer answer) -> Engine::Routine {
            co_await Engine::Seconds(0);
            answer({.Success = true, .UserId = self->_userId});
        }(this, std::move(answer)));
        return;
    }
    // Post would otherwise send the former session along with the new log-in.
    _session.clear();
    Post(
        "authenticate", Json::Object({{"name", std::string(name)}, {"password", std::string(password)}}),
        [this, answer](const Json& data) {
            // The session and the user id must be set before ReadPlayer, which sends both.
            _session = data["session"].AsString();
            _userId = data["userId"].AsString();
            answer({.Success = true, .UserId = _userId});
            ReadPlayer();
        },
        [this, answer](int /*status*/, const std::string& message) {
            answer({.Success = false, .Error = message});
            // Without a log-in the game still has to start, so those waiting for a profile get the
            // device's copy.
            FinishInit();
        });
}

void HttpLiveOpsClient::ReadPlayer() {
    // A failed read finishes the start as well; the lists and the profile stay as they were.
    Post(
        "player", Json::Object({{"userId", _userId}}), [this](const Json& data) { OnPlayer(data); },
        [this](int /*status*/, const std::string& /*message*/) { FinishInit(); });
}

void HttpLiveOpsClient::OnPlayer(const Json& player) {
    // The profile is settled before FinishInit, which hands it to those waiting. The lists follow,
    // so the receiver hears that the start is finished before it hears of changes.
    TakeProfile(player["profile"], player["version"].AsInt64());
    FinishInit();
    UpdateOffers(player["offers"]);
    UpdateEvents(player["events"]);
    UpdateSegments(player["segments"]);
    UpdateAbTests(player["abTests"]);
    // Stored once more after the four updates, since TakeProfile may have stored the lists as they
    // were before them.
    StoreDevice();
}

void HttpLiveOpsClient::FinishInit() {
    // Set after a failure as well: from here on LoadProfile answers from what the client has
    // instead of waiting for the service.
    _isPlayerRead = true;
    // Progress and the receiver's notice come once in the client's life, although each later read
    // of the player passes here again.
    if (!_isSmartObjectsInitialized) {
        _isSmartObjectsInitialized = true;
        if (_config.OnProgress) {
            _config.OnProgress({LiveOpsInitStatus::Finished});
        }
        if (_receiver) {
            _receiver->OnSmartObjectsInitialized();
        }
    }
    // Outside the check above, because a LoadProfile may have come in since the first time.
    AnswerProfiles();
}

std::vector<LiveOpsOffer> HttpLiveOpsClient::ReadOffers(const Json& offers) {
    std::vector<LiveOpsOffer> active;
    for (const Json& offer : offers.Items()) {
        active.push_back({.Id = offer["id"].AsString(),
                          .Name = offer["name"].AsString(),
                          .PriceUsd = offer["priceUsd"].AsDouble(),
                          .Discount = offer["discount"].AsInt()});
    }
    return active;
}

void HttpLiveOpsClient::UpdateOffers(const Json& offers) {
    const std::vector<LiveOpsOffer> active = ReadOffers(offers);
    // The member takes the new list before any callback runs, so a receiver that asks for the
    // offers sees the current ones. The loops go over local copies, which a callback cannot
    // change.
    const std::vector<LiveOpsOffer> previous = std::exchange(_offers, active);
    // Ended offers are told before new ones: going from {A, B} to {B, C} reports A as deactivated,
    // then C as activated, and nothing for B.
    for (const LiveOpsOffer& offer : previous) {
        if (_receiver && !HasId(active, offer)) {
            _receiver->OnOfferDeactivated(offer, false);
        }
    }
    for (const LiveOpsOffer& offer : active) {
        if (_receiver && !HasId(previous, offer)) {
            _receiver->OnNewOfferActivated(offer);
        }
    }
}

std::vector<LiveOpsEvent> HttpLiveOpsClient::ReadEvents(const Json& events) {
    std::vector<LiveOpsEvent> active;
    for (const Json& event : events.Items()) {
        active.push_back({.IntId = event["intId"].AsInt(),
                          .Name = event["name"].AsString(),
                          .Kind = event["kind"].AsString(),
                          .Data = event["data"]});
    }
    return active;
}

void HttpLiveOpsClient::UpdateEvents(const Json& events) {
    const std::vector<LiveOpsEvent> active = ReadEvents(events);
    // As with offers, the list is replaced first and the differences are told from local copies,
    // the ended events before the new ones.
    const std::vector<LiveOpsEvent> previous = std::exchange(_events, active);
    for (const LiveOpsEvent& event : previous) {
        if (_receiver && !HasId(active, event)) {
            _receiver->OnEventDeactivated(event);
        }
    }
    for (const LiveOpsEvent& event : active) {
        if (_receiver && !HasId(previous, event)) {
            _receiver->OnNewEventActivated(event);
        }
    }
}

std::vector<LiveOpsSegment> HttpLiveOpsClient::ReadSegments(const Json& segments) {
    std::vector<LiveOpsSegment> now;
    for (const Json& segment : segments.Items()) {
        now.push_back(
            {.Id = segment["id"].AsString(), .Name = segment["name"].AsString(), .IsIn = segment["isIn"].AsBool()});
    }
    return now;
}

void HttpLiveOpsClient::UpdateSegments(const Json& segments) {
    const std::vector<LiveOpsSegment> now = ReadSegments(segments);
    const std::vector<LiveOpsSegment> previous = std::exchange(_segments, now);
    for (const LiveOpsSegment& segment : now) {
        const auto before = std::ranges::find(previous, segment.Id, &LiveOpsSegment::Id);
        // Segments are matched by Id, and a report is due when one is new, even if the player is
        // not in it, or when IsIn has flipped. A segment that is gone from the list is not
        // reported.
        if (_receiver && (before == previous.end() || before->IsIn != segment.IsIn)) {
            _receiver->OnSegmentUpdated(segment);
        }
    }
}

std::vector<LiveOpsAbTest> HttpLiveOpsClient::ReadAbTests(const Json& tests) {
    std::vector<LiveOpsAbTest> now;
    for (const Json& test : tests.Items()) {
        now.push_back({.Name = test["name"].AsString(),
                       .Variant = test["variant"].AsString(),
                       .BestVariant = test["best_variant"].AsString()});
    }
    return now;
}

void HttpLiveOpsClient::UpdateAbTests(const Json& tests) {
    const std::vector<LiveOpsAbTest> now = ReadAbTests(tests);
    const std::vector<LiveOpsAbTest> previous = std::exchange(_abTests, now);
    for (const LiveOpsAbTest& test : previous) {
        if (_receiver && !HasId(now, test)) {
            _receiver->OnAbTestEnded(test);
        }
    }
    for (const LiveOpsAbTest& test : now) {
        const auto before = std::ranges::find(previous, test.Name, &LiveOpsAbTest::Name);
        // A changed variant counts as a new start: from "a" to "b" the receiver gets
        // OnAbTestStarted alone, because the test's name is still in the list and so it has not
        // ended.
        if (_receiver && (before == previous.end() || before->Variant != test.Variant)) {
            _receiver->OnAbTestStarted(test);
        }
    }
}

// The profile

void HttpLiveOpsClient::TakeProfile(const Json& profile, std::int64_t version) {
    // With the device at version 5 and a local change, a service still at 5 gets the change
    // through SaveProfile. Without a change, an equal version falls through and is taken, while an
    // older one is ignored.
    if (version < _profileVersion || (version == _profileVersion && _isProfileChanged)) {
        // The device is ahead: what it changed offline goes to the service.
        if (_isProfileChanged) {
            SaveProfile();
        }
        return;
    }
    // Both sides have moved on, such as a changed device at 5 and a service at 7. Neither profile
    // is dropped: the service's is set aside until ResolveConflict, and SaveProfile sends nothing
    // in the meantime.
    if (_isProfileChanged) {
        _cloudProfile.emplace(profile.IsObject() ? profile : Json::Object(), version);
        if (_receiver) {
            _receiver->OnSystemProfileConflictAppeared();
        }
        return;
    }
    // If the service has no profile, the device keeps its own but still takes the version, on
    // which the next save is based.
    if (profile.IsObject()) {
        _profile = profile;
    }
    _profileVersion = version;
    StoreDevice();
}

// The answer comes later, never within this call, and only if the owner still lives by then. The
// owner must not be null.
void HttpLiveOpsClient::LoadProfile(const Engine::Owner* owner, ProfileAnswer answer) {
    _waitingProfiles.push_back({owner->GetLifetime(), std::move(answer)});
    // Only the first in the list starts the routine, which answers all who join before it runs.
    // Until the player is read nobody starts it, because FinishInit answers them.
    if (_isPlayerRead && _waitingProfiles.size() == 1) {
        StartRoutine([](HttpLiveOpsClient* self) -> Engine::Routine {
            co_await Engine::Seconds(0);
            self->AnswerProfiles();
        }(this));
    }
}

void HttpLiveOpsClient::AnswerProfiles() {
    // The list is taken out first, so a callback that calls LoadProfile again joins a new list
    // rather than the one being walked.
    for (WaitingProfile& waiting : std::exchange(_waitingProfiles, {})) {
        if (waiting.Alive.IsAlive()) {
            waiting.Answer(_profile);
        }
    }
}

void HttpLiveOpsClient::SaveProfile() {
    // The change is marked and stored before anything is sent, so it survives a run that ends
    // offline.
    _isProfileChanged = true;
    StoreDevice();
    // One save at a time, since each must name the version that the last one produced. A change
    // made during a save is noticed when that save is answered.
    if (!IsAuthenticated() || _isSaving || _cloudProfile) {
        return;
    }
    _isSaving = true;
    // A copy of what goes out, to tell at the answer whether the profile has changed since.
    const Json sent = _profile;
    Post(
        "profile/save",
        Json::Object({{"userId", _userId},
                      {"profile", sent},
                      {"baseVersion", _profileVersion},
                      {"level", std::max(_level, 1)},
                      {"payments", PaymentsToJson(_payments)}}),
        [this, sent](const Json& data) {
            // This must be cleared before SaveProfile below, which would otherwise return without
            // sending.
            _isSaving = false;
            _profileVersion = data["version"].AsInt64();
            // If the profile was edited while the save was under way, it differs from the sent
            // copy, stays marked as changed and is saved again on top of the new version.
            _isProfileChanged = _profile != sent;
            StoreDevice();
            if (_isProfileChanged) {
                SaveProfile();
            }
        },
        [this](int status, const std::string& /*message*/) {
            _isSaving = false;
            OnSaveRefused(status);
        });
}

void HttpLiveOpsClient::OnSaveRefused(int status) {
    if (status != Conflict) {
        return;  // Kept on the device; it goes with the next save or log-in.
    }
    // The service's current profile is read to find out how the two differ. TakeProfile then
    // raises the conflict if that version is newer, or saves again if it is not.
    Post(
        "player", Json::Object({{"userId", _userId}}),
        [this](const Json& data) { TakeProfile(data["profile"], data["version"].AsInt64()); },
        [](int /*status*/, const std::string& /*message*/) {});
}

void HttpLiveOpsClient::ResolveConflict(bool useCloud) {
    if (!_cloudProfile) {
        return;
    }
    auto [cloud, version] = std::move(*_cloudProfile);
    // Moving the value out does not empty the optional, and SaveProfile sends nothing while it
    // holds one.
    _cloudProfile.reset();
    // Either choice takes over the service's version. If the device was at 5 and the service at 7,
    // keeping the device's profile saves it with a baseVersion of 7, so it counts as a successor
    // to what the service has.
    _profileVersion = version;
    if (useCloud) {
        _profile = std::move(cloud);
        _isProfileChanged = false;
        StoreDevice();
        return;
    }
    SaveProfile();
}

// The device's copies

void HttpLiveOpsClient::StoreDevice() const {
    std::error_code error;
    // With the error code a failure to create the folder does not throw; the error is not looked
    // at.
    std::filesystem::create_directories(_folder, error);
    // Documents are null until some are restored or received, and then no file is written for
    // them.
    if (_documents.IsObject()) {
        StoreFile(DocumentsFile, _documents.ToString());
    }
    const Json profile = Json::Object({{"profile", _profile},
                                       {"version", _profileVersion},
                                       {"changed", _isProfileChanged},
                                       {"payments", PaymentsToJson(_payments)}});
    StoreFile(ProfileFile, profile.ToString());
    // What has been announced, so that the next run announces only what changed since.
    const Json announced = Json::Object({{"offers", ListToJson(_offers)},
                                         {"events", ListToJson(_events)},
                                         {"segments", ListToJson(_segments)},
                                         {"abTests", ListToJson(_abTests)}});
    StoreFile(AnnouncedFile, announced.ToString());
}

void HttpLiveOpsClient::StoreFile(std::string_view name, std::string text) const {
    // Remembers the last text of each file, so the frequent calls of StoreDevice write only the
    // files that changed. A name seen for the first time starts with an empty text.
    std::string& stored = _storedTexts[std::string(name)];
    if (stored == text) {
        return;
    }
    Engine::WriteFile(_folder / name, text);
    // Noted only after the write, so the remembered text does not run ahead of the file.
    stored = std::move(text);
}

std::optional<std::string> HttpLiveOpsClient::RestoreFile(std::string_view name) {
    std::optional<std::string> text = Engine::TryReadFile(_folder / name);
    if (text) {
        // Primes the comparison in StoreFile, so restored data that has not changed is not written
        // again.
        _storedTexts[std::string(name)] = *text;
    }
    return text;
}

void HttpLiveOpsClient::RestoreDevice() {
    if (const std::optional<std::string> text = RestoreFile(DocumentsFile)) {
        const std::optional<Json> documents = Json::TryParse(*text);
        // Text that does not parse to an object leaves the documents null, as if there were no
        // file.
        _documents = documents && documents->IsObject() ? *documents : Json();
    }
    if (const std::optional<std::string> text = RestoreFile(AnnouncedFile)) {
        const Json announced = Json::TryParse(*text).value_or(Json::Object());
        // Set without telling the receiver; the lists serve as the previous state for the first
        // comparison after a log-in.
        _offers = ReadOffers(announced["offers"]);
        _events = ReadEvents(announced["events"]);
        _segments = ReadSegments(announced["segments"]);
        _abTests = ReadAbTests(announced["abTests"]);
    }
    const std::optional<std::string> text = RestoreFile(ProfileFile);
    const std::optional<Json> stored = text ? Json::TryParse(*text) : std::nullopt;
    // The profile, its version and its flag are taken together or not at all, since a version
    // without its profile would mislead TakeProfile.
    if (stored && (*stored)["profile"].IsObject()) {
        _profile = (*stored)["profile"];
        _profileVersion = (*stored)["version"].AsInt64();
        _isProfileChanged = (*stored)["changed"].AsBool();
    }
}

// Texts and pictures

std::string HttpLiveOpsClient::Localize(const Json& text) const {
    // A plain string is the same in every language. Otherwise the text is an object keyed by
    // locale: with the locale "de", {"en": "Hi"} gives "Hi", because English stands in for an
    // entry that is missing.
    if (text.IsString()) {
        return text.AsString();
    }
    const Json* chosen = text.Find(_locale);
    return chosen ? chosen->AsString() : text[English].AsString();
}

void HttpLiveOpsClient::LoadSprite(const Engine::Owner* owner, const Json& image, SpriteAnswer answer) {
    const std::string& id = image["id"].AsString();
    // A refused id sends no request, yet its empty answer still comes through a routine and only
    // to a living owner, much as a failed download would.
    if (!IsPlainName(id)) {
        StartRoutine([](SpriteAnswer answer, Engine::Lifetime alive) -> Engine::Routine {
            co_await Engine::Seconds(0);
            if (alive.IsAlive()) {
                answer({});
            }
        }(std::move(answer), owner->GetLifetime()));
        return;
    }
    Engine::Http::Get(_imagesUrl + id + ".png", _config.TimeoutSeconds)
        .OnDone(this, [this, answer = std::move(answer),
                       alive = owner->GetLifetime()](const Engine::HttpResponse& response) mutable {
            // The request belongs to the client, so it can outlast the one who asked for the
            // picture; that owner is checked on its own.
            if (!alive.IsAlive()) {
                return;
            }
            // A headless run takes the picture in the frame of its answer, so that it repeats exactly.
            if (!response.IsSuccess() || Engine::Runtime::Options().IsHeadless) {
                answer(response.IsSuccess() ? Engine::Sprite::Decode(response.Body) : Engine::Asset<Engine::Sprite>());
                return;
            }
            // The bytes are passed by value because the routine goes on after this callback, when
            // the response may be gone.
            StartRoutine(AnswerDecoded(response.Body, std::move(answer), std::move(alive)));
        });
}

Engine::Routine HttpLiveOpsClient::AnswerDecoded(std::string bytes, SpriteAnswer answer, Engine::Lifetime alive) {
    // A large picture, such as a window's background, takes a good part of a frame to decode, so it is decoded aside
    // while the frames go on; only the copy for the driver is made in a frame.
    std::future<std::optional<Engine::Bitmap>> decoded =
        std::async(std::launch::async, [bytes = std::move(bytes)] { return Engine::Bitmap::Decode(bytes); });
    // Looks at the future once per check without blocking. This relies on std::launch::async: a
    // deferred task would never report itself ready, and the wait would not end.
    co_await Engine::Until{
        [&decoded] { return decoded.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }};
    const std::optional<Engine::Bitmap> bitmap = decoded.get();
    // The owner may have gone during the decoding, so it is checked again before the sprite is
    // made. A picture that cannot be decoded gives an empty asset.
    if (alive.IsAlive()) {
        answer(bitmap ? Engine::Sprite::FromBitmap(*bitmap) : Engine::Asset<Engine::Sprite>());
    }
}

}  // namespace Services
