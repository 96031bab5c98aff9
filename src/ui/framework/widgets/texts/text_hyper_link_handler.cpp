/*
 * Turns a click on a text into an opened link: the text component is looked up once at start, and
 * each click asks it for the link under the pointer, whose id is used as the address.
 */
#include "ui/framework/widgets/texts/text_hyper_link_handler.h"

#include "core/logging/log.h"
#include "engine/device/device.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"

namespace Game {

const ComponentType<TextHyperLinkHandler> textHyperLinkHandlerType;

void TextHyperLinkHandler::OnStart() {
    _text = Object().GetComponent<Engine::Text>();
}

void TextHyperLinkHandler::OnPointerClick(const PointerEvent& event) {
    if (!_text) {
        return;
    }
    const std::optional<TextLink> link = _text->FindLink(event.Position);
    if (!link) {
        return;
    }
    // A link can be hit and still have no address; that is logged as an error and nothing opens.
    if (link->Id.empty()) {
        Log::TraceError(GameLogTag::UI,
                        "TextHyperLinkHandler: Link pressed, but url is empty. Text: [" + link->Text + "]");
        return;
    }
    Log::Trace(GameLogTag::UI,
               "TextHyperLinkHandler: Link pressed. Text: [" + link->Text + "], url: [" + link->Id + "]");
    Device::OpenLink(link->Id);
}

}  // namespace Game
