/*
 * Builds a figure from a YAML tree and fails at the node that is wrong. The order of reading
 * matters: parts are named first, so that parents, skins and clips can refer to them by index. The
 * joint order follows once the parents are known, then the skins and clips, and last the state
 * table, which is read against the figure so far. `ReadTimes` places the keys of numbers, pictures
 * and events alike.
 */
#include "engine/animation/format/figure_reader.h"

#include "engine/animation/format/scalar_words.h"
#include "engine/animation/format/state_table_reader.h"
#include "engine/data/enum.h"

namespace Engine {

namespace {

/// An event at the very start still has to lie ahead of a clip that has not begun.
constexpr float EarliestEventTime = 1e-4f;

// The empty list is static because a reference to it is handed out.
const std::vector<YamlNode>& MembersOf(const YamlNode& node, std::string_view key) {
    static const std::vector<YamlNode> none;
    return node.Find(key) ? node[key].AsMap() : none;
}

float NumberOr(const YamlNode& node, std::string_view key, float fallback) {
    return node.Find(key) ? static_cast<float>(node[key].AsNumber()) : fallback;
}

/// Written as `[x, y]`, or as one number for both.
Vector2 PairOr(const YamlNode& node, std::string_view key, Vector2 fallback) {
    const YamlNode* pair = node.Find(key);
    if (!pair) {
        return fallback;
    }
    if (pair->IsList() && pair->Children.size() != 2) {
        pair->Fail("expected [x, y]");
    }
    return {static_cast<float>((pair->IsList() ? pair->Children[0] : *pair).AsNumber()),
            static_cast<float>((pair->IsList() ? pair->Children[1] : *pair).AsNumber())};
}

// Points into the tree, which must outlive it.
struct TimedNode {
    float At = 0;
    const YamlNode* Value = nullptr;
};

/// One value holds throughout, a list is spread over `steps` equal steps, and a map gives each value its time.
std::vector<TimedNode> ReadTimes(const YamlNode& node, size_t steps) {
    if (!node.IsList() && !node.IsMap()) {
        return {{0, &node}};
    }
    std::vector<TimedNode> timed;
    for (const YamlNode& child : node.Children) {
        // Three children over 2 steps lie at 0, 0.5 and 1; over 3 steps they lie at 0, 0.333 and
        // 0.667. The floor of 1 lets a list with a single child divide by something other than
        // zero.
        const float even = static_cast<float>(timed.size()) / static_cast<float>(std::max<size_t>(steps, 1));
        const float at = node.IsMap() ? ReadNumberWord(child, child.Key) : even;
        // The clip finds its keys by binary search, which needs them in order. Equal times are
        // refused too, so no two keys have a span of zero between them.
        if (at < 0 || at > 1 || (!timed.empty() && at <= timed.back().At)) {
            child.Fail("times are rising fractions of the clip, from 0 to 1");
        }
        timed.push_back({at, &child});
    }
    // `Channel::Sample` reads a key without asking whether there is one, so an empty list or map
    // stops here.
    if (timed.empty()) {
        node.Fail("expected at least one key");
    }
    return timed;
}

Channel::Key ReadChannelKey(const TimedNode& timed) {
    const std::vector<std::string> words = SplitIntoWords(*timed.Value);
    // The second word is read only when there are exactly two. An unknown ease gives nothing and
    // fails below with the wrong counts.
    const std::optional<Ease> ease = words.size() == 2 ? ParseEnum<Ease>(words[1]) : Ease::InOutSine;
    if (words.empty() || words.size() > 2 || !ease) {
        timed.Value->Fail("a key is a number, or a number and an ease such as OutQuad");
    }
    return {timed.At, ReadNumberWord(*timed.Value, words[0]), *ease};
}

std::vector<ClipEvent> ReadClipEvents(const YamlNode& node, float duration) {
    std::vector<ClipEvent> events;
    for (const TimedNode& event : ReadTimes(node, node.Children.size())) {
        // Fractions become seconds here: 0.25 of a clip of 2 seconds is 0.5.
        events.push_back({std::max(event.At * duration, EarliestEventTime), event.Value->AsText()});
    }
    return events;
}

// Good for one reading: `Read` takes an rvalue and moves the figure out. The tree and the visitor
// are held by reference and must outlive it.
class FigureReader {
public:
    FigureReader(const YamlNode& root, const PictureVisitor& onPicture) : _root(root), _onPicture(onPicture) {}

