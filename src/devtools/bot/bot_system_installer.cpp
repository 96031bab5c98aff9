/*
 * Fills one container with the bot's filters, selectors, action performer and behaviours. A filter
 * takes a list of map targets and returns those to keep, and a selector picks one target from such
 * a list. Both receive the level's container with each call instead of holding level services,
 * because these bindings outlast a level. A filter that keeps records between calls, as
 * ClampedButtonFilter does, must therefore drop those of levels that are gone.
 */
#include "devtools/bot/behaviours/gameplay_bot_behaviour.h"
#include "devtools/bot/behaviours/go_to_menu_bot_behavior.h"
#include "devtools/bot/behaviours/menu_bot_behaviour.h"
#include "devtools/bot/behaviours/simple_bot_behaviours.h"
#include "devtools/bot/bot_controller.h"
#include "devtools/bot/bot_signals.h"
#include "devtools/bot/bot_system.h"
#include "devtools/bot/selection/aviability_filter.h"
#include "devtools/bot/selection/clamped_button_filter.h"
#include "devtools/bot/selection/cryptex_filter.h"
#include "devtools/bot/selection/default_selector.h"
#include "devtools/bot/selection/goal_reserve_filter.h"
#include "devtools/bot/selection/kind_selectors.h"
#include "devtools/bot/selection/overfilled_resouce_filter.h"
#include "devtools/bot/selection/staircase_filter.h"
#include "devtools/bot/selection/standard_bot_object_action_performer.h"
#include "devtools/bot/selection/standard_bot_object_selector.h"
#include "devtools/bot/selection/switching_filter.h"
#include "devtools/bot/selection/timeout_type_filter.h"
#include "devtools/bot/selection/wrong_rune_button_filter.h"
#include "engine/container/installer.h"
#include "interactables/kinds/buttons/button_controller.h"
#include "interactables/kinds/taps/pickups/resource_tap_provider_state_switch.h"

namespace Game {

/// The autoplay bot, for the whole run: services of every scene ask whether it plays.
class BotSystemInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<BotLevelFailedSignal>();
        container.DeclareSignal<BotExtraTimeSignal>();

        // The selectors, asked by priority.
        container.Bind<MetaResourceSelector>().As<IBotObjectSelectorWithPriority>();
        // Answers for any list that is not empty, since its first target is taken whatever the
        // score: with stairs at -2 and -1 left, it picks the -1. Its Priority of 0, not its place
        // here, ranks it among the selectors.
        container.Bind<DefaultSelector>().As<IBotObjectSelectorWithPriority>();
        container.Bind<MainBuildingSelector>().As<IBotObjectSelectorWithPriority>();
        container.Bind<ResourceTapSelector>().As<IBotObjectSelectorWithPriority>();
        container.Bind<StorageSelector>().As<IBotObjectSelectorWithPriority>();
        container.Bind<MapTriggerSelector>().As<IBotObjectSelectorWithPriority>();
        container.Bind<TicketTapSelector>().As<IBotObjectSelectorWithPriority>();
        container.Bind<StandardBotObjectSelector>();

        // The filters; those of equal priority apply in this order.
        container.Bind<ClampedButtonFilter>().As<IBotObjectFilter>();
        container.Bind<StaircaseFilter>().As<IBotObjectFilter>();
        container.Bind<CryptexFilter>().As<IBotObjectFilter>();
        container.Bind<SwitchingFilter>().As<IBotObjectFilter>();
        // Two instantiations of a template are separate types, so this filter and the next are
        // separate services, each with its own members.
        container.Bind<TimeoutTypeFilter<ResourceTapProviderStateSwitch>>().As<IBotObjectFilter>();
        container.Bind<TimeoutTypeFilter<InfinityButtonController>>().As<IBotObjectFilter>();
        container.Bind<WrongRuneButtonFilter>().As<IBotObjectFilter>();
        container.Bind<OverfilledResouceFilter>().As<IBotObjectFilter>();
        // Judges a cost by the other sources in the list it is given, so a filter that runs
        // earlier and drops a source can change what is held back.
        container.Bind<GoalReserveFilter>().As<IBotObjectFilter>();
        // Drops busy targets, which GoalReserveFilter still counts as sources that will grow the
        // stock. At equal priority this must stay behind it, or stock short of a goal's need could
        // be spent.
        container.Bind<AviabilityFilter>().As<IBotObjectFilter>();
        container.Bind<StandardBotObjectActionPerformer>();

        // The behaviours step in this order.
        container.Bind<GameplayBotBehaviour>().As<IBotBehaviour>();
        container.Bind<MenuBotBehaviour>().As<IBotBehaviour>();
        container.Bind<GameOverBotBehaviour>().As<IBotBehaviour>();
        container.Bind<VictoryBotBehaviour>().As<IBotBehaviour>();
        container.Bind<GoToMenuBotBehavior>().As<IBotBehaviour>();
        container.Bind<PreGameplayBotBehaviour>().As<IBotBehaviour>();

        container.Bind<BotController>();
        container.Bind<BotSystem>();
    }
};

// The constant has internal linkage, so its effect comes from being constructed at static
// initialization, not from other code naming it.
const ComponentType<BotSystemInstaller> botSystemInstallerType;

}  // namespace Game
