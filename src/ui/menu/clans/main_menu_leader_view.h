#pragma once

#include <memory>
#include <optional>

#include "backend/records/leaderboard_descriptions.h"
#include "core/prelude.h"
#include "engine/async/promise.h"
#include "ui/menu/clans/main_menu_list.h"

namespace Engine {
class ScrollView;
}  // namespace Engine

namespace Game {

class AsyncManager;
class LeaderboardManager;
class ProfileManager;
class UIButtonMultiState;

/// The clan window's boards: clans or players, of the whole world or of the player's country, their top rows read
/// afresh at each showing, the player's own row added to the players' when it is not among them. The list starts to
/// fill at once and waits for the board.
class MainMenuLeaderView final : public Component, public IDisposable {
public:
    void LoadTeams();
    void LoadPlayers();
    void ToggleLeaderBoardContent(bool isCountry);
    void ClearState();
    /// The world's board when the world's switch is lit, else the country's.
    bool IsCountry() const;

    // For the tests and the tools

    const std::vector<MainMenuListItem*>& ListItems() const { return _rows.Items(); }
    bool IsFilling() const { return _rows.IsFilling(); }

    void Describe(Fields& fields) override;
    void Construct() override;
    void Dispose() override;
    void OnDestroy() override { Dispose(); }

private:
    template <class Description>
    using Arrival = std::shared_ptr<std::optional<Description>>;

    void OnLeaderWorld();
    void OnLeaderCountry();
    void ReloadVisibleBoard();
    /// The top rows, with the player's own row after them when it is not among them and the board has one.
    void ArriveWithOwnRow(LeaderBoardPlayerDescription board, const Arrival<LeaderBoardPlayerDescription>& arrival);
    /// Waits for the board with the bar up, then shows its rows; an empty board never arrives.
    Routine FillTeams(Arrival<LeaderBoardGroupDescription> board);
    Routine FillPlayers(Arrival<LeaderBoardPlayerDescription> board);
    /// The bar up at 0 %, for as long as the board takes.
    static void RaiseBar(const Owner* owner, MainMenuLoadingBar& bar);

    UIButtonMultiState* _leaderWorldButton = nullptr;
    UIButtonMultiState* _leaderCountryButton = nullptr;
    Engine::ScrollView* _leadersTeamsScroll = nullptr;
    Engine::ScrollView* _leadersPlayersScroll = nullptr;
    MainMenuLoadingBar _loadingBarTeams;
    MainMenuLoadingBar _loadingBarPlayers;

    MainMenuRows _rows;

    Inject<AsyncManager> _asyncManager;
    Inject<ProfileManager> _profileManager;
    Inject<LeaderboardManager> _leaderboardManager;
    Inject<MainMenuListItem::Pool> _listItemPool;
};

}  // namespace Game
