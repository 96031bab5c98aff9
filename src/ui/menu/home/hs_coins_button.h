#pragma once

#include "ui/menu/home/home_screen_button.h"

namespace Game {

class CoinManager;
struct CoinsUpdatedSignal;

/// The coin counter of the home screen. It always shows the balance of the coin service, whatever count the signal
/// carries: a reward flight sends rising counts on its way, and the counter keeps to the balance. A tap opens the shop.
class HSCoinsButton final : public HomeScreenButton {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

protected:
    /// Opens the shop.
    void OnButtonClick() override;

private:
    void OnCoinsUpdated(const CoinsUpdatedSignal& signal);
    void ShowBalance();

    Engine::Text* _coinsValue = nullptr;

    Inject<CoinManager> _coinManager;
};

}  // namespace Game
