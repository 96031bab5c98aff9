/*
 * Parses a .NET binary serialization stream into a table of objects that refer to each other by
 * id. The parser reads strictly forward: each record type has a method that takes its fields in
 * stream order, and nested records recurse through Append and ReadRecord. Objects go into the
 * document and only their ids are passed up, so references are resolved later by Follow. Limits on
 * depth and on the number of values bound what a stream can make the parser do, and a broken
 * stream ends in SaveDecodeError.
 */
#include "save/legacy/nrbf_reader.h"

#include <cstring>

#include "engine/data/numbers.h"

namespace Game {

namespace {

// The position of each name is the byte that stands for it in the stream, from 0 for Header to 17
// for ArraySingleString, so the order must not change.
enum class NrbfRecord : std::uint8_t {
    Header,
    ClassWithId,
    SystemClassWithMembers,
    ClassWithMembers,
    SystemClassWithMembersAndTypes,
    ClassWithMembersAndTypes,
    ObjectString,
    BinaryArray,
    MemberPrimitiveTyped,
    MemberReference,
    ObjectNull,
    MessageEnd,
    BinaryLibrary,
    ObjectNullMultiple256,
    ObjectNullMultiple,
    ArraySinglePrimitive,
    ArraySingleObject,
    ArraySingleString,
};

// These are byte values of the stream as well, counted from 0.
enum class NrbfType : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray
};

enum class NrbfPrimitive : std::uint8_t {
    None,
    Boolean,
    Byte,
    Char,
    // The format leaves 4 unused, hence the explicit number; the names after it count on from 5.
    Decimal = 5,
    Double,
    Int16,
    Int32,
    Int64,
    SByte,
    Single,
    TimeSpan,
    DateTime,
    UInt16,
    UInt32,
    UInt64,
};

[[noreturn]] void FailNrbf(std::string_view reason) {
    throw SaveDecodeError("The binary save " + std::string(reason));
}

class NrbfParser {
public:
    explicit NrbfParser(std::string_view bytes) : _bytes(bytes) {}

    // Callable only on a temporary, because it moves the document out and leaves the parser used
    // up.
    NrbfDocument Parse() && {
        if (Take<NrbfRecord>() != NrbfRecord::Header) {
            FailNrbf("has no header");
        }
        _document.Root.ObjectId = Take<std::int32_t>();
        // Only the id of the root is needed; the three other integers of the header are passed
        // over.
        TakeBytes(3 * sizeof(std::int32_t));
        for (NrbfRecord record = TakeRecordType(); record != NrbfRecord::MessageEnd; record = TakeRecordType()) {
            // The returned value is dropped, as Keep has already put the object into the document.
            // A stream without MessageEnd runs out of bytes and fails in TakeBytes.
            ReadRecord(record, 0);
        }
        return std::move(_document);
    }

private:
    /// How the members of a class are written: a primitive in line, anything else (`None`) as a record.
    struct Layout {
        std::shared_ptr<const std::string> ClassName;
        std::shared_ptr<const std::vector<std::string>> MemberNames;
        std::vector<NrbfPrimitive> Primitives;
    };

    struct TypeDetail {
        NrbfPrimitive Primitive = NrbfPrimitive::None;
        std::string ClassName;
    };

    std::string_view TakeBytes(size_t count) {
        // The check must come first: substr would quietly shorten the piece, and remove_prefix
        // beyond the end is undefined.
        if (count > _bytes.size()) {
            FailNrbf("is cut short");
        }
        const std::string_view taken = _bytes.substr(0, count);
        _bytes.remove_prefix(count);
        return taken;
    }

    template <class T>
    T Take() {
        T value{};
        // Copying avoids unaligned reads. The bytes keep their order, so numbers come out right on
        // little-endian machines, which is how the format stores them.
        std::memcpy(&value, TakeBytes(sizeof(T)).data(), sizeof(T));
        return value;
    }

    size_t TakeCount() {
        const auto count = Take<std::uint32_t>();
        // Paid before anything is read, so a huge announced count fails before a loop starts on
        // it.
        Spend(count);
        return count;
    }

