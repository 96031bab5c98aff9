/*
 * Gathers the effect templates as named fields and hands them to the container. `InstallBindings`
 * declares the two landing-place signals, binds the droppable items itself and leaves the other
 * four families to their own installers. This component's own object is passed along with each
 * template.
 */
#include "core/prelude.h"
#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "fx/chest/fx_chest_item_installer.h"
#include "fx/flying/fx_droppable_item.h"
#include "fx/flying/fx_droppable_item_manager.h"
#include "fx/icons/fx_flying_icon_manager_installer.h"
#include "fx/icons/fx_like_manager_installer.h"
#include "fx/installers/ui_display_signals.h"
#include "fx/win/fx_win_star_installer.h"
#include "ui/framework/canvas/ui_global_canvas.h"

namespace Game {

/// The effects that fly over the global interface for the whole run: reward items, likes, flying icons, win stars and
/// chest cards, with the signals by which the home screen's buttons say where rewards land.
class ProjectEffectsInstaller final : public Installer {
public:
    // Each template starts from a default path, and the same five appear by name in `Describe`;
    // one added here needs its line there too, to be reachable through `Fields`.
    Asset<Template> DroppableItem{"fx/flying/droppable_item"};
    Asset<Template> Like{"fx/icons/like"};
    Asset<Template> Icon{"fx/icons/flying_icon"};
    Asset<Template> Star{"fx/win/win_star"};
    Asset<Template> ChestItem{"fx/chest/chest_item"};

    void Describe(Fields& fields) override {
        fields("DroppableItem", DroppableItem);
        fields("Like", Like);
        fields("Icon", Icon);
        fields("Star", Star);
        fields("ChestItem", ChestItem);
    }

    void InstallBindings(DiContainer& container) override {
        // The signals are declared as a pair, since a place that registers must also be able to
        // withdraw.
        container.DeclareSignal<UIDisplayEffectRegisterSignal, UIDisplayEffectUnregisterSignal>();
        // Three items stand ready from the start, where the like and icon pools begin with one.
        container.Bind<FXDroppableItem::Pool>(BlueprintHandle(DroppableItem), PoolSettings{.InitialSize = 3}, &Object(),
                                              std::string("UI2022/Pools/FX/DroppableItems"));
        container.Bind<FXDroppableItemManager>();
        FXLikeManagerInstaller::Install(container, Like, &Object());
        FXFlyingIconManagerInstaller::Install(container, Icon, &Object());
        FXWinStarInstaller::Install(container, Star, &Object());
        FXChestItemInstaller::Install(container, ChestItem, &Object());
    }
};

const ComponentType<ProjectEffectsInstaller> projectEffectsInstallerType;

}  // namespace Game
