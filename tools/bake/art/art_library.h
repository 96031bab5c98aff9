#pragma once

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/graphics/sprite.h"

namespace Bake {

/// A fault in an SVG file.
class ArtError : public std::runtime_error {
public:
    ArtError(int line, const std::string& message) : std::runtime_error(message), Line(line) {}

    int Line;
};

/// One sprite's source, complete in itself. Its coordinates are SVG's: Y points down.
struct Drawing {
    std::string Key;
    int Line = 1;
    /// The content of an `<svg>` element, with a copy of everything that it refers to.
    std::string Markup;
    /// Without one, it is what the drawing covers.
    std::optional<Engine::Rect> Frame;
    std::optional<Engine::Vector2> Pivot;
    Engine::SpriteBorder Border;
    /// Texels to an art pixel.
    float Scale = 0;
    std::string Atlas;
    /// The smallest length, in UI units, at which the longer side of its frame is drawn; none when it is drawn at
    /// about its own size.
    std::optional<float> DrawnAt;
    /// Drawn over much of a screen that shows it in every frame, such as the home screen's valley and what moves on
    /// it: its page goes to the driver as plain texels, which a software driver samples much faster than blocks.
    bool IsDrawnEveryFrame = false;
};

/// SVG files that may refer to each other and to the palette. `docs/art.md` has the conventions.
class ArtLibrary {
public:
    static constexpr std::string_view PaletteKey = "palette";

    ArtLibrary();
    ~ArtLibrary();

    /// These throw `ArtError`.
    void Add(const std::string& key, std::string text);
    std::vector<Drawing> GetDrawings(const std::string& key) const;

private:
    struct File;
    class Composer;

    const File* Find(const std::string& key) const;

    std::map<std::string, std::unique_ptr<File>> _files;
};

}  // namespace Bake