    /// A run of nulls takes five bytes whatever its length, so the bytes left do not bound the values alone.
    void Spend(size_t values) {
        if (values > _valuesLeft) {
            FailNrbf("is too large");
        }
        _valuesLeft -= values;
    }

    std::string TakeText() {
        size_t length = 0;
        // The length comes in groups of 7 bits, lowest first, and a set high bit means that
        // another byte follows. The bytes AC 02 give 44 + (2 << 7) = 300. Five bytes are the most
        // that a length may take.
        for (int shift = 0; shift <= 28; shift += 7) {
            const auto byte = Take<std::uint8_t>();
            length |= size_t{byte & 0x7Fu} << shift;
            if (byte < 0x80) {
                return std::string(TakeBytes(length));
            }
        }
        FailNrbf("has a text without a length");
    }

    std::string TakeCharacter() {
        const auto lead = Take<std::uint8_t>();
        // In UTF-8 the leading one bits of the first byte give the length of the character. E2 has
        // three, so two bytes follow; a plain letter has none, and the maximum turns -1 into 0.
        const int following = std::max(std::countl_one(lead) - 1, 0);
        return static_cast<char>(lead) + std::string(TakeBytes(following));
    }

    /// Passes over library names, which may stand before any record.
    NrbfRecord TakeRecordType() {
        NrbfRecord record = Take<NrbfRecord>();
        for (; record == NrbfRecord::BinaryLibrary; record = Take<NrbfRecord>()) {
            Take<std::int32_t>();
            TakeText();
        }
        return record;
    }

    NrbfValue ReadPrimitive(NrbfPrimitive type) {
        using enum NrbfPrimitive;
        using Kind = SaveValueKind;
        switch (type) {
            case Boolean:
                return {Kind::Bool, Take<std::uint8_t>() != 0};
            case Byte:
                return {Kind::Byte, Take<std::uint8_t>()};
            case SByte:
                // SaveValueKind has no narrower or unsigned integers, so small ones widen to
                // Int32, and UInt32 goes to Int64, where its whole range fits.
                return {Kind::Int32, Take<std::int8_t>()};
            case Int16:
                return {Kind::Int32, Take<std::int16_t>()};
            case UInt16:
                return {Kind::Int32, Take<std::uint16_t>()};
            case Int32:
                return {Kind::Int32, Take<std::int32_t>()};
            case UInt32:
                return {Kind::Int64, Take<std::uint32_t>()};
            case Int64:
            case UInt64:
            case TimeSpan:
            case DateTime:
                // Time spans and dates are 64-bit numbers in the stream and stay so here.
                return {Kind::Int64, Take<std::int64_t>()};
            case Single:
                return {Kind::Float, Take<float>()};
            case Double:
                return {Kind::Double, Take<double>()};
            case Decimal:
                return ReadDecimal();
            case Char:
                return {Kind::Text, TakeCharacter()};
            default:
                FailNrbf("has an unknown primitive");
        }
    }

    /// Kept in its own invariant text, which holds every digit and the trailing zeros that a double would lose.
    NrbfValue ReadDecimal() {
        std::string text = TakeText();
        // The parsed number is only a test and is dropped, so "1.50" stays "1.50".
        if (!ParseDouble(text)) {
            FailNrbf("has a decimal that is not a number");
        }
        return {SaveValueKind::Text, std::move(text)};
    }

    TypeDetail ReadTypeDetail(NrbfType type) {
        TypeDetail detail;
        if (type == NrbfType::Primitive) {
            detail.Primitive = Take<NrbfPrimitive>();
        } else if (type == NrbfType::PrimitiveArray) {
            // Not needed, because the record of the array states its item type itself, but it must
            // be taken to keep the reading position right.
            Take<NrbfPrimitive>();
        } else if (type == NrbfType::SystemClass || type == NrbfType::Class) {
            detail.ClassName = TakeText();
        }
        if (type == NrbfType::Class) {
            Take<std::int32_t>();
        }
        return detail;
    }

