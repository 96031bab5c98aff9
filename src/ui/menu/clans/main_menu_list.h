#pragma once

#include "core/prelude.h"
#include "engine/async/routine.h"
#include "ui/menu/clans/main_menu_list_item.h"

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine

namespace Game {

/// The bar that rises beneath a clan list while its rows come in, with the share of them that is there. At rest it
/// lies its own height below its place in the layout, hidden.
///
///     LoadingBarTeams: {Transform: Teams/Loading, Percent: Teams/Loading/Label}
struct MainMenuLoadingBar {
    static constexpr float SlideSeconds = 0.5f;

    Engine::RectTransform* Transform = nullptr;
    Engine::Text* Percent = nullptr;
    Vector3 DefaultLocalPosition;

    bool IsValid() const { return Transform && Percent; }
    /// Takes the rest position from the layout; once, as the list is made.
    void Settle();
    /// Hidden at rest, its slides ended.
    void Hide();
    /// Shows it and slides it up into sight.
    void Raise(const Owner* owner);
    /// Slides it back down after a frame, and hides it there.
    Routine Retire(const Owner* owner);
    /// "{0}%" of the rows that are in.
    void ShowProgress(size_t done, size_t count);
    /// "0%", as before the first row.
    void ShowNone();

    void Describe(Fields& fields);
};

/// The rows that one clan list shows, lent by the pool, and the routine that fills it one row at a time.
class MainMenuRows {
public:
    static constexpr float RowSeconds = 0.1f;

    explicit MainMenuRows(MainMenuListItem::Pool* pool = nullptr) : _pool(pool) {}
    void SetPool(MainMenuListItem::Pool* pool) { _pool = pool; }

    const std::vector<MainMenuListItem*>& Items() const { return _items; }
    bool IsFilling() const { return _fill.IsRunning(); }
    void SetFill(RoutineHandle fill) { _fill = std::move(fill); }

    /// A row of the kind at the place, from 1, added at the end of the list.
    MainMenuListItem& Spawn(SceneObject* content, MainMenuListItem::ItemType kind, int place, bool isPlayer);
    /// Shows the progress, lays the list out when asked to, and waits before the next row.
    Routine AfterRow(MainMenuLoadingBar* bar, size_t done, size_t count, Engine::RectTransform* layout);
    /// Stops the fill and gives every row back to the pool, with the listeners of its button gone.
    void Clear();

private:
    MainMenuListItem::Pool* _pool;
    std::vector<MainMenuListItem*> _items;
    RoutineHandle _fill;
};

}  // namespace Game
