#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "save/storage/save_key.h"

namespace Game {

/// A friend of the account, as older saves kept the list.
struct FacebookFriend {
    std::string Name;
    std::string Id;

    void Describe(Fields& fields);
};

/// What the save keeps of the Facebook account, under "fb_data".
struct FacebookLoginSettings {
    /// Replaced by a generated name when the identity is forgotten.
    std::string Username = "Name";
    /// The user id of the last log-in.
    std::string Id;
    /// Empty when the player did not grant it.
    std::string Email;
    /// Kept for older saves, which held the token here; always written empty, as tokens live in the protected store.
    std::string AccessToken;
    /// The account's name has not been taken over on this save yet.
    bool IsFirstLogin = true;
    bool IsNameChanged = false;
    /// The picture of older saves, which the profile moves to its avatar file.
    std::string AvatarBase64;
    std::vector<FacebookFriend> Friends;

    void Describe(Fields& fields);
};

/// The Facebook user ids that received the gift of the first log-in on this save; it never holds more than one.
inline constexpr SaveKey<std::vector<std::string>> FacebookLoginUsers{"fb_login_users"};

}  // namespace Game
