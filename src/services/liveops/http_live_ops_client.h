#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/async/routine.h"
#include "services/liveops/live_ops_client.h"

namespace Engine {
struct HttpResponse;
}  // namespace Engine

namespace Services {

/// The live-ops client over the game's own server, through its "liveops/" calls. The settings documents and the
/// profile are kept in `folder`, so that a start without the network reads the last ones; the profile is sent to the
/// service after every change and at the log-in. What it has announced is kept too, so that a restart announces only
/// what changed in between.
class HttpLiveOpsClient final : public ILiveOpsClient, public Engine::Owner {
public:
    /// `imagesUrl` ends with "/": an image {"id": "x"} is "<imagesUrl>x.png".
    HttpLiveOpsClient(std::filesystem::path folder, std::string imagesUrl);

    void Init(LiveOpsConfig config) override;
    void SetEventsReceiver(ILiveOpsEvents* receiver) override { _receiver = receiver; }
    void AuthWithName(std::string_view name, std::string_view password, AuthAnswer answer) override;
    bool IsAuthenticated() const override { return !_session.empty(); }

    void SetGeneralInfoLevel(int level) override { _level = level; }
    void LoadProfile(const Engine::Owner* owner, ProfileAnswer answer) override;
    void SaveProfile() override;
    void ResolveConflict(bool useCloud) override;
    LiveOpsPayments& GetPayments() override { return _payments; }

    void ChangeLocalization(std::string_view locale) override { _locale = locale; }
    std::string Localize(const Engine::Json& text) const override;

    const std::vector<LiveOpsOffer>& GetActiveOffers() const override { return _offers; }
    const std::vector<LiveOpsEvent>& GetActiveEvents() const override { return _events; }
    const std::vector<LiveOpsSegment>& GetSegments() const override { return _segments; }
    const std::vector<LiveOpsAbTest>& GetAbTests() const override { return _abTests; }
    const Engine::Json& GetDocuments(std::string_view kind) const override;
    bool HasData() const override { return _documents.IsObject(); }

    void LoadSprite(const Engine::Owner* owner, const Engine::Json& image, SpriteAnswer answer) override;
    void Refresh() override;

private:
    using Answer = std::function<void(const Engine::Json& data)>;
    using Failure = std::function<void(int status, const std::string& message)>;

    void Post(std::string_view operation, Engine::Json arguments, Answer answer, Failure failure);
    void ReadDocuments(bool isFirst);
    void OnDocuments(const Engine::Json& documents, bool isFirst);
    void ReadPlayer();
    void OnPlayer(const Engine::Json& player);
    void FinishInit();
    void TakeProfile(const Engine::Json& profile, std::int64_t version);
    void OnSaveRefused(int status);
    void AnswerProfiles();
    void StoreDevice() const;
    /// Each write waits for the disk, so a file is written only when its text differs from what it holds.
    void StoreFile(std::string_view name, std::string text) const;
    void RestoreDevice();
    std::optional<std::string> RestoreFile(std::string_view name);
    static std::vector<LiveOpsOffer> ReadOffers(const Engine::Json& offers);
    static std::vector<LiveOpsEvent> ReadEvents(const Engine::Json& events);
    static std::vector<LiveOpsSegment> ReadSegments(const Engine::Json& segments);
    static std::vector<LiveOpsAbTest> ReadAbTests(const Engine::Json& tests);
    /// These announce what started, changed or ended since the last reading, in this run or the one before.
    void UpdateOffers(const Engine::Json& offers);
    void UpdateEvents(const Engine::Json& events);
    void UpdateSegments(const Engine::Json& segments);
    void UpdateAbTests(const Engine::Json& tests);
    Engine::Routine RefreshLater();
    /// Answers with the sprite of a downloaded picture once it is decoded, unless the asker is gone by then.
    Engine::Routine AnswerDecoded(std::string bytes, SpriteAnswer answer, Engine::Lifetime alive);

    std::filesystem::path _folder;
    /// What each device file holds, as read or last written in this run.
    mutable std::map<std::string, std::string, std::less<>> _storedTexts;
    std::string _imagesUrl;
    LiveOpsConfig _config;
    ILiveOpsEvents* _receiver = nullptr;
    std::string _session;
    std::string _userId;
    std::string _locale = "en";
    int _level = 1;

    Engine::Json _documents;
    std::vector<LiveOpsOffer> _offers;
    std::vector<LiveOpsEvent> _events;
    std::vector<LiveOpsSegment> _segments;
    std::vector<LiveOpsAbTest> _abTests;

    Engine::Json _profile = Engine::Json::Object();
    /// The service's version that `_profile` was made from.
    std::int64_t _profileVersion = 0;
    /// Changed on the device since the service last took it.
    bool _isProfileChanged = false;
    bool _isSaving = false;
    /// The service's copy while a conflict waits for `ResolveConflict`.
    std::optional<std::pair<Engine::Json, std::int64_t>> _cloudProfile;
    LiveOpsPayments _payments;

    bool _isPlayerRead = false;
    bool _isSmartObjectsInitialized = false;
    struct WaitingProfile {
        Engine::Lifetime Alive;
        ProfileAnswer Answer;
    };
    std::vector<WaitingProfile> _waitingProfiles;
    Engine::RoutineHandle _refresh;
};

}  // namespace Services
