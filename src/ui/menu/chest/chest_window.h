#pragma once

#include <functional>
#include <optional>

#include "engine/async/routine.h"
#include "engine/graphics/material.h"
#include "meta/events/event_type.h"
#include "meta/lives/energy_storage.h"
#include "meta/rewards/chest_set.h"
#include "ui/framework/windows/base_window.h"

namespace Engine {
class CanvasGroup;
class FigureGraphic;
class Image;
class Text;
struct Figure;
}  // namespace Engine

namespace Game {

class AsyncManager;
class ChestManager;
class ChestWindowVan;
class CoinManager;
class EnergyManager;
class LeaderboardManager;
class BonusManager;
class BoosterManager;
class FXDroppableItem;
class FXDroppableItemManager;
class NetworkTimeManager;
class RewardGranter;
enum class EChestType;

/// What a caller adds to a chest's show request; each kind of chest that needs more than its kind has its own record.
class IChestWindowAdditionalParams {
public:
    virtual ~IChestWindowAdditionalParams() = default;
};

/// The reward, or the consolation, of a finished event.
struct ChestWindowEventParams final : IChestWindowAdditionalParams {
    EEventType EventType = EEventType::CollectItemOnLevel;
    std::string EventId;
    std::vector<ChestSetItem> Rewards;
    /// The event granted them as it closed, so that a game killed while the chest opens loses nothing: the chest only
    /// shows them.
    bool IsGranted = false;
};

/// The booster chest that rewarded ads unlock.
struct ChestWindowAdBoosterParams final : IChestWindowAdditionalParams {
    std::vector<ChestSetItem> Rewards;
};

/// The coins of a cross-promotion; the callback ends the promotion when the player claims them.
struct ChestWindowPromoGameRewardParams final : IChestWindowAdditionalParams {
    int CoinsReward = 0;
    std::function<void()> ClaimChestCallback;
};

/// The global window that opens a reward chest with two presses of one button: the first opens the chest and throws
/// its rewards into a row of slots while a small van drives in; the second loads them into the van, grants them and
/// sends the van off, and the window closes.
///
///     _windowManager->Show<ChestWindow>({ChestWindow::WindowParams{.WindowType =
///     ChestWindow::ChestWindowType::Level}});
///
/// Once the chest is recorded as opened it is granted exactly once: neither the close button nor the back key can
/// stop it, and a window hidden or destroyed before the van has left grants it then.
class ChestWindow final : public BaseWindow {
public:
    /// The values are designer data.
    enum class ChestWindowType { Level, Advertisement, Challenge, Event, PromoGameReward, Booster };

    struct WindowParams {
        ChestWindowType WindowType = ChestWindowType::Level;
        std::shared_ptr<IChestWindowAdditionalParams> AdditionalParams;
    };

    /// One place in the row of rewards.
    struct ItemSlotSettings {
        SceneObject* Slot = nullptr;
        Engine::CanvasGroup* CanvasGroup = nullptr;
        Engine::Image* Icon = nullptr;
        Engine::Text* Text = nullptr;

        bool IsValid() const { return Slot && CanvasGroup && Icon && Text; }
        void Describe(Fields& fields);
    };

    /// How the chest of one kind looks and opens.
    struct ChestAnimationSettings {
        ChestWindowType WindowType = ChestWindowType::Level;
        EEventType EventType = EEventType::CollectItemOnLevel;
        Asset<Engine::Figure> SkeletonAsset;
        Engine::Material SkeletonMaterial;
        std::string Skin;
        std::string IdleClosed;
        std::string Opening;

        bool IsValid() const;
        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;
    /// The chest must be claimed; the back key never closes it.
    bool OnBackButton() override { return false; }
    bool CanBeClosed() const override { return false; }

    // For the tests and the tools

    const std::vector<ChestSetItem>& Rewards() const { return _rewards; }
    bool IsOpened() const { return _isOpened; }
    const ChestAnimationSettings* SelectedAnimation() const { return _chestAnimation; }
    /// Where the life packs of this kind of chest come from; none for the kinds that have no such source.
    std::optional<EnergyStorage::ESourceType> GetLifeStorageSource() const;
    /// The text of a reward in its slot.
    std::string FormatSlotText(const ChestSetItem& item) const;
    /// Throws when the template lacks a slot, a chest or a part that the window drives.
    void CheckDesign() const;

protected:
    void OnShowBegin(const WindowArgs& args) override;
    void OnHideComplete() override;

private:
    /// How far one showing has come; each press moves it on once.
    enum class Stage { Closed, Opening, Thrown, Claiming, Done };

    void SubConstruct();
    std::vector<ChestSetItem> GetRewards() const;
    /// What the chest shows was granted by whoever opened it.
    bool IsGrantedBeforeShowing() const;
    void SelectAnimation();
    void SetChestItems();
    void OnContinueClick();
    void OpenChest(std::function<void()> onComplete);
    Routine ShowChestItems(std::function<void()> onComplete);
    void ThrowItem(size_t index);
    void LoadIntoVan(std::function<void()> onAllComplete);
    /// Sends thrown items that no claim will load into the van away with it.
    void ClearDroppables();
    void LogNoFreeSlots() const;
    void ClaimChest(std::function<void()> onComplete);
    void RecordChest();
    void ClaimRewards();
    void FinishClaim();
    /// Grants and books a chest that was recorded but whose van has not left, as when the window goes away early.
    void CompleteInterruptedClaim();
    Asset<Engine::Sprite> GetRewardIcon(ChestSetItemType type) const;
    void IncreaseCurrentChestNumber();
    void PushOpenAnalytics();
    void PushOpenSignal();
    std::optional<EChestType> OpenSignalChestType() const;
    int CurrentLevel() const;

    // Designer settings

    UIButton2022* _continueButton = nullptr;
    Engine::FigureGraphic* _chestSkeletonGraphic = nullptr;
    ChestWindowVan* _chestWindowVan = nullptr;
    std::vector<ItemSlotSettings> _itemSlotSettings;
    std::vector<ChestAnimationSettings> _chestAnimationSettings;

    // State of one showing

    WindowParams _windowParams;
    std::vector<ChestSetItem> _rewards;
    const ChestAnimationSettings* _chestAnimation = nullptr;
    bool _isOpened = false;
    Stage _stage = Stage::Done;
    /// Counts the showings, so that a late callback of one showing leaves the next alone.
    int _showing = 0;
    bool _isRecorded = false;
    bool _isGranted = false;
    bool _isBooked = false;
    RoutineHandle _showChestItems;
    std::vector<FXDroppableItem*> _droppables;

    Inject<AsyncManager> _asyncManager;
    Inject<ChestManager> _chestManager;
    Inject<CoinManager> _coinManager;
    Inject<EnergyManager> _energyManager;
    Inject<LeaderboardManager> _leaderboardManager;
    Inject<BonusManager> _bonusManager;
    Inject<BoosterManager> _boosterManager;
    Inject<NetworkTimeManager> _networkTimeManager;
    Inject<RewardGranter> _rewardGranter;
    Inject<FXDroppableItemManager> _fxDroppableItemManager;
    InjectStep _subConstruct{this, &ChestWindow::SubConstruct};
};

}  // namespace Game
