#pragma once

#include "core/prelude.h"

namespace Game {

class DebugConsole;
class DebugConsoleRow;
class UIButton2022;
struct DebugOption;

/// What the debug console shows: a small toggle in a corner of the screen that opens its panel, with a row of tabs
/// over the rows of the chosen tab grouped under their categories, and the pinned rows, which stay in sight beside
/// the toggle while the panel is closed. It is made only in builds that have the console.
class DebugConsoleView final : public Component, public IDisposable {
public:
    bool IsOpen() const;
    void SetOpen(bool isOpen);
    const std::string& GetCurrentTab() const { return _currentTab; }
    void ChooseTab(const std::string& tab);

    /// The rows of the panel and the pinned rows, as shown now.
    std::vector<DebugConsoleRow*> GetPanelRows() const { return RowsUnder(*_rows); }
    std::vector<DebugConsoleRow*> GetPinnedRows() const { return RowsUnder(*_pinned); }

    void Describe(Fields& fields) override;
    void Construct() override;
    void OnLateUpdate() override;
    void Dispose() override;
    void OnDestroy() override { Dispose(); }

private:
    static std::vector<DebugConsoleRow*> RowsUnder(SceneObject& parent);
    static void Clear(SceneObject& parent);

    void ShowTabs();
    void ShowRows();
    void ShowPinned();
    void AddRow(SceneObject& parent, const std::shared_ptr<DebugOption>& option);
    void RefreshValues(const std::string& member);

    UIButton2022* _toggle = nullptr;
    SceneObject* _panel = nullptr;
    UIButton2022* _close = nullptr;
    UIButton2022* _unpinAll = nullptr;
    SceneObject* _tabRow = nullptr;
    SceneObject* _rows = nullptr;
    SceneObject* _pinned = nullptr;
    Asset<Template> _tabTemplate;
    Asset<Template> _headerTemplate;
    Asset<Template> _rowTemplate;

    std::string _currentTab;
    bool _isListOutdated = false;
    bool _arePinsOutdated = false;
    bool _isDisposed = false;

    Inject<DebugConsole> _console;
};

}  // namespace Game
