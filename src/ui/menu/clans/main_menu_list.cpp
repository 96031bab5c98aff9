/*
 * Moves the loading bar and keeps the rows of a clan list. A fill raises the bar, then alternates
 * Spawn and AfterRow, and ends with Retire; Clear can cut it short at a wait. Slides work from the
 * rest position, so Settle has to run first.
 */
#include "ui/menu/clans/main_menu_list.h"

#include "engine/async/waits.h"
#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_transform.h"
#include "ui/framework/widgets/texts/ui_progress_bar.h"

namespace Game {

void MainMenuLoadingBar::Describe(Fields& fields) {
    fields("Transform", Transform);
    fields("Percent", Percent);
}

void MainMenuLoadingBar::Settle() {
    SceneObject& bar = Transform->Object();
    // A bar 80 high placed at 40 rests at -40, and Raise brings it back to 40.
    DefaultLocalPosition = bar.GetLocalPosition() - Vector3{0, Transform->GetSize().Y, 0};
    Hide();
}

void MainMenuLoadingBar::Hide() {
    SceneObject& bar = Transform->Object();
    Tweens::Kill(&bar);
    bar.SetLocalPosition(DefaultLocalPosition);
    bar.SetActive(false);
}

void MainMenuLoadingBar::Raise(const Owner* owner) {
    SceneObject& bar = Transform->Object();
    // The rise is relative, so a slide under way must reach its end before the position is read.
    Tweens::Complete(&bar);
    bar.SetActive(true);
    Tweens::LocalMoveY(owner, &bar, bar.GetLocalPosition().Y + Transform->GetSize().Y, SlideSeconds);
}

Routine MainMenuLoadingBar::Retire(const Owner* owner) {
    co_await NextFrame();
    SceneObject& bar = Transform->Object();
    // Two rows take about 0.2 s, less than the 0.5 s rise, so the rise may still be running here.
    Tweens::Complete(&bar);
    co_await Tweens::LocalMoveY(owner, &bar, DefaultLocalPosition.Y, SlideSeconds);
    bar.SetActive(false);
}

void MainMenuLoadingBar::ShowProgress(size_t done, size_t count) {
    // Rounds down, 1 of 3 giving 33%; the count must not be zero.
    Percent->SetText(Format("{0}%", done * 100 / count));
    // The gauge fills with the text, where the bar has one.
    if (UIProgressBar* gauge = Transform->Object().GetComponent<UIProgressBar>()) {
        gauge->SetProgress(static_cast<float>(done) / static_cast<float>(count));
    }
}

void MainMenuLoadingBar::ShowNone() {
    Percent->SetText("0%");
    if (UIProgressBar* gauge = Transform->Object().GetComponent<UIProgressBar>()) {
        gauge->SetProgress(0);
    }
}

MainMenuListItem& MainMenuRows::Spawn(SceneObject* content, MainMenuListItem::ItemType kind, int place, bool isPlayer) {
    MainMenuListItem& row = _pool->Spawn(content, kind, place, isPlayer);
    _items.push_back(&row);
    return row;
}

Routine MainMenuRows::AfterRow(MainMenuLoadingBar* bar, size_t done, size_t count, Engine::RectTransform* layout) {
    bar->ShowProgress(done, count);
    if (layout) {
        Layout::RebuildNow(*layout);
    }
    co_await Seconds(RowSeconds);
}

void MainMenuRows::Clear() {
    // Stopped first, or the fill could add rows to a list being emptied.
    _fill.Stop();
    for (MainMenuListItem* row : _items) {
        // Done before the row is lent again, since a new kind would switch layouts and leave the
        // old listeners out of reach.
        row->OnItemButtonClick().Clear();
        _pool->Despawn(*row);
    }
    _items.clear();
}

}  // namespace Game
