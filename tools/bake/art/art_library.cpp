/*
 * Parses SVG files and cuts them into drawings that need nothing else from the library. Adding a
 * file only parses it and indexes its elements by id; references between files are followed when
 * drawings are asked for, so files may be added in any order, but a file must be in before a
 * drawing that refers to it is composed. Settings are read from the root first and then from each
 * sprite's group on top of them, and a fresh composer copies each sprite with its styles and
 * targets. Faults are thrown with a line of the file whose drawings are being made.
 */
#include "tools/bake/art/art_library.h"

#include <algorithm>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <pugixml.hpp>

namespace Bake {

// Text stays as it was beside the parsed document, because pugixml's offsets count into the
// source. Elements holds handles into Document and is of no use without it.
struct ArtLibrary::File {
    std::string Key;
    std::string Text;
    pugi::xml_document Document;
    std::map<std::string, pugi::xml_node> Elements;

    int GetLineAt(ptrdiff_t offset) const {
        const auto end = Text.begin() + std::clamp<ptrdiff_t>(offset, 0, std::ssize(Text));
        return 1 + static_cast<int>(std::count(Text.begin(), end, '\n'));
    }

    int GetLine(pugi::xml_node node) const { return GetLineAt(node.offset_debug()); }

    /// Empty when the attribute is missing; otherwise it must hold one of the allowed counts of numbers.
    std::vector<float> ReadNumbers(pugi::xml_node node, const char* name, const std::set<size_t>& counts) const {
        // A missing attribute reads as empty text. Commas count as spaces, so "0,0 64,64" is four
        // numbers.
        std::string text = node.attribute(name).value();
        std::ranges::replace(text, ',', ' ');
        std::istringstream stream(text);
        std::vector<float> numbers;
        for (float number = 0; stream >> number;) {
            numbers.push_back(number);
        }
        // Reading stops at the first thing that is no number, so "12px" leaves the stream short of
        // its end and is refused. An attribute that is there but empty is refused as well, for its
        // count of 0.
        if (node.attribute(name) && (!stream.eof() || !counts.contains(numbers.size()))) {
            throw ArtError(GetLine(node), fmt::format("{} takes {} numbers", name, fmt::join(counts, " or ")));
        }
        return numbers;
    }

    /// The settings of the root element or of a sprite's group.
    void ReadSettings(pugi::xml_node node, Drawing& drawing) const {
        // For a sprite's group, the drawing comes in with the root's settings, and what the group
        // leaves out keeps them. The frame is the exception: it is reset, as the sheet's viewBox
        // says nothing about one sprite on it.
        const char* frameName = node == Document.document_element() ? "viewBox" : "data-frame";
        const std::vector<float> box = ReadNumbers(node, frameName, {4});
        const std::vector<float> pivot = ReadNumbers(node, "data-pivot", {2});
        const std::vector<float> slice = ReadNumbers(node, "data-slice", {1, 2, 4});
        const std::vector<float> scale = ReadNumbers(node, "data-scale", {1});
        const std::vector<float> drawn = ReadNumbers(node, "data-drawn", {1});
        drawing.Line = GetLine(node);
        drawing.Frame.reset();
        if (!box.empty()) {
            // The attribute gives a corner and a size, the frame two corners: "10 20 30 40"
            // becomes 10, 20 to 40, 60.
            drawing.Frame = {{box[0], box[1]}, {box[0] + box[2], box[1] + box[3]}};
        }
        if (!pivot.empty()) {
            drawing.Pivot = {pivot[0], pivot[1]};
        }
        if (const size_t count = slice.size(); count > 0) {
            // Fewer than four numbers repeat: "8" fills all four fields, and "8 4" gives 8, 4, 8,
            // 4.
            drawing.Border = {slice[0], slice[1 % count], slice[2 % count], slice[3 % count]};
        }
        drawing.Scale = scale.empty() ? drawing.Scale : scale[0];
        if (!drawn.empty()) {
            if (drawn[0] <= 0) {
                throw ArtError(GetLine(node), "data-drawn takes a length above 0");
            }
            drawing.DrawnAt = drawn[0];
        }
        drawing.Atlas = node.attribute("data-atlas").as_string(drawing.Atlas.c_str());
        // The attribute counts by being there, whatever its value, and a group cannot switch off
        // what the root has set.
        drawing.IsDrawnEveryFrame = drawing.IsDrawnEveryFrame || node.attribute("data-every-frame");
    }
};

/// Copies an element with what it refers to and no more, so that a change elsewhere does not draw it again.
class ArtLibrary::Composer {
public:
    // One composer makes one drawing, as its output, names and copied styles add up. Both
    // references must outlive it.
    Composer(const ArtLibrary& library, const File& file) : _library(library), _file(file) {}

