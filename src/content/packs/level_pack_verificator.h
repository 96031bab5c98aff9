#pragma once

#include <map>

#include "core/prelude.h"
#include "engine/async/routine.h"

namespace Game {

class AsyncManager;
class LevelPack;
struct GameVersion;
struct LevelGroupChangedSignal;
struct UrlSettings;

/// Holds the older bundle packs against the checksums that the content network lists for the game version, one list
/// a pack at "{root}{version}/{platform}/levelpack{n}_checksum". It fetches the lists of the packs whose files lie on
/// the device once the services start, and again when the level group changes; with no such pack it fetches nothing.
/// Until the lists have come every pack but the first is refused.
class LevelPackVerificator final : public Service, public IInitializable, public IDisposable {
public:
    /// Entries "name:checksum" parted by ';' or line ends; empty entries, and those without a checksum, are skipped.
    static std::map<std::string, std::string> ParseChecksums(std::string_view text);

    bool CheckLevelPackGroup(const LevelPack& pack) const;
    /// The pack was made for this game version, or is the first, which ships with the program.
    bool CheckLevelPackVersion(const LevelPack& pack) const;
    /// Both files of the pack have the checksums that the list gives for them. The first pack always passes.
    bool CheckLevelPackChecksum(const LevelPack& pack) const;

    bool IsVerification() const { return _isVerification; }
    std::string GetChecksumUrl(int number) const;

    void Initialize() override;
    void Dispose() override;

private:
    void Construct() override;
    void StartVerification();
    Routine Verification();
    std::vector<int> GetPacksOnDevice() const;
    void OnLevelGroupChanged(const LevelGroupChangedSignal& signal);

    std::string _urlGcdnPackServer;
    std::map<std::string, std::string> _verificationData;
    bool _isVerification = false;
    RoutineHandle _verification;

    Inject<AsyncManager> _asyncManager;
    Inject<int> _countPack{"CountPack"};
    Inject<UrlSettings> _urlSettings;
    Inject<GameVersion> _gameVersion;
    Inject<SignalBus> _signalBus;
};

}  // namespace Game
