/*
 * Writes the values of one row layout into whichever widgets that layout has. Most widgets are
 * optional, and a setter whose widget is missing does nothing, so one class serves the different
 * kinds of row. Because rows are reused, a setter has to overwrite what the previous use left, as
 * SetRating does when it hides the icon again.
 */
#include "ui/menu/clans/main_menu_list_item_state.h"

#include <algorithm>

#include "backend/records/team_description.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/images/image.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"

namespace Game {

const ComponentType<MainMenuListItemState> mainMenuListItemStateType;

namespace {

void SetText(Engine::Text* text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

}  // namespace

void MainMenuListItemState::Describe(Fields& fields) {
    fields("ItemType", _itemType);
    fields("Icon", _icon);
    fields("IconSprites", _iconSprites);
    fields("Rating", _rating);
    fields("RatingFontMaterials", _ratingFontMaterials);
    fields("PlayerName", _playerName);
    fields("TeamName", _teamName);
    fields("LeaderIcon", _leaderIcon);
    fields("LeaderTitle", _leaderTitle);
    fields("HelpCount", _helpCount);
    fields("CupCount", _cupCount);
    fields("PlayerLevel", _playerLevel);
    fields("TeamMembersCount", _teamMembersCount);
    fields("TeamScore", _teamScore);
    fields("Button", _button);
}

void MainMenuListItemState::Construct() {
    if (_button) {
        // Relays the click to the layout's own event, so listeners never touch the button, and
        // clearing that event leaves this link in place.
        _button->onClick.Add(this, [this] { _onButtonClick.Invoke(); });
    }
}

void MainMenuListItemState::Dispose() {
    if (_button) {
        _button->onClick.Remove(this);
    }
}

Vector3 MainMenuListItemState::ButtonPosition() const {
    return _button ? _button->Object().GetPosition() : Object().GetPosition();
}

// Place icons need at least three sprites and no empty one in the list, because SetRating indexes
// the first three unchecked.
bool MainMenuListItemState::UsesPlaceIcon() const {
    return _icon && _itemType != ItemType::TeamCommon && _iconSprites.size() > 2 &&
           std::ranges::none_of(_iconSprites, [](const Asset<Sprite>& sprite) { return !sprite; });
}

// Without a rating text the icon is left alone too.
void MainMenuListItemState::SetRating(int rating) {
    if (!_rating) {
        return;
    }
    _rating->SetText(Format("{0}", rating));
    if (!UsesPlaceIcon()) {
        if (_icon) {
            _icon->Object().SetActive(false);
        }
        return;
    }
    // Places 1 to 3 map to indexes 0 to 2: place 2 takes sprite 1 and, given three or more
    // materials, material 1.
    const bool isPodium = rating >= 1 && rating <= 3;
    _icon->Object().SetActive(isPodium);
    if (isPodium) {
        _icon->SetSprite(_iconSprites[rating - 1]);
        if (_ratingFontMaterials.size() >= 3) {
            _rating->Style = _ratingFontMaterials[rating - 1];
        }
    } else if (!_ratingFontMaterials.empty()) {
        // Other places take the last material, so with four of them place 7 gets index 3. This
        // also replaces a podium style left from an earlier use.
        _rating->Style = _ratingFontMaterials.back();
    }
}

std::string MainMenuListItemState::FormatCount(int count) {
    // The limit itself is still shown as a plain number; only a count above it gets the limit and
    // a plus.
    return count > MaxShownCount ? Format("{0}+", MaxShownCount) : Format("{0}", count);
}

void MainMenuListItemState::SetPlayerName(const std::string& name) {
    SetText(_playerName, name);
}

void MainMenuListItemState::SetPlayerRole(EClanRole role) {
    // The icon and the title work as a pair: if either is missing, neither is changed.
    if (!_leaderIcon || !_leaderTitle) {
        return;
    }
    _leaderIcon->SetActive(role == EClanRole::OWNER);
    _leaderTitle->SetActive(role == EClanRole::OWNER);
}

void MainMenuListItemState::SetPlayerHelpCount(int count) {
    SetText(_helpCount, FormatCount(count));
}

void MainMenuListItemState::SetPlayerCupCount(int count) {
    SetText(_cupCount, FormatCount(count));
}

void MainMenuListItemState::SetPlayerLevel(int level) {
    SetText(_playerLevel, FormatCount(level));
}

void MainMenuListItemState::SetTeamDescription(const TeamDescription& team) {
    // Keeps a copy of its own, so the caller's record may go away afterwards.
    _teamDescription = std::make_shared<const TeamDescription>(team);
}

void MainMenuListItemState::SetTeamName(const std::string& name) {
    SetText(_teamName, name);
}

void MainMenuListItemState::SetTeamMembersCount(int count) {
    // The second number is a fixed constant, not a limit read from the team.
    SetText(_teamMembersCount, Format("{0}/{1}", count, ShownMaxMembers));
}

void MainMenuListItemState::SetTeamScore(int score) {
    // Formats are read in the invariant culture, so the score has no group separators.
    SetText(_teamScore, Format("{0}", score));
}

void MainMenuListItemState::IsButtonAvailable(bool isAvailable) {
    if (_button) {
        // Hides the whole button object rather than greying it out.
        _button->Object().SetActive(isAvailable);
    }
}

}  // namespace Game
