#pragma once

#include "backend/records/friend_description.h"
#include "backend/records/leaderboard_descriptions.h"
#include "core/prelude.h"
#include "engine/async/promise.h"

namespace Game {

class BackendManager;
class ISaveManager;
class ISocialSystem;
class ProfileManager;
class SocialSystems;
struct ProfileChangedSignal;

/// The player's medals, kept in step in the save and on the backend, and the boards that rank players by their last
/// level plus their medals, and teams by the levels their members passed.
///
///     _leaderboardManager->AddMedal(item.Count);
///     _leaderboardManager->GetLeaderUserForCountry().Then(this, &LeaderboardsTab::Fill);
class LeaderboardManager final : public Service, public IInitializable, public IDisposable {
public:
    struct Settings {
        /// The level from which the boards are offered.
        int UnlockLevel = 50;
        Asset<Sprite> MedalIcon;

        void Describe(Fields& fields);
    };

    explicit LeaderboardManager(Settings settings) : _settings(std::move(settings)) {}

    void Initialize() override;
    void Dispose() override;

    /// Adds to the saved total at once, then stores the total on the backend and, once it took it, tells everyone.
    Promise<> AddMedal(int medal);

    // The boards: the top rows, highest first, or the player's own row; a board that nobody posted to reads as empty

    Promise<LeaderBoardPlayerDescription> GetLeaderUserForWorld();
    Promise<LeaderBoardPlayerDescription> GetLeaderUserForCountry();
    Promise<LeaderBoardPlayerDescription> GetMyScoreForWorld();
    Promise<LeaderBoardPlayerDescription> GetMyScoreForCountry();
    Promise<LeaderBoardGroupDescription> GetLeaderTeamForWorld();
    Promise<LeaderBoardGroupDescription> GetLeaderTeamForCountry();
    /// The friends among these ids of the social service, ranked as a board "facebook". Without ids, or with an empty
    /// one, the board is empty.
    Promise<LeaderBoardPlayerDescription> GetLeaderUserForFacebook(const std::vector<std::string>& friends);

    int GetUnlockLevel() const { return _settings.UnlockLevel; }
    /// The country of the log-in, which names the country's boards.
    const std::string& GetCountryCode() const;
    const Asset<Sprite>& MedalIcon() const { return _settings.MedalIcon; }

    /// Ranks the friends by score, highest first; equal scores keep their order.
    static LeaderBoardPlayerDescription MakeFriendsBoard(std::vector<FriendDescription> friends);

private:
    void Construct() override;
    /// Merges the medals not yet counted, and takes the backend's count when it is higher, as another device may have
    /// pushed it.
    void OnProfileChanged(const ProfileChangedSignal& signal);
    void AnnounceMedals(int total);
    /// The Google Play social system, when the build has one.
    const ISocialSystem* GooglePlaySystem() const;

    Settings _settings;
    bool _isDisposed = false;

    Inject<SignalBus> _signalBus;
    Inject<ISaveManager> _saveManager;
    Inject<BackendManager> _backendManager;
    Inject<ProfileManager> _profileManager;
    InjectOptional<SocialSystems> _socialSystems;
};

}  // namespace Game
