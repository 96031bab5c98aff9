/*
 * Keeps the player's name and avatar in three places: the save, a picture file and the backend.
 * Construct prepares the local side, moving old avatars into the file and naming a new player, so
 * that a name exists before Initialize starts the routine that waits for the log-in. Later changes
 * are stored locally first and then sent to the backend, and the change signal fires after the
 * backend's answer. The settings held here are a working copy, which WriteSettings puts back into
 * the active storage.
 */
#include "social/profile/profile_manager.h"

#include "analytics/analytics_signals.h"
#include "backend/backend_manager.h"
#include "core/logging/log.h"
#include "core/routines/async_manager.h"
#include "engine/async/waits.h"
#include "engine/container/signal_bus.h"
#include "engine/data/encoding.h"
#include "engine/data/files.h"
#include "engine/graphics/sprite.h"
#include "engine/storage/data_directory.h"
#include "save/save_manager.h"
#include "social/accounts/facebook_login_settings.h"
#include "social/accounts/social_system_signals.h"
#include "social/profile/profile_signals.h"
#include "social/profile/random_name_builder.h"

namespace Game {

void ProfileManager::Construct() {
    // The path and the settings come first: moving the avatar needs both, and naming the player
    // reads the settings.
    _avatarPath = DataDirectory::Open() / AvatarFileName;
    _settings = _saveManager->GetActiveStorage().GetProfileSettings();
    MoveAvatarOutOfSave();
    NameNewPlayer();
}

void ProfileManager::MoveAvatarOutOfSave() {
    if (!_settings.AvatarBase64.empty()) {
        WriteAvatar(_settings.AvatarBase64);
        _settings.AvatarBase64.clear();
        WriteSettings();
        return;
    }
    // Older saves kept the picture with the Facebook account instead.
    ISaveStorage& save = _saveManager->GetActiveStorage();
    // This is a copy, so the cleared text has to be set back into the storage below before the
    // save is written.
    FacebookLoginSettings facebook = save.GetFacebookLoginSettings();
    if (facebook.AvatarBase64.empty()) {
        return;
    }
    Log::Trace(GameLogTag::Profile, "Copy avatar from facebook");
    WriteAvatar(facebook.AvatarBase64);
    facebook.AvatarBase64.clear();
    save.SetFacebookLoginSettings(facebook);
    _saveManager->Save();
}

void ProfileManager::WriteAvatar(const std::string& base64) {
    if (const std::optional<std::string> bytes = DecodeBase64(base64)) {
        _avatar = Sprite::Decode(*bytes);
        WriteFile(_avatarPath, *bytes);
    }
}

// Saves the generated name at once, so the next start finds it and does not draw another.
// IsCustomName is left alone, as the player did not choose this name.
void ProfileManager::NameNewPlayer() {
    if (!_settings.Name.empty()) {
        return;
    }
    Log::Trace(GameLogTag::Profile, "Set name, while load from server");
    _settings.Name = _randomNameBuilder->GetName();
    WriteSettings();
}

void ProfileManager::Initialize() {
    _signalBus->Subscribe<FacebookLoginChangedSignal>(this, &ProfileManager::OnSocialSystemLoginChanged);
    _signalBus->Subscribe<SocialSystemLoginChangedSignal>(this, &ProfileManager::OnSocialSystemLoginChanged);
    _signalBus->Subscribe(this, &ProfileManager::OnLeaderboardUpdated);
    _userRoutine = _asyncManager->StartRoutine(LoadUserFromServer().EndsWith(this));
}

void ProfileManager::Dispose() {
    _signalBus->UnsubscribeAll(this);
    _userRoutine.Stop();
}

const UserDescription& ProfileManager::GetUser() const {
    return _backendManager->AuthDescription().userDescription;
}

Routine ProfileManager::LoadUserFromServer() {
    co_await Until{[this] { return _backendManager->IsAuthenticated(); }};
    Log::Trace(GameLogTag::Profile, "Loaded user data from server");
    // Copied, because GetUser returns a reference and the routine may be suspended below; the
    // avatar check after that wait still sees the record as it was at log-in.
    const UserDescription user = GetUser();
    _saveManager->GetActiveStorage().SetMyServerId(user.id);
    if (user.name.empty()) {
        // Goes on once the request is done; a rejection is ignored, so a refused name does not
        // keep the avatar and the signals below from following.
        const Promise<> naming = _backendManager->UserSetName(_settings.Name);
        naming.IgnoreRejection();
        co_await Until{[naming] { return naming.IsDone(); }};
    }
    if (!user.avatar_base64.empty()) {
        if (const std::optional<std::string> bytes = DecodeBase64(user.avatar_base64)) {
            // Held in memory only: the avatar file keeps its earlier content, and TryGetAvatar
            // returns this picture without reading the file.
            _avatar = Sprite::Decode(*bytes);
        }
    }
    WriteSettings();
    _signalBus->Fire(ProfileChangedSignal{});
    // Reads the record anew instead of using the copy above, which was taken before the name was
    // sent.
    _signalBus->Fire(AnalyticsSetUserInfoSignal{GetUser()});
}

Asset<Sprite> ProfileManager::TryGetAvatar() {
    if (_avatar) {
        return _avatar;
    }
    const std::optional<std::string> bytes = TryReadFile(_avatarPath);
    if (!bytes) {
        Log::Trace(GameLogTag::Profile, "No avatar at path: " + _avatarPath.string());
        return {};
    }
    // A failed decode leaves the avatar empty, so the next call reads the file again.
    _avatar = Sprite::Decode(*bytes);
    if (!_avatar) {
        Log::TraceFormat(GameLogTag::Profile, "Can't get avatar: {0}", "the file is no PNG or JPEG picture");
    }
    return _avatar;
}

Promise<> ProfileManager::SetAvatar(const std::string& bytes) {
    // The file has to be written before the upload, which is given the path and not the bytes.
    WriteFile(_avatarPath, bytes);
    _avatar = Sprite::Decode(bytes);
    return _backendManager->AvatarUpload(_avatarPath).Then(this, [this] { _signalBus->Fire(ProfileChangedSignal{}); });
}

Promise<> ProfileManager::SetUsername(const std::string& newName) {
    // Kept in the save before the backend is asked, so a rejected request does not undo the local
    // name.
    _settings.IsCustomName = true;
    _settings.Name = newName;
    WriteSettings();
    return _backendManager->UserSetName(newName).Then(this, [this] { _signalBus->Fire(ProfileChangedSignal{}); });
}

void ProfileManager::OnSocialSystemLoginChanged() {
    // Read again because the log-in may have changed what the active storage holds; writing the
    // old copy back would overwrite it.
    _settings = _saveManager->GetActiveStorage().GetProfileSettings();
    SetUsername(_settings.Name).IgnoreRejection();
}

void ProfileManager::WriteSettings() {
    _saveManager->GetActiveStorage().SetProfileSettings(_settings);
    _saveManager->Save();
}

void ProfileManager::OnLeaderboardUpdated(const LeaderboardUpdatedSignal& /*signal*/) {}

}  // namespace Game
