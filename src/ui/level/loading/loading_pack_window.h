#pragma once

#include "content/packs/pack_types.h"
#include "ui/framework/windows/base_window.h"
#include "ui/level/loading/level_pack_type.h"
#include "ui/level/loading/loading_pack_signal.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Game {

class PackManager;
struct LoadedLevelPackSignal;
struct NetworkErrorSignal;
struct QuitLoadingLevelPackSignal;
struct SpaceErrorSignal;

/// The menu's window over a level pack's download: its progress in megabytes, and the errors. It closes itself when
/// the download ends; it never starts, retries or cancels one.
///
///     _menuWindowManager->Show<LoadingPackWindow>({level, LoadingPackWindow::LevelPackType::LineLevels});
///
/// The optional third argument is the `EPackType` whose packs the finished download is checked against.
class LoadingPackWindow final : public BaseWindow {
public:
    using LevelPackType = Game::LevelPackType;
    using LevelPackState = Game::LevelPackState;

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

    int _targetLevel = -1;
    LevelPackType _levelPackType = LevelPackType::Other;
    EPackType _ePackType = EPackType::Simple;
    float _currentProgressInMegabytes = 0;

    Inject<PackManager> _packManager;
    InjectStep _subConstruct{this, &LoadingPackWindow::SubConstruct};
};

}  // namespace Game
