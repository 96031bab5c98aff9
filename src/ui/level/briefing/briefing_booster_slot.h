#pragma once

#include "level/vocabulary/level_enums.h"
#include "meta/boosters/booster_type.h"
#include "ui/level/briefing/briefing_booster_slot_state.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Game {

class BoosterManager;
class IBooster;
class LocalizationSystem;
class UIButton2022;
class WindowManager;
struct BoosterCountChangedSignal;

/// One pre-level booster on the briefing: its icon, what is owned of it or how long it is unlimited, and whether the
/// coming level will use it. A tap selects it, deselects it, or offers to buy it. The slots are part of the
/// briefing's template, so the window initialises them, ticks them while it shows and disposes of them.
class BriefingBoosterSlot final : public Component {
public:
    void Reinitialize(int currentLevel, ELevelType levelType, std::shared_ptr<IBooster> booster, bool isLocked,
                      bool isAdvice);
    void Select(bool canUndo);
    void SetAdvice(bool isAdvice);
    /// Back to `Locked`, as between two openings.
    void ResetState();

    BoosterType Type() const;
    int Count() const;
    EBriefingBoosterSlotState State() const { return _currentState; }
    bool IsAdvice() const { return _isAdvice; }
    bool CanUndoSelection() const { return _canUndoSelection; }

    void OnButtonClick();
    /// A developer's shortcut: ninety seconds of unlimited use.
    void DebugTime();
    /// Whether every state of the list has its sprite.
    static bool IsSlotBgValid(const std::vector<SlotStateParams>& list);

    void Describe(Fields& fields) override;
    void Initialize();
    void Tick();
    void Dispose();
    void OnDestroy() override { Dispose(); }

    const std::vector<SlotStateParams>& SlotBackgrounds() const { return _slotBackgrounds; }
    const std::vector<SlotStateParams>& CountBackgrounds() const { return _countBackgrounds; }

private:
    void Construct() override;
    void SetState(EBriefingBoosterSlotState state, bool canUndo);
    void ShowBackgrounds(EBriefingBoosterSlotState state);
    void ShowCount();
    void ShowTime();
    void Refresh();
    void OnBoosterCountChanged(const BoosterCountChangedSignal& signal);

    // Designer settings
    Engine::Image* _boosterIcon = nullptr;
    Engine::Image* _countImage = nullptr;
    Engine::Text* _countValue = nullptr;
    SceneObject* _adviceContent = nullptr;
    SceneObject* _timerContent = nullptr;
    Engine::Text* _timeValue = nullptr;
    UIButton2022* _button = nullptr;
    Engine::Image* _slotBackground = nullptr;
    std::vector<SlotStateParams> _slotBackgrounds;
    std::vector<SlotStateParams> _countBackgrounds;

    EBriefingBoosterSlotState _currentState = EBriefingBoosterSlotState::Locked;
    bool _isAdvice = false;
    bool _isLocked = false;
    int _currentLevel = 0;
    ELevelType _levelType = ELevelType::Current;
    std::shared_ptr<IBooster> _booster;
    bool _canUndoSelection = true;

    Inject<SignalBus> _signalBus;
    Inject<WindowManager> _windowManager;
    Inject<LocalizationSystem> _localizationSystem;
    Inject<BoosterManager> _boosterManager;
};

}  // namespace Game
