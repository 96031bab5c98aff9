#pragma once

#include "config/min_version/min_version_file_data.h"
#include "core/context/configs.h"
#include "meta/rewards/chest_set.h"

namespace Game {

class AsyncManager;
class AvailableConfigsManager;
class EconomicSystem;
class GameManager;
class IGameAnalyticsGroup;
class ISaveManager;
class LocalizationSystem;
class MailManager;
class MenuWindowManagerMirror;
class NetworkManager;
class NetworkTimeManager;
class WindowManager;

/// Runs once a start: records the version that the player runs, gives a gift by mail to a player who was asked to
/// update and has done so, and reads from the content network the oldest version that the player's platform may still
/// play. An older build is marked as needing an update, which the home screen turns into the update window.
class UpdateManager final : public Service, public IInitializable {
public:
    struct Settings {
        int RewardCount = 0;  ///< Reported to analytics when the gift is taken.

        void Describe(Fields& fields);
    };

    static constexpr std::string_view ConfigFileName = "min_version.json";
    /// The letter of the update gift; the inbox holds one at the most.
    static constexpr std::string_view UpdateLetterId = "game_version_update";

    void Initialize() override;

    bool IsNeedToUpdate() const { return _needUpdate; }
    const MinVersionFileData& GetMinVersionData() const { return _currentMinVersionData; }

    /// Whether this start follows an update after which the gift is due. The first answer only records the version.
    bool IsNeedReward();
    /// Run when the player takes the gift.
    void RewardWindowCallback();

    /// The platform that a list entry names; an unknown name is Android.
    static RuntimePlatform GetPlatform(std::string_view text);
    /// The entry of the build's platform, or one that never asks for an update.
    static MinVersionFileData GetPlatformVersion(const std::vector<MinVersionFileData>& list,
                                                 const std::string& gameVersion);
    /// The entry that a file's text gives this build, in either of its two forms.
    static MinVersionFileData ReadMinVersionData(std::string_view text, const std::string& gameVersion);
    /// The gifts for an update from the version last run; the coins of the newer gift are the economy's.
    static std::vector<ChestSetItem> GetUpdateGifts(std::string_view latestVersion, std::string_view gameVersion,
                                                    int coinGift);

private:
    Routine Loading();
    /// Until the network is there and the config index has loaded.
    Routine WaitForConfigIndex();
    /// Step one of a start: the version last run, before it is replaced by this one.
    std::string RecordGameVersion();
    bool IsMenuIdle() const;
    /// The letter with the gift for the update from the version last run, which opens by itself in the menu.
    void AddUpdateGift(const std::string& latestVersion);
    void Apply(const std::string& text);

    std::string _url;
    std::string _s3CommonDirectory;
    std::string _version;
    MinVersionFileData _currentMinVersionData;
    std::vector<MinVersionFileData> _minVersionDatas;
    bool _needUpdate = false;

    Inject<Settings> _settings;
    Inject<NetworkManager> _networkManager;
    Inject<AvailableConfigsManager> _availableConfigsManager;
    Inject<AsyncManager> _asyncManager;
    Inject<SignalBus> _signalBus;
    Inject<WindowManager> _windowManager;
    Inject<MenuWindowManagerMirror> _menuWindowManager;
    Inject<IGameAnalyticsGroup> _gameAnalytics;
    Inject<ISaveManager> _saveManager;
    Inject<GameManager> _gameManager;
    Inject<MailManager> _mailManager;
    Inject<EconomicSystem> _economicSystem;
    Inject<NetworkTimeManager> _networkTimeManager;
    Inject<LocalizationSystem> _localizationSystem;
};

}  // namespace Game