    NrbfValue ReadRecord(NrbfRecord record, int depth) {
        using enum NrbfRecord;
        if (depth > NrbfDocument::MaxDepth) {
            FailNrbf("is nested too deeply");
        }
        switch (record) {
            case ObjectNull:
                // A value without an id and without content stands for null.
                return {};
            case MemberReference:
                // The target may come later in the stream, so its existence is not checked here.
                return {.ObjectId = Take<std::int32_t>()};
            case MemberPrimitiveTyped:
                return ReadPrimitive(Take<NrbfPrimitive>());
            case ObjectString:
                return ReadTextObject();
            case ClassWithId:
                return ReadInstanceOfKnownClass(depth);
            case SystemClassWithMembers:
            case ClassWithMembers:
            case SystemClassWithMembersAndTypes:
            case ClassWithMembersAndTypes:
                return ReadClass(record, depth);
            case BinaryArray:
                return ReadTypedArray(depth);
            case ArraySinglePrimitive:
            case ArraySingleObject:
            case ArraySingleString:
                return ReadSimpleArray(record, depth);
            // Runs of nulls also end here when they stand outside a class or an array, since only
            // Append can tell how many values they may fill.
            default:
                FailNrbf("has an unexpected record");
        }
    }

    NrbfValue ReadTextObject() {
        const auto id = Take<std::int32_t>();
        // Texts get an entry of their own because later references can point to them.
        return Keep(id, {.Form = NrbfObject::Shape::Text, .Values = {{.Plain = TakeText()}}});
    }

    NrbfValue ReadClass(NrbfRecord record, int depth) {
        using enum NrbfRecord;
        const auto id = Take<std::int32_t>();
        Layout layout{std::make_shared<std::string>(TakeText())};
        std::vector<std::string> names;
        for (size_t count = TakeCount(); names.size() < count;) {
            names.push_back(TakeText());
        }
        if (record == SystemClassWithMembersAndTypes || record == ClassWithMembersAndTypes) {
            // All type bytes stand together, with the details of the members behind them in the
            // same order. The bytes are therefore taken in one piece before the loop reads any
            // detail.
            for (const char type : TakeBytes(names.size())) {
                layout.Primitives.push_back(ReadTypeDetail(static_cast<NrbfType>(type)).Primitive);
            }
        }
        if (record == ClassWithMembers || record == ClassWithMembersAndTypes) {
            Take<std::int32_t>();
        }
        // Members of a class written without types get None, so each of them is read as a record.
        layout.Primitives.resize(names.size());
        layout.MemberNames = std::make_shared<std::vector<std::string>>(std::move(names));
        // The layout is registered before the members are read, since a member may be another
        // instance of the same class. Nested classes add layouts meanwhile; a std::map keeps the
        // reference to this one valid.
        return ReadInstance(id, _layouts.emplace(id, std::move(layout)).first->second, depth);
    }

    NrbfValue ReadInstanceOfKnownClass(int depth) {
        const auto id = Take<std::int32_t>();
        // A class is known by the id of the object that first described it.
        const auto layout = _layouts.find(Take<std::int32_t>());
        if (layout == _layouts.end()) {
            FailNrbf("has an object of an unknown class");
        }
        return ReadInstance(id, layout->second, depth);
    }

    NrbfValue ReadInstance(std::int32_t id, const Layout& layout, int depth) {
        // Later instances do not announce a count, so the members are paid for here. With 3
        // members the first instance costs 6, names included, and each further one 3.
        Spend(layout.Primitives.size());
        NrbfObject object{NrbfObject::Shape::Record, layout.ClassName, layout.MemberNames};
        // One call may add several nulls, so the number of values read so far, not a counter,
        // tells which member is next.
        while (object.Values.size() < layout.Primitives.size()) {
            Append(object.Values, layout.Primitives[object.Values.size()], layout.Primitives.size(), depth);
        }
        // Kept only after its members, so nested objects enter the table before the one that holds
        // them.
        return Keep(id, std::move(object));
    }

    NrbfValue ReadSimpleArray(NrbfRecord record, int depth) {
        const auto id = Take<std::int32_t>();
        const size_t length = TakeCount();
        const bool isPrimitive = record == NrbfRecord::ArraySinglePrimitive;
        return ReadItems(id, length, {isPrimitive ? Take<NrbfPrimitive>() : NrbfPrimitive::None}, depth);
    }

