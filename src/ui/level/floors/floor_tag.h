#pragma once

#include "core/prelude.h"
#include "level/vocabulary/level_enums.h"

namespace Engine {
class Text;
}

namespace Game {

/// The little brass tag that names a floor of a tall map by its number, the top floor being 1, with an arrow up or
/// down while another floor is shown. The HUD's goals wear it for the floor where they wait, and so do the pins on
/// the stairs that lead there.
class FloorTag final : public Component {
public:
    void Describe(Fields& fields) override;

    void Show(ESubLevelType floor, ESubLevelType shown);
    void Hide();
    bool IsShown() const;
    /// As the tag reads it.
    static int FloorNumber(ESubLevelType floor) { return static_cast<int>(floor) + 1; }

private:
    Engine::Text* _number = nullptr;
    SceneObject* _up = nullptr;
    SceneObject* _down = nullptr;
};

}  // namespace Game