    std::string Compose(pugi::xml_node element) {
        // The definitions come first in the output, and the palette's styles before the file's
        // own, so that between equally specific CSS rules the file's win.
        _definitions = _output.append_child("defs");
        CopyStyles(_library.Find(std::string(PaletteKey)));
        CopyStyles(&_file);
        pugi::xml_node copy = CopyInto(_output, element, _file);
        if (element != _file.Document.document_element()) {
            DropSheetPlace(copy);
        }
        // This prints a bare fragment of sibling elements, which the rasterizer wraps in an
        // `<svg>` element of its own.
        std::ostringstream markup;
        _output.print(markup, "", pugi::format_raw);
        return markup.str();
    }

private:
    /// A sprite's group may be moved aside in its file; that is no part of the sprite.
    static void DropSheetPlace(pugi::xml_node group) {
        // Only a translation at the very start goes: "translate(40 0) rotate(30)" becomes
        // "translate(0) rotate(30)". What follows it belongs to the sprite.
        const std::string transform = group.attribute("transform").value();
        if (transform.starts_with("translate(")) {
            group.attribute("transform") = ("translate(0)" + transform.substr(transform.find(')') + 1)).c_str();
        }
    }

    /// The root becomes a group; a sprite's group is wrapped in one, to inherit what the root sets.
    pugi::xml_node CopyInto(pugi::xml_node parent, pugi::xml_node element, const File& file) {
        const pugi::xml_node root = file.Document.document_element();
        if (element.attribute("data-sprite")) {
            parent = parent.append_child("g");
            for (const pugi::xml_attribute attribute : root.attributes()) {
                parent.append_copy(attribute);
            }
            // This must come before the group is copied in: while the wrapper has no children,
            // only its attributes are relinked. Later, the walk would pair the group with the
            // root's first child.
            Relink(parent, root, file);
        }
        pugi::xml_node copy = parent.append_copy(element);
        if (element == root) {
            // A nested `<svg>` would set up a viewport of its own, while a group leaves the
            // coordinates alone.
            copy.set_name("g");
        }
        Relink(copy, element, file);
        return copy;
    }

    void CopyStyles(const File* file) {
        // The file is marked before its rules are relinked, because a url() in them can lead back
        // here through Include; the second visit then ends at once.
        if (file && _styled.insert(file).second) {
            for (const pugi::xpath_node& style : file->Document.select_nodes("//style")) {
                const std::string rules = RelinkUrls(style.node().text().get(), style.node(), *file);
                _definitions.append_child("style").text() = rules.c_str();
            }
        }
    }

    /// Points the references in a copy at copies of their targets. Only those carry an id.
    void Relink(pugi::xml_node copy, pugi::xml_node original, const File& file) {
        // Walks the copy and the original side by side. Lines for faults and the targets come from
        // the original, as only the library's nodes are indexed and have a place in a source text.
        copy.remove_attribute("id");
        for (pugi::xml_attribute attribute : copy.attributes()) {
            // This covers both "href" and "xlink:href".
            const bool isLink = std::string_view(attribute.name()).ends_with("href");
            const std::string value = attribute.value();
            attribute = (isLink ? Include(value, original, file) : RelinkUrls(value, original, file)).c_str();
        }
        // Styles are gathered by CopyStyles, and a definition that is used is fetched by its
        // reference, so neither is needed here. Each pass removes one element.
        while (copy.remove_child("style") || copy.remove_child("defs")) {
        }
        const auto isKept = [](std::string_view name) { return name != "style" && name != "defs"; };
        pugi::xml_node childCopy = copy.first_child();
        for (pugi::xml_node child = original.first_child(); child && childCopy; child = child.next_sibling()) {
            // The copy has lost these children, so it must not advance for them, or the two walks
            // would fall out of step.
            if (isKept(child.name())) {
                Relink(childCopy, child, file);
                childCopy = childCopy.next_sibling();
            }
        }
    }

    std::string RelinkUrls(std::string text, pugi::xml_node user, const File& file) {
        constexpr std::string_view Opening = "url(";
        // One text can hold several references, such as a style with a fill and a filter. The
        // search goes on from the replaced one, whose new name holds no further opening.
        for (size_t at = text.find(Opening); at != text.npos; at = text.find(Opening, at)) {
            at += Opening.size();
            const size_t length = text.find(')', at) - at;
            const std::string reference = text.substr(at, length);
            RequirePaint(reference, user, file);
            text.replace(at, length, Include(reference, user, file));
        }
        return text;
    }

    /// A url() paints, filters, clips or masks; a drawing of the same name, such as a sprite named like a palette
    /// gradient, would hide what was meant and draw nothing in its place.
    void RequirePaint(const std::string& reference, pugi::xml_node user, const File& file) const {
        static const std::set<std::string_view> Paints = {"linearGradient", "radialGradient", "pattern", "filter",
                                                          "clipPath",       "mask",           "marker"};
        const size_t mark = std::min(reference.find('#'), reference.size());
        // Only a reference of the form "#id" is looked up, and only in its own file. An id that is
        // not there passes, and Include tries the palette.
        const auto found = mark == 0 ? file.Elements.find(reference.substr(1)) : file.Elements.end();
        if (found != file.Elements.end() && !Paints.contains(found->second.name())) {
            const int line = &file == &_file ? file.GetLine(user) : 1;
            throw ArtError(line,
                           fmt::format("\"url({})\" in {} names a <{}>, not a gradient, pattern, filter, clip or mask",
                                       reference, file.Key, found->second.name()));
        }
    }

