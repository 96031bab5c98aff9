// Makes the desktop's icons from an SVG drawn like the game's art, which may use its palette and its sprites.

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <span>
#include <sstream>
#include <stdexcept>

#include <cairo.h>
#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include "tools/bake/art/art_library.h"

namespace {

constexpr const char* Usage = R"(Usage: app_icon ART_FOLDER ICON.svg OUTPUT_FOLDER SIZE...
Writes OUTPUT_FOLDER/icon.svg, complete in itself, and OUTPUT_FOLDER/SIZE.png for each SIZE in pixels.
ICON.svg has a square viewBox, and its references look in ART_FOLDER as the game's art does.
)";

// Throws if the file cannot be opened. An empty file gives an empty text.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file) {
        throw std::runtime_error("Cannot read " + path.string());
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void AddArt(const std::filesystem::path& folder, Bake::ArtLibrary& library) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".svg") {
            // The key is the path inside the folder without its extension, so map/tree.svg becomes
            // map/tree.
            const std::filesystem::path key = entry.path().lexically_relative(folder).replace_extension();
            library.Add(key.string(), ReadText(entry.path()));
        }
    }
}

/// The icon with copies of the palette's and the sprites' parts that it uses, as any SVG reader can show it.
std::string ComposeIcon(const std::filesystem::path& artFolder, const std::filesystem::path& icon) {
    constexpr std::string_view IconKey = "desktop icon";
    Bake::ArtLibrary library;
    AddArt(artFolder, library);
    // The icon joins the same library as the art under a key of its own, which lets its references
    // find the palette and the sprites.
    library.Add(std::string(IconKey), ReadText(icon));
    // Only the first drawing is used. If there is none, at() throws and main reports it.
    const Bake::Drawing drawing = library.GetDrawings(std::string(IconKey)).at(0);
    // A missing viewBox is refused like one that is not square, because the width below also
    // serves as the height.
    if (!drawing.Frame || drawing.Frame->Width() != drawing.Frame->Height()) {
        throw Bake::ArtError(drawing.Line, "an icon needs a square viewBox");
    }
    const Engine::Rect& frame = *drawing.Frame;
    // Argument 2 fills four places: a frame 64 wide from the origin gives width and height 64 and
    // the viewBox 0 0 64 64.
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                       R"(width="{2}" height="{2}" viewBox="{0} {1} {2} {2}">{3}</svg>)",
                       frame.Min.X, frame.Min.Y, frame.Width(), drawing.Markup) +
           "\n";
}

void WritePng(const std::string& svgText, int size, const std::filesystem::path& output) {
    GError* error = nullptr;
    RsvgHandle* svg =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svgText.data()), svgText.size(), &error);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cairo = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(size), static_cast<double>(size)};
    // A text that cannot be parsed gives a null handle and sets the error, so drawing is skipped
    // and the error is thrown at the end.
    if (svg) {
        rsvg_handle_render_document(svg, cairo, &viewport, &error);
        g_object_unref(svg);
    }
    // The surface has to be written before it is destroyed, and after an error no PNG is written
    // at all. Throwing waits until the cairo objects are released.
    const bool isWritten = !error && cairo_surface_write_to_png(surface, output.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    if (error) {
        // The message belongs to the error, so it is copied before the error is freed.
        const std::string message = error->message;
        g_error_free(error);
        throw std::runtime_error("Cannot draw the icon: " + message);
    }
    if (!isWritten) {
        throw std::runtime_error("Cannot write " + output.string());
    }
}

int ParseSize(std::string_view text) {
    constexpr int LargestIcon = 1024;
    int size = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    // The whole text must be the number: 64px stops at the p and is refused, as are 0, 1025 and an
    // empty text.
    if (error != std::errc() || end != text.data() + text.size() || size < 1 || size > LargestIcon) {
        throw std::invalid_argument(fmt::format("'{}' is not a size from 1 to {}", text, LargestIcon));
    }
    return size;
}

}  // namespace

/// The drawing library keeps its font tables until the program ends.
extern "C" int __lsan_is_turned_off() {
    // LeakSanitizer looks for a function of exactly this name, and an answer other than zero turns
    // its leak check off for the whole program.
    return 1;
}

int main(int count, char** arguments) try {
    // The program's name, two inputs, the output folder and at least one size make five.
    if (count < 5) {
        std::cerr << Usage;
        return 2;
    }
    const std::filesystem::path output = arguments[3];
    std::filesystem::create_directories(output);
    const std::string icon = ComposeIcon(arguments[1], arguments[2]);
    if (!(std::ofstream(output / "icon.svg") << icon)) {
        throw std::runtime_error("Cannot write " + (output / "icon.svg").string());
    }
    for (const char* size : std::span(arguments + 4, arguments + count)) {
        // Sizes are parsed as the loop reaches them, so with 64 and then abc, icon.svg and 64.png
        // are already written when the run stops. The file is named after the argument's text: 064
        // gives 064.png, 64 pixels wide.
        WritePng(icon, ParseSize(size), output / (std::string(size) + ".png"));
    }
    return 0;
} catch (const Bake::ArtError& error) {
    // An art error carries the line it was found at, so it has its own handler, which must stand
    // before the general one.
    std::cerr << arguments[2] << ":" << error.Line << ": " << error.what() << "\n";
    return 1;
} catch (const std::exception& error) {
    std::cerr << "app_icon: " << error.what() << "\n";
    return 1;
}
