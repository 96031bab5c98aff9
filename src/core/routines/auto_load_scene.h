#pragma once

#include "core/routines/loading_screen.h"

namespace Game {

/// The whole logic of a loading scene: it shows a localised loading text and a progress bar, then loads the next
/// scene. The text is in the first listed language.
class AutoLoadScene final : public LoadingScreen {
public:
    void OnCreate() override;
    void OnStart() override;

private:
    Routine LoadScene();
};

}  // namespace Game
