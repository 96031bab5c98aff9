#include "ui/level/comics/comics_bubble_item.h"

#include <algorithm>

#include "core/localization/localization_system.h"
#include "core/routines/async_manager.h"
#include "engine/async/routine.h"
#include "engine/async/waits.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/images/image.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_transform.h"
#include "ui/level/bars/world_point.h"

namespace Game {

void ComicsBubbleItem::Describe(Fields& fields) {
    fields("Align", Align);
    fields("Text", _text);
    fields("Background", _background);
    fields("Skins", _skins);
    fields("Below", _below);
}

void ComicsBubbleItem::Construct() {
    _rectTransformParent = &RectTransform::Of(*this);
    _designedHeight = _rectTransformParent->GetSize().Y;
    _canvasGroup = &Object().GetOrAddComponent<CanvasGroup>();
    _backgroundImage = _background->GetComponent<Image>();
}

void ComicsBubbleItem::Show(Vector3 pos, const std::string& lockitId, int skinNumber) {
    _point = pos;
    _lockitId = lockitId;
    _skin = skinNumber;
    WorldPoint point;
    point.Set(Object(), pos);
    _text->SetText(_localizationSystem->_(lockitId));
    SetScales(1);
    _canvasGroup->SetAlpha(0);
    Object().SetActive(true);
    _asyncManager->StartRoutine(FitOnScreen().EndsWith(this));
}

Routine ComicsBubbleItem::FitOnScreen() {
    // The size of the body is known only once its line has been laid out.
    co_await EndOfFrame{};
    GrowToText();
    Layout::RebuildNow(RectTransform::Of(*_background));
    // The window covers the screen, so its right side is the screen's.
    const RectTransform* screen = _rectTransformParent->GetParent();
    if (!screen) {
        _canvasGroup->SetAlpha(1);
        co_return;
    }
    const Rect bubble = _rectTransformParent->GetScreenRect();
    const Rect whole = screen->GetScreenRect();
    // Screen rectangles run upwards from the lower left.
    if (_below && bubble.Max.Y > whole.Max.Y - whole.Size().Y * TopShare) {
        Hide();
        _below->Show(_point, _lockitId, _skin);
        co_return;
    }
    if (bubble.Max.X > whole.Max.X) {
        SetScales(-1);
    }
    _canvasGroup->SetAlpha(1);
}

void ComicsBubbleItem::GrowToText() {
    _rectTransformParent->SetHeight(_designedHeight);
    const Rect room = RectTransform::Of(_text->Object()).GetRect();
    const TextSettings shown = _text->GetSettings();
    TextSettings smallest = shown;
    smallest.AutoSize = false;
    smallest.FontSize = shown.AutoSize ? shown.FontSizeMin : shown.FontSize;
    _text->SetSettings(smallest);
    const float needed = _text->GetPreferredHeight(room.Width());
    _text->SetSettings(shown);
    // The lines may reach halfway into the paper's margin about them, never onto its rim.
    const float held = (room.Height() + RectTransform::Of(*_background).GetRect().Height()) / 2;
    _rectTransformParent->SetHeight(_designedHeight + std::max(0.0f, needed - held));
}

void ComicsBubbleItem::SetScales(float x) {
    Object().SetLocalScale({x, 1, 1});
    // The text turns with the body, and back again, so that it always reads from the left.
    _text->Object().SetLocalScale({x, 1, 1});
}

bool ComicsBubbleItem::IsMirrored() const {
    return Object().GetLocalScale().X < 0;
}

void ComicsBubbleItem::Hide() {
    Object().SetActive(false);
    _canvasGroup->SetAlpha(1);
    SetScales(1);
}

const ComponentType<ComicsBubbleItem> comicsBubbleItemType;

}  // namespace Game