    /// Takes "#id", "file#id" or "file", and answers the reference to the target's copy.
    std::string Include(const std::string& reference, pugi::xml_node user, const File& file) {
        // "#leaf" gives the id "leaf" in the same file, "trees/oak#leaf" the same id in trees/oak,
        // and "trees/oak" an empty id, under which Elements keeps the root.
        const size_t mark = std::min(reference.find('#'), reference.size());
        const std::string id = reference.substr(std::min(mark + 1, reference.size()));
        const File* home = mark > 0 ? _library.Find(reference.substr(0, mark)) : &file;
        // A file's own id wins over the palette's.
        if (mark == 0 && !file.Elements.contains(id)) {
            home = _library.Find(std::string(PaletteKey));
        }
        if (!home || !home->Elements.contains(id)) {
            const int line = &file == &_file ? file.GetLine(user) : 1;
            throw ArtError(line, fmt::format("\"{}\" in {} refers to nothing", reference, file.Key));
        }
        const pugi::xml_node target = home->Elements.at(id);
        // The name is entered before the target is copied, so a target that refers back to itself
        // finds its name instead of being copied forever. Numbers start from n0 in each drawing,
        // so its markup does not depend on what was composed before it.
        const auto [entry, isNew] = _names.try_emplace(target, fmt::format("n{}", _names.size()));
        if (isNew) {
            CopyStyles(home);
            pugi::xml_node copy = CopyInto(_definitions, target, *home);
            // The copy is the group inside its wrapper. The id goes to the wrapper, so that
            // whoever uses the sprite also gets what it inherits from its root.
            if (target.attribute("data-sprite")) {
                DropSheetPlace(copy);
                copy = copy.parent();
            }
            copy.append_attribute("id") = entry->second.c_str();
        }
        return "#" + entry->second;
    }

    const ArtLibrary& _library;
    const File& _file;
    pugi::xml_document _output;
    pugi::xml_node _definitions;
    // Keyed by the original element, so that "#sun" in its own file and "sky#sun" from another
    // share one copy.
    std::map<pugi::xml_node, std::string> _names;
    std::set<const File*> _styled;
};

// Defined here because deleting a File takes its full definition, which the header does not have.
ArtLibrary::ArtLibrary() = default;
ArtLibrary::~ArtLibrary() = default;

void ArtLibrary::Add(const std::string& key, std::string text) {
    auto file = std::make_unique<File>(key, std::move(text));
    if (const pugi::xml_parse_result result = file->Document.load_string(file->Text.c_str()); !result) {
        throw ArtError(file->GetLineAt(result.offset), result.description());
    }
    // The empty id stands for the root, for references that name only a file. An element with an
    // empty id clashes with it and is refused.
    file->Elements[""] = file->Document.document_element();
    for (const pugi::xpath_node& found : file->Document.select_nodes("//*[@id]")) {
        const std::string id = found.node().attribute("id").value();
        if (!file->Elements.emplace(id, found.node()).second) {
            throw ArtError(file->GetLine(found.node()), fmt::format("the id \"{}\" is used twice", id));
        }
    }
    // Entered last, so that a file with a fault leaves the library as it was. A second file with
    // the same key replaces the first.
    _files[key] = std::move(file);
}

std::vector<Drawing> ArtLibrary::GetDrawings(const std::string& key) const {
    // Sharp on a screen of 1920 x 1080.
    constexpr float DefaultScale = 1.5f;
    const File* file = Find(key);
    // A file that failed to parse is unknown here and yields no drawings. The palette is only
    // there to be referred to.
    if (!file || key == PaletteKey) {
        return {};
    }
    const pugi::xml_node root = file->Document.document_element();
    // The atlas defaults to the first part of the key: "windows/shop" goes to "windows", and a key
    // without a slash is its own atlas.
    Drawing whole{.Key = key, .Scale = DefaultScale, .Atlas = key.substr(0, key.find('/'))};
    file->ReadSettings(root, whole);

    std::vector<Drawing> drawings;
    for (const pugi::xpath_node& found : root.select_nodes(".//*[@data-sprite]")) {
        const pugi::xml_node group = found.node();
        if (!group.attribute("id")) {
            throw ArtError(file->GetLine(group), "a sprite's group needs an id");
        }
        // Each sprite starts from the root's settings, not from those of the sprite before it. The
        // id "leaf" in "trees/oak" makes the key "trees/oak/leaf".
        Drawing& drawing = drawings.emplace_back(whole);
        drawing.Key += std::string("/") + group.attribute("id").value();
        file->ReadSettings(group, drawing);
        drawing.Markup = Composer(*this, *file).Compose(group);
    }
    // Only a file without marked groups is drawn whole, under its own key.
    if (drawings.empty()) {
        whole.Markup = Composer(*this, *file).Compose(root);
        drawings.push_back(std::move(whole));
    }
    return drawings;
}

const ArtLibrary::File* ArtLibrary::Find(const std::string& key) const {
    const auto found = _files.find(key);
    return found != _files.end() ? found->second.get() : nullptr;
}

}  // namespace Bake
