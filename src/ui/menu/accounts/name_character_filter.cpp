/*
 * Builds a text field validator that passes a character on when the clans manager accepts it, and
 * otherwise shows a toast and returns zero in its place.
 */
#include "ui/menu/accounts/name_character_filter.h"

#include "social/clans/clans_manager.h"
#include "ui/framework/dialogs/fast_message_window.h"
#include "ui/framework/windows/window_manager.h"

namespace Game {

Engine::TextField::Validator NameCharacterFilter(const ClansManager& clansManager, WindowManager& windowManager) {
    return [&clansManager, &windowManager](const std::string& /*text*/, int /*index*/, char32_t character) {
        // Zero stands for no character and passes through without a toast.
        if (character == 0 || clansManager.IsMatchChar(character)) {
            return character;
        }
        windowManager.Show<FastMessageWindow>({std::string("ui.common.error.locked_char")});
        return char32_t{0};
    };
}

}  // namespace Game