    NrbfValue ReadTypedArray(int depth) {
        constexpr std::uint8_t FirstShapeWithOffsets = 3;
        const auto id = Take<std::int32_t>();
        const auto shape = Take<std::uint8_t>();
        if (Take<std::int32_t>() != 1) {
            FailNrbf("has an array of several dimensions");
        }
        const size_t length = TakeCount();
        // Shapes from 3 on carry a lower bound for the dimension, which is taken and ignored:
        // items are always counted from 0.
        if (shape >= FirstShapeWithOffsets) {
            Take<std::int32_t>();
        }
        return ReadItems(id, length, ReadTypeDetail(Take<NrbfType>()), depth);
    }

    NrbfValue ReadItems(std::int32_t id, size_t length, const TypeDetail& item, int depth) {
        // The class name is that of the items, and is empty for primitives, texts and plain
        // objects.
        NrbfObject array{NrbfObject::Shape::Array, std::make_shared<std::string>(item.ClassName)};
        // The vector grows as items arrive instead of being sized by the announced length.
        while (array.Values.size() < length) {
            Append(array.Values, item.Primitive, length, depth);
        }
        return Keep(id, std::move(array));
    }

    /// Reads one value, or a run of nulls.
    void Append(std::vector<NrbfValue>& values, NrbfPrimitive primitive, size_t total, int depth) {
        if (primitive != NrbfPrimitive::None) {
            values.push_back(ReadPrimitive(primitive));
            return;
        }
        const NrbfRecord record = TakeRecordType();
        if (record != NrbfRecord::ObjectNullMultiple256 && record != NrbfRecord::ObjectNullMultiple) {
            values.push_back(ReadRecord(record, depth + 1));
            return;
        }
        const size_t nulls = record == NrbfRecord::ObjectNullMultiple ? Take<std::uint32_t>() : Take<std::uint8_t>();
        // Callers loop only while values are lacking, so the subtraction cannot wrap. With 4 of 10
        // values read, a run of 6 fits and one of 7 fails. An empty run adds nothing but uses up
        // bytes, so the loops still end.
        if (nulls > total - values.size()) {
            FailNrbf("has more values than it announced");
        }
        values.resize(values.size() + nulls);
    }

    NrbfValue Keep(std::int32_t id, NrbfObject object) {
        // Id 0 is refused because Follow takes it to mean no object.
        if (id == 0 || !_document.Objects.emplace(id, std::move(object)).second) {
            FailNrbf("uses an object id twice");
        }
        return {.ObjectId = id};
    }

    std::string_view _bytes;
    size_t _valuesLeft = NrbfDocument::MaxValues;
    std::map<std::int32_t, Layout> _layouts;
    NrbfDocument _document;
};

}  // namespace

const NrbfValue* NrbfObject::FindMember(std::string_view name) const {
    // Names and values run in parallel, so the index serves both. Arrays and texts have no names
    // and give no match.
    for (size_t index = 0; MemberNames && index < MemberNames->size(); ++index) {
        const std::string_view member = (*MemberNames)[index];
        // The prefix of a base class is cut off before comparing; the first match wins.
        if (member.substr(member.rfind('+') + 1) == name) {
            return &Values[index];
        }
    }
    return nullptr;
}

NrbfDocument NrbfDocument::Read(std::string_view bytes) {
    // Names and texts are copied out of the bytes, so the document does not depend on them
    // afterwards.
    return NrbfParser(bytes).Parse();
}

const NrbfObject* NrbfDocument::Follow(const NrbfValue& value) const {
    // Nulls and primitives in line have no object, which callers take as the sign to use the plain
    // value.
    if (value.ObjectId == 0) {
        return nullptr;
    }
    const auto found = Objects.find(value.ObjectId);
    if (found == Objects.end()) {
        // A dangling reference shows up only when it is followed, so one in an unused part of the
        // save does no harm.
        FailNrbf("refers to an object that it lacks");
    }
    return &found->second;
}

}  // namespace Game
