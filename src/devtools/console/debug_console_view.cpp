/*
 * Builds the tabs, the panel's rows and the pinned rows from templates, and builds them anew when
 * what they show changes. Console events about options or pins only raise flags that OnLateUpdate
 * acts on, while opening, closing and choosing a tab rebuild at once. A changed value rebuilds
 * nothing: the rows at hand read their options again. No list of rows is kept, so the children of
 * the scene objects are the record of what is shown.
 */
#include "devtools/console/debug_console_view.h"

#include "devtools/console/debug_console.h"
#include "devtools/console/debug_console_row.h"
#include "engine/assets/templates/template.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "engine/ui/controls/scroll_view.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"

namespace Game {
namespace {

const ComponentType<DebugConsoleView> debugConsoleViewType;

}  // namespace

void DebugConsoleView::Describe(Fields& fields) {
    fields("Toggle", _toggle);
    fields("Panel", _panel);
    fields("Close", _close);
    fields("UnpinAll", _unpinAll);
    fields("TabRow", _tabRow);
    fields("Rows", _rows);
    fields("Pinned", _pinned);
    fields("TabTemplate", _tabTemplate);
    fields("HeaderTemplate", _headerTemplate);
    fields("RowTemplate", _rowTemplate);
}

void DebugConsoleView::Construct() {
    _toggle->onClick.Add(this, [this] { SetOpen(!IsOpen()); });
    _close->onClick.Add(this, [this] { SetOpen(false); });
    _unpinAll->onClick.Add(this, [this] { _console->PressUnpinAll(); });
    // A group adds its options one by one, so the rows are made again once a frame at most.
    _console->OptionsChanged.Add(this, [this] {
        _isListOutdated = true;
        // Pinned rows are made from options as well, so a changed list can change them too.
        _arePinsOutdated = true;
    });
    _console->PinsChanged.Add(this, [this] { _arePinsOutdated = true; });
    _console->ValueChanged.Add(this, &DebugConsoleView::RefreshValues);
    _currentTab = DebugConsole::DefaultTab;
    SetOpen(false);
    ShowTabs();
    ShowPinned();
}

void DebugConsoleView::OnLateUpdate() {
    if (_isListOutdated) {
        // Lowered before the rebuild, so that a change raised during it is kept for the next frame
        // and not lost.
        _isListOutdated = false;
        // Tabs go first: ShowTabs may move the current tab back to the default, and ShowRows lists
        // whichever is current.
        ShowTabs();
        ShowRows();
    }
    if (_arePinsOutdated) {
        _arePinsOutdated = false;
        ShowPinned();
    }
}

void DebugConsoleView::Dispose() {
    // OnDestroy comes here as well, so a view that was already disposed passes a second time.
    if (_isDisposed) {
        return;
    }
    _isDisposed = true;
    // These handlers use this view, so a console that outlives it would otherwise call into a
    // destroyed object.
    _console->OptionsChanged.Remove(this);
    _console->PinsChanged.Remove(this);
    _console->ValueChanged.Remove(this);
}

bool DebugConsoleView::IsOpen() const {
    return _panel->IsActiveSelf();
}

void DebugConsoleView::SetOpen(bool isOpen) {
    // Has to precede ShowRows, which asks IsOpen and makes no rows while the panel is inactive.
    _panel->SetActive(isOpen);
    // The pinned rows stand where the panel opens, and would only repeat its rows.
    _pinned->SetActive(!isOpen);
    if (isOpen) {
        ShowRows();
    } else {
        ShowPinned();
    }
}

void DebugConsoleView::ChooseTab(const std::string& tab) {
    _currentTab = tab;
    ShowTabs();
    ShowRows();
    _rows->GetParent()->RequireComponent<Engine::ScrollView>().ScrollToTop();
}

void DebugConsoleView::ShowTabs() {
    const std::vector<std::string> tabs = _console->GetTabs();
    if (std::ranges::find(tabs, _currentTab) == tabs.end()) {
        _currentTab = DebugConsole::DefaultTab;
    }
    Clear(*_tabRow);
    for (const std::string& tab : tabs) {
        SceneObject& made = Instantiate(_tabTemplate, {.Parent = _tabRow});
        made.Find("Label")->RequireComponent<Engine::Text>().SetText(tab);
        made.Find("Lit")->SetActive(tab == _currentTab);
        // The tab is captured by value, as the loop's reference dies with the local vector, well
        // before a click.
        made.RequireComponent<UIButton2022>().onClick.Add(this, [this, tab] { ChooseTab(tab); });
    }
}

void DebugConsoleView::ShowRows() {
    Clear(*_rows);
    if (!IsOpen()) {
        return;
    }
    // The category of the row before. A header is made where it changes, so Coins, Coins, Time
    // gives two headers, but Coins, Time, Coins would give three: options of one category must
    // come side by side.
    const std::string* category = nullptr;
    for (const auto& option : _console->GetTabOptions(_currentTab)) {
        if (!category || *category != option->Category) {
            category = &option->Category;
            Instantiate(_headerTemplate, {.Parent = _rows})
                .RequireComponentInChildren<Engine::Text>()
                .SetText(*category);
        }
        AddRow(*_rows, option);
    }
}

void DebugConsoleView::ShowPinned() {
    Clear(*_pinned);
    for (const auto& option : _console->GetPinnedOptions()) {
        AddRow(*_pinned, option);
    }
    // The panel's rows are not rebuilt for a pin, but their toggles must follow one changed from a
    // pinned row or by unpinning all.
    for (DebugConsoleRow* row : GetPanelRows()) {
        row->ShowPinState();
    }
}

void DebugConsoleView::AddRow(SceneObject& parent, const std::shared_ptr<DebugOption>& option) {
    Instantiate<DebugConsoleRow>(_rowTemplate, {.Parent = &parent}).Show(option, *_console);
}

void DebugConsoleView::RefreshValues(const std::string& member) {
    for (SceneObject* parent : {_rows, _pinned}) {
        for (DebugConsoleRow* row : RowsUnder(*parent)) {
            if (member.empty() || row->GetOption()->Member == member) {
                row->Refresh();
            }
        }
    }
}

std::vector<DebugConsoleRow*> DebugConsoleView::RowsUnder(SceneObject& parent) {
    std::vector<DebugConsoleRow*> rows;
    for (SceneObject* child : parent.GetChildren()) {
        // Cleared rows are inactive but may still be among the children until the frame ends;
        // without this check they would be returned beside their replacements.
        if (DebugConsoleRow* row = child->GetComponent<DebugConsoleRow>(); row && child->IsActiveSelf()) {
            rows.push_back(row);
        }
    }
    return rows;
}

// Walks a copy of the child list, so that changes to the parent's own list can't upset the loop.
void DebugConsoleView::Clear(SceneObject& parent) {
    // Gone from the layout at once; destroyed at the end of the frame, as a row may be in the middle of a click.
    for (SceneObject* child : std::vector<SceneObject*>(parent.GetChildren())) {
        child->SetActive(false);
        child->Destroy();
    }
}

}  // namespace Game
