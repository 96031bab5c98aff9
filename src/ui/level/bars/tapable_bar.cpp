/*
 * Draws a tap series as a row of segments whose backs stay in view while their fills are shown or
 * made transparent. Reinitialize prepares a pooled bar for its next target by renewing what the
 * last one left: place, sprites, segment count, then progress. SetProgress afterwards only adds
 * lit segments.
 */
#include "ui/level/bars/tapable_bar.h"

#include <algorithm>

#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/images/image.h"
#include "interactables/framework/base_state.h"
#include "ui/level/bars/tap_bar_look.h"

namespace Game {

void TapableBar::TapItem::SetActive(bool flag) const {
    Fill->Object().SetActive(flag);
    Back->Object().SetActive(flag);
}

void TapableBar::TapItem::SetLook(const Asset<Sprite>& back, const Asset<Sprite>& fill) const {
    Back->SetSprite(back);
    Fill->SetSprite(fill);
}

void TapableBar::TapItem::Active() const {
    Fill->SetColor(Color::White());
}

void TapableBar::TapItem::Deactive() const {
    // Only the fill turns transparent; its object stays active and the back still marks the
    // missing tap.
    Fill->SetColor(Color::White().WithAlpha(0));
}

void TapableBar::TapItem::Describe(Fields& fields) {
    fields("Fill", Fill);
    fields("Back", Back);
}

void TapableBar::Describe(Fields& fields) {
    fields("TapItems", TapItems);
}

void TapableBar::Reinitialize(BaseState* target, int progress, int maxValue) {
    if (target != nullptr) {
        _place.Set(Object(), target->GetProgressBarPosition());
    }
    TakeLook(target);
    for (const TapItem& item : TapItems) {
        item.SetActive(false);
    }
    // With 5 segments, maxValue 3 and progress 1, the first three show and only the first is lit.
    const int shown = std::min(maxValue, static_cast<int>(TapItems.size()));
    for (int i = 0; i < shown; ++i) {
        TapItems[i].SetActive(true);
        TapItems[i].Deactive();
    }
    SetProgress(progress);
}

void TapableBar::TakeLook(const BaseState* target) {
    if (TapItems.empty()) {
        return;
    }
    // Saved before the first SetLook overwrites the sprites; the first segment's pair serves for
    // the whole row.
    if (!_isTemplateLookKept) {
        _templateBack = TapItems.front().Back->GetSprite();
        _templateFill = TapItems.front().Fill->GetSprite();
        _isTemplateLookKept = true;
    }
    const TapBarLook* look = target != nullptr ? target->Object().GetComponent<TapBarLook>() : nullptr;
    for (const TapItem& item : TapItems) {
        item.SetLook(look ? look->Back : _templateBack, look ? look->Fill : _templateFill);
    }
}

void TapableBar::SetProgress(int progress) {
    // Clamped to the row, so a count past the last segment cannot index beyond it and a negative
    // one lights nothing.
    const int lit = std::clamp(progress, 0, static_cast<int>(TapItems.size()));
    for (int i = 0; i < lit; ++i) {
        TapItems[i].Active();
    }
}

const ComponentType<TapableBar> tapableBarType;

}  // namespace Game
