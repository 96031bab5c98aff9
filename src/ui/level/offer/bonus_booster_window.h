#pragma once

#include "level/states/game_state.h"
#include "meta/boosters/booster_type.h"
#include "shop/coin_market_economics.h"
#include "ui/framework/windows/base_window.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Game {

class AsyncManager;
class BonusManager;
class BoosterManager;
class CoinManager;
class CoinMarket;
class GameManager;
struct PremiumMarketIAPPurchaseSignal;

/// Offers one in-level bonus or one pre-level booster: announces it when it unlocks, sells a pack of it for coins, or
/// advises it before a replay.
///
///     _windowManager->Show<BonusBoosterWindow>({BonusBoosterWindow::WindowParams{
///         .WindowState = BonusBoosterWindow::WindowState::Buy, .BoosterType = BoosterType::SuperWorker}});
class BonusBoosterWindow final : public BaseWindow {
public:
    enum class WindowState { Unlock, Buy, Advice };

    struct WindowParams {
        BonusBoosterWindow::WindowState WindowState = BonusBoosterWindow::WindowState::Unlock;
        bool IsBonus = false;
        Game::BonusType BonusType = Game::BonusType::FireworksStrikeBonus;
        Game::BoosterType BoosterType = Game::BoosterType::None;
        /// Announced in `Unlock`.
        int Count = 0;
    };

    /// The header shown for one state and kind of item.
    struct HeaderDescription {
        SceneObject* Content = nullptr;
        BonusBoosterWindow::WindowState State = BonusBoosterWindow::WindowState::Unlock;
        bool IsBonus = false;

        void Describe(Fields& fields);
    };

    /// A title or description of one item.
    struct TextObjects {
        SceneObject* Content = nullptr;
        bool IsBonus = false;
        Game::BonusType BonusType = Game::BonusType::Acceleration;
        bool IsBooster = false;
        Game::BoosterType BoosterType = Game::BoosterType::None;

        void Describe(Fields& fields);
    };

    /// Whether the latest showing was an advice that the player took.
    bool AdviceAccepted() const { return _adviceAccepted; }
    /// For the autoplay tool: takes the offer without paying.
    void OnBotClick();

    static bool IsHeaderDescriptionsValid(const std::vector<HeaderDescription>& list);
    static bool IsTextObjectsValid(const std::vector<TextObjects>& list);
    const std::vector<HeaderDescription>& HeaderDescriptions() const { return _headerDescriptions; }
    const std::vector<TextObjects>& Labels() const { return _labels; }
    const std::vector<TextObjects>& Descriptions() const { return _descriptions; }

    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;
    bool OnBackButton() override;

protected:
    void OnShowBegin(const WindowArgs& args) override;
    void OnHideComplete() override;
    void OnCloseClick() override;

private:
    void SubConstruct();
    void SetWindowState(const WindowParams& params);
    bool PrepareBonus(const WindowParams& params);
    bool PrepareBooster(const WindowParams& params);
    void ShowCountAndPrice(int count, int price);
    void ShowHeaders(const WindowParams& params);
    void ShowButtonFace(const WindowParams& params);
    void ShowCoins();
    /// Spends the coins and grants the pack; short of coins, says so and answers false.
    bool BuyProduct();
    void OnOkClick();
    void AcceptAdvice();
    void BuyFromOffer();
    bool ReopensBriefing(GameState state) const;
    void ReopenBriefing();
    void ReportClosed();
    void OnIapPurchased(const PremiumMarketIAPPurchaseSignal& signal);
    /// The manager pauses the game once the show has returned, so an offer without its texts goes a frame later.
    Routine HideNextFrame();

    // Designer settings
    Engine::Text* _coinsValue = nullptr;
    SceneObject* _coinsContent = nullptr;
    std::vector<HeaderDescription> _headerDescriptions;
    std::vector<TextObjects> _labels;
    std::vector<TextObjects> _descriptions;
    Engine::Text* _countValue = nullptr;
    Engine::Image* _icon = nullptr;
    UIButton2022* _okButton = nullptr;
    Engine::Text* _priceValue = nullptr;
    SceneObject* _buyButtonContent = nullptr;
    SceneObject* _unlockButtonContent = nullptr;
    SceneObject* _adviceButtonContent = nullptr;

    WindowParams _windowParams;
    CoinBonusProduct _bonusProduct;
    CoinBoosterProduct _boosterProduct;
    bool _adviceNeedPurchase = false;
    bool _adviceAccepted = false;

    Inject<AsyncManager> _asyncManager;
    Inject<BonusManager> _bonusManager;
    Inject<BoosterManager> _boosterManager;
    Inject<CoinMarket> _coinMarket;
    Inject<CoinManager> _coinManager;
    Inject<GameManager> _gameManager;
    InjectStep _subConstruct{this, &BonusBoosterWindow::SubConstruct};
};

}  // namespace Game