    Figure Read() && {
        _root.AllowOnly({"art", "mix", "parts", "order", "skins", "clips", "parameters", "states"});
        NameParts();
        for (const YamlNode& part : _root["parts"].AsMap()) {
            ReadPart(part);
        }
        // A second pass, since a part may be written above its parent, and parents are known only
        // when all parts have been read.
        for (const YamlNode& part : _root["parts"].AsMap()) {
            AddToJointOrder(RequirePart(part, part.Key), 0);
        }
        for (const YamlNode& skin : MembersOf(_root, "skins")) {
            ReadSkin(skin);
        }
        for (const YamlNode& clip : MembersOf(_root, "clips")) {
            _figure.Clips.push_back(std::make_shared<Clip>(ReadClip(clip)));
        }
        _figure.Table = ReadStateTable(_root, _figure);
        return std::move(_figure);
    }

private:
    /// Parts that `order` lists come first, so they lie behind the others.
    void NameParts() {
        // Skips a name that already has its index, so the pass over all parts adds only those that
        // `order` left out. Parts a, b and c with the order [c] become c, a, b.
        const auto add = [&](const YamlNode& part) {
            if (!IndexOfNamed(_figure.Parts, part.Key)) {
                _figure.Parts.emplace_back().Name = part.Key;
            }
        };
        if (const YamlNode* order = _root.Find("order")) {
            for (const YamlNode& name : order->AsList()) {
                add(_root["parts"][name.AsText()]);
            }
        }
        std::ranges::for_each(_root["parts"].AsMap(), add);
    }

    size_t RequirePart(const YamlNode& node, const std::string& name) const {
        const std::optional<size_t> index = IndexOfNamed(_figure.Parts, name);
        if (!index) {
            node.Fail("no part '" + name + "'");
        }
        return *index;
    }

    Asset<Sprite> ReadPicture(const YamlNode& node) const {
        std::string key = node.AsText();
        if (key == "none") {
            return {};
        }
        // With the art folder "props", the name "lid" becomes "props/lid", while "/ui/lid" leaves
        // the folder out and becomes "ui/lid".
        if (key.starts_with('/')) {
            key.erase(0, 1);
        } else if (const YamlNode* folder = _root.Find("art")) {
            key = folder->AsText() + "/" + key;
        }
        // The visitor is optional; it gets the finished key, and is not called for "none".
        if (_onPicture) {
            _onPicture(key, node.Place);
        }
        return Asset<Sprite>(key);
    }

    void ReadPart(const YamlNode& node) {
        node.AllowOnly({"in", "at", "turn", "scale", "alpha", "sprite"});
        Figure::Part& part = _figure.Parts[RequirePart(node, node.Key)];
        part.Position = PairOr(node, "at", part.Position);
        part.Turn = NumberOr(node, "turn", part.Turn);
        part.Scale = PairOr(node, "scale", part.Scale);
        part.Alpha = NumberOr(node, "alpha", part.Alpha);
        if (const YamlNode* parent = node.Find("in")) {
            part.Parent = RequirePart(*parent, parent->AsText());
        }
        if (const YamlNode* sprite = node.Find("sprite")) {
            part.Picture = ReadPicture(*sprite);
        }
    }

    void AddToJointOrder(size_t index, size_t depth) {
        const Figure::Part& part = _figure.Parts[index];
        // A chain without a loop is shorter than the number of parts. Two parts inside each other
        // reach depth 3, which is above 2, and fail; without this the recursion would not end, as
        // a part is listed only after its parent.
        if (depth > _figure.Parts.size()) {
            _root["parts"][part.Name].Fail("part '" + part.Name + "' is inside itself");
        }
        // Already listed, as the parent of a part before it.
        if (std::ranges::count(_figure.JointOrder, index) > 0) {
            return;
        }
        if (part.Parent) {
            AddToJointOrder(*part.Parent, depth + 1);
        }
        _figure.JointOrder.push_back(index);
    }

    void ReadSkin(const YamlNode& node) {
        Figure::Skin& skin = _figure.Skins.emplace_back();
        skin.Name = node.Key;
        for (const YamlNode& picture : node.AsMap()) {
            // "none" is stored as an empty picture, which `Dress` still lays over the part's own,
            // so a skin can also take a picture away.
            skin.Pictures.emplace_back(RequirePart(picture, picture.Key), ReadPicture(picture));
        }
    }

