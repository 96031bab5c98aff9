#pragma once

#include "core/prelude.h"
#include "engine/text/text_settings.h"
#include "social/clans/clan_role.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Game {

class UIButton2022;
struct TeamDescription;

/// One layout of a clan list's row, for one kind of row: a player or a team, in an ordinary list or on a board. Every
/// widget is optional, and what a layout lacks is skipped.
///
///     MainMenuListItemState:
///       ItemType: TeamLeaders
///       Icon: Place/Icon
///       IconSprites: [ui/windows/clans/place_1, ui/windows/clans/place_2, ui/windows/clans/place_3]
///       Rating: Place/Value
///       TeamName: Name
///       TeamScore: Score/Value
class MainMenuListItemState final : public Component, public IDisposable {
public:
    enum class ItemType { PlayerCommon, PlayerLeaders, TeamCommon, TeamLeaders };

    /// Above this a count shows as "99999+".
    static constexpr int MaxShownCount = 99999;
    /// A team row of the clan list always counts its members against this.
    static constexpr int ShownMaxMembers = 50;

    ItemType GetItemType() const { return _itemType; }
    /// Runs on a click of the layout's button.
    Event<>& OnStateButtonClick() { return _onButtonClick; }
    Vector3 ButtonPosition() const;
    const TeamDescription* GetTeamDescription() const { return _teamDescription.get(); }

    void SetRating(int rating);
    void SetPlayerName(const std::string& name);
    void SetPlayerRole(EClanRole role);
    void SetPlayerHelpCount(int count);
    void SetPlayerCupCount(int count);
    void SetPlayerLevel(int level);
    void SetTeamDescription(const TeamDescription& team);
    void SetTeamName(const std::string& name);
    void SetTeamMembersCount(int count);
    void SetTeamScore(int score);
    void IsButtonAvailable(bool isAvailable);

    /// A count as a row shows it.
    static std::string FormatCount(int count);

    void Describe(Fields& fields) override;
    void Construct() override;
    void Dispose() override;
    void OnDestroy() override { Dispose(); }

private:
    /// Places 1 to 3 have icons of their own, but not in the clan list, whose order is no ranking.
    bool UsesPlaceIcon() const;

    ItemType _itemType = ItemType::PlayerCommon;
    Engine::Image* _icon = nullptr;
    std::vector<Asset<Sprite>> _iconSprites;
    Engine::Text* _rating = nullptr;
    /// Places 1 to 3 first, then the look of every other place.
    std::vector<TextStyle> _ratingFontMaterials;
    Engine::Text* _playerName = nullptr;
    Engine::Text* _teamName = nullptr;
    SceneObject* _leaderIcon = nullptr;
    SceneObject* _leaderTitle = nullptr;
    Engine::Text* _helpCount = nullptr;
    Engine::Text* _cupCount = nullptr;
    Engine::Text* _playerLevel = nullptr;
    Engine::Text* _teamMembersCount = nullptr;
    Engine::Text* _teamScore = nullptr;
    UIButton2022* _button = nullptr;
    std::shared_ptr<const TeamDescription> _teamDescription;
    Event<> _onButtonClick;
};

}  // namespace Game
