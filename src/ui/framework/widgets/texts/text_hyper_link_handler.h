#pragma once

#include "core/prelude.h"
#include "engine/ui/events/pointer_handlers.h"

namespace Engine {
class Text;
}

namespace Game {

/// Opens the link under the pointer in the system browser. The text must take taps:
///
///     Text: {Text: "Read the <link=\"https://example.org/terms\"><u>terms</u></link>", TakesTaps: true}
///     TextHyperLinkHandler:
class TextHyperLinkHandler final : public Component, public IPointerClickHandler {
public:
    void OnStart() override;

private:
    void OnPointerClick(const PointerEvent& event) override;

    Engine::Text* _text = nullptr;
};

}  // namespace Game
