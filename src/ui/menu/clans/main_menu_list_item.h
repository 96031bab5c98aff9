#pragma once

#include "core/prelude.h"
#include "engine/container/pool.h"
#include "ui/menu/clans/main_menu_list_item_state.h"

namespace Engine {
class CanvasGroup;
class Image;
}  // namespace Engine

namespace Game {

/// A row of the clan windows' lists: a team or a player, in the clan list, on a board or among the members. It holds
/// one layout for each kind, and shows the one that it is spawned as. One pool of the whole run lends the rows to every
/// list, each of which gives them all back when it is cleared.
///
///     MainMenuListItem& row = _listItemPool->Spawn(content, MainMenuListItem::ItemType::TeamLeaders, 1, false);
///     row.SetTeamName(entry.name);
class MainMenuListItem final : public Component {
public:
    using ItemType = MainMenuListItemState::ItemType;
    using Pool = Engine::Pool<MainMenuListItem, SceneObject*, ItemType, int, bool>;

    /// The layout of one kind, a child of the row.
    struct ItemsInfo {
        ItemType Type = ItemType::PlayerCommon;
        MainMenuListItemState* State = nullptr;

        void Describe(Fields& fields);
    };

    static constexpr float FadeSeconds = 1.0f;

    /// At least one layout, and each named.
    bool IsValid() const;
    ItemType GetItemType() const { return _itemType; }
    /// Null when the row has no layout of its kind.
    MainMenuListItemState* CurrentState() const { return _currentState; }

    /// Moves the row under the parent and shows the layout of its kind at that place, fading in.
    void Reinitialize(SceneObject* parent, ItemType kind, int rating, bool isPlayer);
    /// Fully transparent.
    void Despawned();

    void OnSpawn(SceneObject* parent, ItemType kind, int rating, bool isPlayer) {
        Reinitialize(parent, kind, rating, isPlayer);
    }
    void OnDespawn() { Despawned(); }

    // What the current layout shows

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
    /// The current layout's; an empty list without one.
    Event<>& OnItemButtonClick();
    Vector3 ButtonPosition() const;
    bool IsPlayerRow() const { return _isPlayer; }

    void Describe(Fields& fields) override;
    void Construct() override;

private:
    /// Shows only the layouts of the kind; false when there is none.
    bool SetType(ItemType kind);
    /// A row without a layout of its kind shows nothing.
    template <class Value>
    void Forward(void (MainMenuListItemState::*setter)(Value), std::type_identity_t<Value> value) {
        if (_currentState) {
            (_currentState->*setter)(value);
        }
    }

    ItemType _itemType = ItemType::PlayerCommon;
    Engine::Image* _backgroundImage = nullptr;
    Asset<Sprite> _defaultBackgroundSprite;
    Asset<Sprite> _playerBackgroundSprite;
    std::vector<ItemsInfo> _itemsInfo;
    Engine::CanvasGroup* _canvasGroup = nullptr;
    MainMenuListItemState* _currentState = nullptr;
    bool _isPlayer = false;
    /// What a row without a layout of its kind hands out, so that its callers need not ask.
    Event<> _noButtonClick;
};

}  // namespace Game
