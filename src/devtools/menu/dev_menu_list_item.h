#pragma once

#include <functional>
#include <memory>

#include "core/prelude.h"
#include "devtools/cheats/cheat.h"
#include "engine/container/pool.h"

namespace Engine {
class Text;
}

namespace Game {

class LocalizationSystem;
class UIButton2022;
class WindowManager;
struct LocalizationChangedSignal;

/// A row of the developer menu's lists, in one of two layouts: a button that runs its action (`Select`), or a switch
/// whose arrows step through the options and whose button applies the one shown (`Switch`). A toast tells whether the
/// action answered true.
class DevMenuListItem final : public Component {
public:
    enum class ItemType { Select, Switch };

    /// The layout of one type: which children it shows and drives.
    struct StateDescription {
        ItemType Type = ItemType::Select;
        SceneObject* StateTransform = nullptr;
        Engine::Text* LabelText = nullptr;
        UIButton2022* SelectButton = nullptr;
        Engine::Text* OptionText = nullptr;
        UIButton2022* PrevButton = nullptr;
        UIButton2022* NextButton = nullptr;

        bool IsValid() const;
        void Describe(Fields& fields);
    };

    struct IStateParams {
        virtual ~IStateParams() = default;
        virtual bool IsValid() const = 0;
    };

    struct SelectStateParams final : IStateParams {
        std::string LabelTextLocKey;
        bool IsValid() const override { return !LabelTextLocKey.empty(); }
    };

    struct SwitchStateParams final : IStateParams {
        std::string LabelTextLocKey;
        std::vector<std::string> OptionsText;
        int OptionIndex = 0;
        bool IsValid() const override {
            return !LabelTextLocKey.empty() && OptionIndex >= 0 && OptionIndex < static_cast<int>(OptionsText.size());
        }
    };

    struct ButtonParams {
        SceneObject* UnderTransform = nullptr;
        ItemType Type = ItemType::Select;
        std::shared_ptr<IStateParams> StateParams;

        bool IsValid() const { return UnderTransform && StateParams && StateParams->IsValid(); }
    };

    /// Given the index of the option shown, whether the action went through.
    using PerformAction = std::function<bool(int optionIndex)>;
    using Pool = Engine::Pool<DevMenuListItem, PerformAction, ButtonParams, std::vector<CheatValue>>;

    /// Throws for invalid params.
    void Reinitialize(PerformAction performAction, ButtonParams buttonParams, std::vector<CheatValue> args);
    void OnSpawn(PerformAction performAction, ButtonParams buttonParams, std::vector<CheatValue> args) {
        Reinitialize(std::move(performAction), std::move(buttonParams), std::move(args));
    }
    void SetState(ItemType itemType);
    /// A check of the designer data: false for no layouts, else whether every one is valid.
    static bool IsStateDescriptionsValid(const std::vector<StateDescription>& descriptions);

    ItemType GetItemType() const { return _itemType; }
    const ButtonParams& GetButtonParams() const { return _buttonParams; }
    const std::vector<CheatValue>& GetArgs() const { return _args; }
    const StateDescription& GetStateDescription() const { return *_stateDescription; }

    // What a press does, also for the tools
    void OnSelectClick();
    void OnPrevClick() { StepOption(-1); }
    void OnNextClick() { StepOption(1); }

    void Describe(Fields& fields) override;

private:
    void Construct() override;
    void OnLocalize(const LocalizationChangedSignal& signal);
    void FillTexts();
    void StepOption(int step);

    ItemType _itemType = ItemType::Select;
    std::vector<StateDescription> _stateDescriptions;
    StateDescription* _stateDescription = nullptr;
    PerformAction _performAction;
    ButtonParams _buttonParams;
    std::vector<CheatValue> _args;

    Inject<SignalBus> _signalBus;
    Inject<LocalizationSystem> _localizationSystem;
    Inject<WindowManager> _windowManager;
};

}  // namespace Game
