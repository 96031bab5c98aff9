#pragma once

#include "core/prelude.h"
#include "engine/async/promise.h"

namespace Services {
class ISavedGames;
}

namespace Game {

/// The old save of a Google Play account: on the older server, or in the player's saved game "save.dat".
class GooglePlaySaveDataProvider {
public:
    static constexpr std::string_view SavedGameName = "save.dat";

    /// `savedGames` is the platform's client, or none where the platform has no saved games.
    explicit GooglePlaySaveDataProvider(Services::ISavedGames* savedGames = nullptr) : _savedGames(savedGames) {}

    /// Every failure rejects, an error status of the server too.
    Promise<std::string> GetSaveData(Owner& host, const std::string& url, const std::string& id,
                                     const std::string& token) const;
    /// The profile container's text from the saved game, once `url` has answered; empty when it holds none.
    Promise<std::string> GetSaveDataFromGPGS(Owner& host, const std::string& url) const;
    /// The bytes that the read of the saved game brought, if any.
    Promise<std::optional<std::string>> GetSaveDataInternal() const;
    /// Resolves when the address answers at all, an error status included.
    static Promise<> CheckInternetConnection(Owner& host, const std::string& url);

private:
    static std::string ReadProfile(const std::optional<std::string>& bytes);

    Services::ISavedGames* _savedGames;
};

}  // namespace Game
