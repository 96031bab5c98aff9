#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "ui/level/bars/named_blueprint.h"
#include "ui/level/hints/hint_signals.h"
#include "ui/level/hints/input_over_hint_handler.h"
#include "ui/level/hints/task_creation_failed_handler.h"
#include "ui/level/hints/ui_hint_manager.h"
#include "ui/level/hints/ui_hint_sub_level_changed_handler.h"

namespace Game {

/// The hint popups over the level's objects, with the pools of their rows and items, and the handlers that show
/// them on their own: while the pointer rests on an object, and when a tap is refused. Idle pieces wait under the
/// installer; a popup that shows stands under the canvas holder "Hints".
class UIHintManagerInstaller final : public Installer {
public:
    Asset<Template> HintTemplate{"ui/level/hints/hint"};
    Asset<Template> HintRowItemTemplate{"ui/level/hints/row_item"};
    Asset<Template> HintRowItemNegativeTemplate{"ui/level/hints/row_item_negative"};
    Asset<Template> HintRowItemMixedTemplate{"ui/level/hints/row_item_mixed"};
    Asset<Template> HintRowItemTextTemplate{"ui/level/hints/row_item_text"};
    Asset<Template> HintRowTemplate{"ui/level/hints/row"};
    Asset<Template> HintRowWorkerTemplate{"ui/level/hints/row_worker"};
    Asset<Template> HintRowItemWorkerTemplate{"ui/level/hints/row_item_worker"};
    Asset<Template> HintRowItemQuestionTemplate{"ui/level/hints/row_item_question"};

    void Describe(Fields& fields) override {
        fields("HintTemplate", HintTemplate);
        fields("HintRowItemTemplate", HintRowItemTemplate);
        fields("HintRowItemNegativeTemplate", HintRowItemNegativeTemplate);
        fields("HintRowItemMixedTemplate", HintRowItemMixedTemplate);
        fields("HintRowItemTextTemplate", HintRowItemTextTemplate);
        fields("HintRowTemplate", HintRowTemplate);
        fields("HintRowWorkerTemplate", HintRowWorkerTemplate);
        fields("HintRowItemWorkerTemplate", HintRowItemWorkerTemplate);
        fields("HintRowItemQuestionTemplate", HintRowItemQuestionTemplate);
    }

    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<HideAllHintSignal>();
        container.Bind<UIHintPopup::Pool>(Named(HintTemplate, "Hint"), PoolSettings{.InitialSize = 5}, &Object(),
                                          "Hints");
        BindPiecePool<UIHintRowItem::Pool>(container, HintRowItemTemplate);
        BindPiecePool<UIHintRowItemNegative::Pool>(container, HintRowItemNegativeTemplate);
        BindPiecePool<UIHintRowItemMixed::Pool>(container, HintRowItemMixedTemplate);
        BindPiecePool<UIHintRowItemText::Pool>(container, HintRowItemTextTemplate);
        BindPiecePool<UIHintRowItemWorker::Pool>(container, HintRowItemWorkerTemplate);
        BindPiecePool<UIHintRow::Pool>(container, HintRowTemplate);
        BindPiecePool<UIHintRowWorker::Pool>(container, HintRowWorkerTemplate);
        BindPiecePool<UIHintRowItemQuestion::Pool>(container, HintRowItemQuestionTemplate);
        container.Bind<UIHintManager>().As<IUIHintManager>();
        container.Bind<TaskCreationFailedHandler>();
        container.Bind<InputOverHintHandler>();
        container.Bind<UIHintSubLevelChangedHandler>();
    }

private:
    /// Rows and items live in the popups while they show, and under the installer while they wait.
    template <class PiecePool>
    void BindPiecePool(DiContainer& container, const Asset<Template>& piece) {
        container.Bind<PiecePool>(BlueprintHandle(piece), PoolSettings{.InitialSize = 2}, &Object());
    }
};

const ComponentType<UIHintManagerInstaller> uiHintManagerInstallerType;

}  // namespace Game