    /// A copy of the clip that `node` is like, or an empty one.
    Clip StartClip(const YamlNode& node) const {
        const YamlNode* like = node.Find("like");
        if (!like) {
            Clip clip;
            clip.Duration = 1;
            clip.Mix = NumberOr(_root, "mix", 0);
            return clip;
        }
        // Only the clips read so far are in the figure, so a model must stand above its copy, and
        // copies cannot form a circle.
        const std::shared_ptr<const Clip> model = _figure.FindClip(like->AsText());
        if (!model) {
            like->Fail("no clip '" + like->AsText() + "' above this one");
        }
        return *model;
    }

    Clip ReadClip(const YamlNode& node) const {
        Clip clip = StartClip(node);
        const float duration = NumberOr(node, "length", clip.Duration);
        if (duration <= 0) {
            node.Fail("a clip's length must be above 0");
        }
        // Copied events are in seconds, while keys are fractions and stretch by themselves. An
        // event at 0.5 in a model of 2 seconds moves to 0.75 in a copy of 3. This has to come
        // before `Duration` is overwritten.
        for (ClipEvent& event : clip.Events) {
            event.Time *= duration / clip.Duration;
        }
        clip.Name = node.Key;
        clip.Duration = duration;
        clip.Mix = NumberOr(node, "mix", clip.Mix);
        // Members other than these four words are taken as parts, so a part with one of those
        // names cannot be moved by a clip. `events` replaces all the events of the model.
        for (const YamlNode& member : node.AsMap()) {
            if (member.Key == "events") {
                clip.Events = ReadClipEvents(member, duration);
            } else if (member.Key != "like" && member.Key != "length" && member.Key != "mix") {
                ReadMotion(member, clip);
            }
        }
        return clip;
    }

    /// What one part does in a clip, in place of what it did in the clip's model.
    void ReadMotion(const YamlNode& node, Clip& clip) const {
        // "scale" stands twice to fill both axes. "width" and "height" come after it because
        // `Clip::Apply` writes channels in order: with "scale" and "width" both given, the width
        // decides `ScaleX`.
        static constexpr std::pair<std::string_view, float PartPose::*> Targets[] = {
            {"x", &PartPose::X},           {"y", &PartPose::Y},          {"turn", &PartPose::Turn},
            {"scale", &PartPose::ScaleX},  {"scale", &PartPose::ScaleY}, {"width", &PartPose::ScaleX},
            {"height", &PartPose::ScaleY}, {"alpha", &PartPose::Alpha}};
        node.AllowOnly({"x", "y", "turn", "scale", "width", "height", "alpha", "sprite", "lag"});
        const size_t part = RequirePart(node, node.Key);
        // Drops all that the model did with this part, not just the members named here: a copy
        // that gives an arm only "turn" loses the model's "x" for that arm.
        std::erase_if(clip.Channels, [&](const Channel& channel) { return channel.Part == part; });
        std::erase_if(clip.Pictures, [&](const PictureChannel& channel) { return channel.Part == part; });
        for (const auto& [name, target] : Targets) {
            if (const YamlNode* keys = node.Find(name)) {
                // The lag is shared by the number channels of the part; its pictures change
                // without it.
                Channel& channel = clip.Channels.emplace_back(part, target, NumberOr(node, "lag", 0));
                // One step fewer than there are keys, so that the last number lies at the very end
                // of the clip. With no children the unsigned count wraps, but `ReadTimes` then
                // makes no use of it.
                for (const TimedNode& key : ReadTimes(*keys, keys->Children.size() - 1)) {
                    channel.Keys.push_back(ReadChannelKey(key));
                }
            }
        }
        if (const YamlNode* keys = node.Find("sprite")) {
            PictureChannel& channel = clip.Pictures.emplace_back(part);
            // As many steps as pictures, so that the last is shown as long as the others: four
            // pictures change at 0, 0.25, 0.5 and 0.75.
            for (const TimedNode& key : ReadTimes(*keys, keys->Children.size())) {
                channel.Keys.push_back({key.At, ReadPicture(*key.Value)});
            }
        }
    }

    const YamlNode& _root;
    const PictureVisitor& _onPicture;
    Figure _figure;
};

}  // namespace

Figure ReadFigure(const YamlNode& root, const PictureVisitor& onPicture) {
    return FigureReader(root, onPicture).Read();
}

}  // namespace Engine
