#pragma once

#include "content/icons/ui_icon_locator.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/images/image.h"

// What every row and item of a hint popup does alike.

namespace Game {

/// Puts a row into its popup, or an item into its row, right after the first child (the popup's body, the row's
/// header), so that the piece added last shows first.
inline void PlaceAfterFirstChild(SceneObject& piece, SceneObject& parent) {
    piece.SetParent(&parent, KeepPlace::Local);
    piece.SetSiblingIndex(1);
}

/// Gives every piece back to its pool and forgets them.
template <class Piece>
void ReturnAll(std::vector<Piece*>& pieces, typename Piece::Pool& pool) {
    for (Piece* piece : pieces) {
        pool.Despawn(*piece);
    }
    pieces.clear();
}

/// An empty header takes no room in its row.
inline void ShowHeader(Engine::Text& header, const std::string& text) {
    header.SetText(text);
    header.Object().SetActive(!text.empty());
}

/// A row's header and one item from the pool for each stack that it lists.
template <class Definition, class Piece>
void ShowStacks(Engine::Text& header, const Definition& definition, SceneObject& row, typename Piece::Pool& pool,
                std::vector<Piece*>& pieces) {
    ShowHeader(header, definition.Header);
    for (const auto& stack : definition.Resources) {
        pieces.push_back(&pool.Spawn(&row, stack));
    }
}

}  // namespace Game
