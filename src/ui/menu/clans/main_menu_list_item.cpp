/*
 * Turns one pooled row into whichever kind a list asks for. Reinitialize picks the layout of the
 * kind, and the setters then pass their values to that layout alone, so a row must be spawned
 * before it is filled. Without a matching layout the setters do nothing and the row stays hidden,
 * which spares the callers a check.
 */
#include "ui/menu/clans/main_menu_list_item.h"

#include <algorithm>

#include "core/logging/log.h"
#include "engine/assets/content_check.h"
#include "engine/data/field_context.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/images/image.h"

namespace Game {

const ComponentType<MainMenuListItem> mainMenuListItemType;

const ContentCheck<MainMenuListItem> mainMenuListItemCheck([](const MainMenuListItem& item) {
    if (!item.IsValid()) {
        throw FieldError("ItemsInfo", "a row needs a layout, and each kind its State");
    }
});

void MainMenuListItem::ItemsInfo::Describe(Fields& fields) {
    fields("ItemType", Type);
    fields("State", State);
}

void MainMenuListItem::Describe(Fields& fields) {
    fields("BackgroundImage", _backgroundImage);
    fields("DefaultBackgroundSprite", _defaultBackgroundSprite);
    fields("PlayerBackgroundSprite", _playerBackgroundSprite);
    fields("ItemsInfo", _itemsInfo);
}

bool MainMenuListItem::IsValid() const {
    // The test for an empty list is needed because all_of is true when there is nothing to test.
    return !_itemsInfo.empty() && std::ranges::all_of(_itemsInfo, [](const ItemsInfo& info) { return info.State; });
}

void MainMenuListItem::Construct() {
    _canvasGroup = &Object().GetOrAddComponent<CanvasGroup>();
    // Transparent from the start, so that the first spawn fades in just as later ones do after
    // Despawned.
    _canvasGroup->SetAlpha(0);
    _itemType = ItemType::PlayerCommon;
}

void MainMenuListItem::Reinitialize(SceneObject* parent, ItemType kind, int rating, bool isPlayer) {
    Object().SetParent(parent, KeepPlace::Local);
    if (!SetType(kind)) {
        Log::TraceFormat(GameLogTag::UI, "MainMenuListItem: State {0} not found", kind);
        // The row still counts as spawned: its list holds it and gives it back like the others.
        Object().SetActive(false);
        return;
    }
    _isPlayer = isPlayer;
    _currentState->SetRating(rating);
    // A reused layout may have had its button hidden by an earlier list, so each spawn begins with
    // it shown.
    _currentState->IsButtonAvailable(true);
    if (_backgroundImage) {
        _backgroundImage->SetSprite(isPlayer ? _playerBackgroundSprite : _defaultBackgroundSprite);
    }
    // An older fade must not go on working on the same alpha beside the new one.
    Tweens::Kill(_canvasGroup);
    Tweens::Fade(this, _canvasGroup, 1, FadeSeconds);
}

void MainMenuListItem::Despawned() {
    Tweens::Kill(_canvasGroup);
    _canvasGroup->SetAlpha(0);
}

bool MainMenuListItem::SetType(ItemType kind) {
    _itemType = kind;
    // Reset before the search, so that a row never keeps the layout of its previous kind when none
    // matches.
    _currentState = nullptr;
    for (const ItemsInfo& info : _itemsInfo) {
        const bool isKind = info.Type == kind;
        info.State->Object().SetActive(isKind);
        // If two layouts name the same kind, both are shown but only the first receives values.
        if (isKind && !_currentState) {
            _currentState = info.State;
        }
    }
    return _currentState != nullptr;
}

void MainMenuListItem::SetPlayerName(const std::string& name) {
    Forward(&MainMenuListItemState::SetPlayerName, name);
}

void MainMenuListItem::SetPlayerRole(EClanRole role) {
    Forward(&MainMenuListItemState::SetPlayerRole, role);
}

void MainMenuListItem::SetPlayerHelpCount(int count) {
    Forward(&MainMenuListItemState::SetPlayerHelpCount, count);
}

void MainMenuListItem::SetPlayerCupCount(int count) {
    Forward(&MainMenuListItemState::SetPlayerCupCount, count);
}

void MainMenuListItem::SetPlayerLevel(int level) {
    Forward(&MainMenuListItemState::SetPlayerLevel, level);
}

void MainMenuListItem::SetTeamDescription(const TeamDescription& team) {
    Forward(&MainMenuListItemState::SetTeamDescription, team);
}

void MainMenuListItem::SetTeamName(const std::string& name) {
    Forward(&MainMenuListItemState::SetTeamName, name);
}

void MainMenuListItem::SetTeamMembersCount(int count) {
    Forward(&MainMenuListItemState::SetTeamMembersCount, count);
}

void MainMenuListItem::SetTeamScore(int score) {
    Forward(&MainMenuListItemState::SetTeamScore, score);
}

void MainMenuListItem::IsButtonAvailable(bool isAvailable) {
    Forward(&MainMenuListItemState::IsButtonAvailable, isAvailable);
}

Event<>& MainMenuListItem::OnItemButtonClick() {
    // The event belongs to the current layout, so listeners are added after the spawn and cleared
    // before the row changes kind.
    return _currentState ? _currentState->OnStateButtonClick() : _noButtonClick;
}

Vector3 MainMenuListItem::ButtonPosition() const {
    // Falls back to the row's own position when it has no layout.
    return _currentState ? _currentState->ButtonPosition() : Object().GetPosition();
}

}  // namespace Game
