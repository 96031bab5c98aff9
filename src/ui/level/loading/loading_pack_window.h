#pragma once

#include "content/packs/level_pack_type.h"
#include "content/packs/pack_types.h"
#include "ui/framework/windows/base_window.h"
#include "ui/level/loading/loading_pack_signal.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Game {

class MenuWindowManager;
class PackManager;
class UIButton2022;
struct LoadedLevelPackSignal;
struct QuitLoadingLevelPackSignal;

/// The menu's window over a level pack's download: its progress in megabytes, and the errors. It closes itself when
/// the download ends; it never starts, retries or cancels one.
///
///     _menuWindowManager->Show<LoadingPackWindow>({level, LoadingPackWindow::LevelPackType::LineLevels});
///
/// The optional third argument is the `EPackType` whose packs the finished download is checked against; without it a
/// strike-five download checks the strike-five packs and any other the main line's.
class LoadingPackWindow final : public BaseWindow {
public:
    using LevelPackType = Game::LevelPackType;
    using LevelPackState = Game::LevelPackState;

    /// "{0:0.0}Mb/{1:0.0}Mb"; empty below a tenth of a megabyte in all, when nothing is known yet.
    static std::string FormatProgress(float current, float total);
    static EPackType PackTypeFor(LevelPackType levelPackType);

    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;
    void OnUpdate() override;

    void OnOkClick();

    int GetTargetLevel() const { return _targetLevel; }
    LevelPackType GetLevelPackType() const { return _levelPackType; }
    EPackType GetPackType() const { return _ePackType; }

protected:
    void OnShowBegin(const WindowArgs& args) override;
    void OnHideBegin() override;
    void OnHideComplete() override;

private:
    void SubConstruct();
    void UpdateProgress();
    /// Hidden while the total is not known.
    void UpdateProgressText(float current, float total);
    /// Once the download is over: the missing-pack check and the hide, once a showing.
    void FinishDownload();
    void HideThroughManager();
    std::string LoadedPercent();
    std::string LoadInfo(const std::string& key);
    void OnQuitLoadingLevelPack(const QuitLoadingLevelPackSignal& signal);
    void OnLoadedLevelPack(const LoadedLevelPackSignal& signal);
    void OnDownloadError(const std::string& descriptionKey);

    int _targetLevel = -1;
    LevelPackType _levelPackType = LevelPackType::Other;
    EPackType _ePackType = EPackType::Simple;
    float _currentProgressInMegabytes = 0;
    /// The end of the download was handled, or hiding has begun: nothing more is checked in this showing.
    bool _isDone = false;
    /// The download that the window was shown over has not ended yet. Only its failure is told here: one that the
    /// window never showed was refused by its caller, which told the player already.
    bool _isWatchingDownload = false;

    // Designer settings

    UIButton2022* _okButton = nullptr;
    Engine::Image* _progressForeground = nullptr;
    Engine::Text* _progressText = nullptr;

    Inject<MenuWindowManager> _ownWindowManager;
    Inject<PackManager> _packManager;
    InjectStep _subConstruct{this, &LoadingPackWindow::SubConstruct};
};

}  // namespace Game
