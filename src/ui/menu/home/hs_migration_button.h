#pragma once

#include "engine/container/pool.h"
#include "ui/menu/home/home_screen_button.h"

namespace Game {

/// Recalls a finished migration from the side scroll of the home screen: a tap reopens the migration's window. The
/// side scroll shows it for the 20 won levels after the migration.
class HSMigrationButton final : public HomeScreenButton {
public:
    using Pool = Engine::Pool<HSMigrationButton, SceneObject*>;

    void Reinitialize(SceneObject* parent);
    void Despawned();
    void OnSpawn(SceneObject* parent) { Reinitialize(parent); }
    void OnDespawn() { Despawned(); }

protected:
    void OnButtonClick() override;

private:
    void OpenWindow();
};

}  // namespace Game
