#pragma once

#include "devtools/menu/dev_menu_list_item.h"
#include "engine/async/routine.h"
#include "ui/framework/windows/base_window.h"

namespace Engine {
class ScrollView;
class TextField;
}  // namespace Engine

namespace Game {

class ABTestManager;
class AsyncManager;
class BotSystem;
class CheatSystem;
class EnergyManager;
class FreeSpaceManager;
class GameManager;
class IPackCollector;
class NetworkManager;
class NetworkTimeManager;
class PackManager;
class UICheckbox;
class WindowTabsController;

/// The testers' window of the menu: its first tab jumps to any level and starts the autoplay bot with its two
/// options, the second lists every registered cheat and the third every running experiment with its options. It
/// registers the cheats of progress, level packs, notifications and the developer's own as it starts; they stay
/// registered after the window goes, until the next menu replaces them.
class DevMenuWindow final : public BaseWindow {
public:
    static constexpr int CheatsTabIndex = 1;
    static constexpr int TestsTabIndex = 2;

    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;

    // For the tests and the tools
    const std::vector<DevMenuListItem*>& ListItems() const { return _listItems; }
    bool IsFilling() const { return _spawnRoutine.IsRunning(); }
    void OnPrevLevelClick();
    void OnNextLevelClick();
    void OnLevelDeselect(const std::string& text);
    char32_t OnLevelValidate(const std::string& text, int index, char32_t character);

protected:
    void OnShowBegin(const WindowArgs& args) override;
    void OnHideComplete() override;

private:
    static constexpr float RowSeconds = 0.1f;

    void SubConstruct();
    void OnMainTabClick();
    void SpawnListElements(SceneObject* content, bool isCheats);
    Routine SpawnCheats(SceneObject* content);
    Routine SpawnTests(SceneObject* content);
    DevMenuListItem& CreateAbButton(int buttonType, const std::string& id, std::vector<std::string> arguments,
                                    int selectedIndex, SceneObject* content);
    void DespawnAllListElements();
    void StopFilling();
    int MaxLevel() const;
    void SetLevelText(int levelNumber);
    void ShowToast(std::string key);
    void OnAutoplayClick();
    void OnLoopClick();
    void OnRestartClick();
    void RegisterCheats();

    // Designer settings
    WindowTabsController* _windowTabsController = nullptr;
    UIButton2022* _prevLevelButton = nullptr;
    UIButton2022* _nextLevelButton = nullptr;
    Engine::TextField* _levelInputField = nullptr;
    UICheckbox* _loopCheckbox = nullptr;
    UICheckbox* _restartCheckbox = nullptr;
    UIButton2022* _autoplayButton = nullptr;
    Engine::ScrollView* _cheatsScroll = nullptr;
    Engine::ScrollView* _testsScroll = nullptr;

    // State
    RoutineHandle _spawnRoutine;
    std::vector<DevMenuListItem*> _listItems;

    Inject<AsyncManager> _asyncManager;
    Inject<CheatSystem> _cheatSystem;
    Inject<ABTestManager> _abTestManager;
    Inject<NetworkTimeManager> _networkTimeManager;
    Inject<EnergyManager> _energyManager;
    Inject<NetworkManager> _networkManager;
    Inject<FreeSpaceManager> _freeSpaceManager;
    Inject<PackManager> _packManager;
    Inject<IPackCollector> _packCollector;
    Inject<GameManager> _gameManager;
    Inject<BotSystem> _botSystem;
    Inject<DevMenuListItem::Pool> _listItemPool;
    Inject<DiContainer> _container;
    InjectStep _subConstruct{this, &DevMenuWindow::SubConstruct};
};

}  // namespace Game
