#pragma once

#include <filesystem>

#include "backend/records/user_description.h"
#include "core/prelude.h"
#include "engine/async/promise.h"
#include "engine/async/routine.h"
#include "social/profile/profile_settings.h"

namespace Game {

class AsyncManager;
class BackendManager;
class ISaveManager;
class NetworkManager;
class RandomNameBuilder;
struct LeaderboardUpdatedSignal;

/// The player's display name and avatar. A new player gets a generated name; the name and the avatar are kept in the
/// save and in a picture file, and stored on the backend, so that teammates see them.
///
///     _profileManager->SetUsername("Copper Wren").Then(this, &ProfileWindow::Close);
///
/// The local name never gives way to the backend's: the backend only takes the local name while it has none, and the
/// views show the backend record's name.
class ProfileManager final : public Service, public IInitializable, public IDisposable {
public:
    /// The file in the data folder that holds the avatar's bytes.
    static constexpr std::string_view AvatarFileName = "FBAvatar.png";

    void Initialize() override;
    void Dispose() override;

    /// The player as the backend knows them; the log-in record's until the first log-in of this run.
    const UserDescription& GetUser() const;
    bool IsCustomName() const { return _settings.IsCustomName; }

    /// Loads the avatar file when no picture is held. Empty without a readable one.
    Asset<Sprite> TryGetAvatar();
    /// Keeps the picture, in memory and in the file, and stores it on the backend; `ProfileChangedSignal` follows once
    /// the backend took it.
    Promise<> SetAvatar(const std::string& bytes);
    /// Takes the name as chosen, keeps it, and stores it on the backend; `ProfileChangedSignal` follows once the
    /// backend took it.
    Promise<> SetUsername(const std::string& newName);
    /// Moves the name to the account that was just signed in to; it counts as chosen from then on.
    void OnSocialSystemLoginChanged();

    const std::filesystem::path& GetAvatarPath() const { return _avatarPath; }

private:
    void Construct() override;
    /// Moves an avatar that an older save kept as Base64 text into the file.
    void MoveAvatarOutOfSave();
    /// Decodes the picture into the avatar and its file; a text that is no base-64 leaves both as they are.
    void WriteAvatar(const std::string& base64);
    void NameNewPlayer();
    /// Once the backend has the player: their id is kept, and their name set there when it has none.
    Routine LoadUserFromServer();
    void WriteSettings();
    void OnLeaderboardUpdated(const LeaderboardUpdatedSignal& signal);

    std::filesystem::path _avatarPath;
    ProfileSettings _settings;
    Asset<Sprite> _avatar;
    RoutineHandle _userRoutine;

    Inject<RandomNameBuilder> _randomNameBuilder;
    Inject<ISaveManager> _saveManager;
    Inject<SignalBus> _signalBus;
    Inject<AsyncManager> _asyncManager;
    Inject<NetworkManager> _networkManager;
    Inject<BackendManager> _backendManager;
};

}  // namespace Game
