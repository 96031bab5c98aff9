#pragma once

#include <cstdint>
#include <map>

#include "save/codecs/codec_group.h"

namespace Game {

/// A value in a binary stream: a primitive, a text, null, or a reference to an object.
struct NrbfValue {
    SaveValueKind Kind = SaveValueKind::Text;
    Json Plain;
    /// Not 0 for a reference.
    std::int32_t ObjectId = 0;
};

/// A record, an array or a text of a binary stream.
struct NrbfObject {
    enum class Shape { Record, Array, Text };

    Shape Form = Shape::Record;
    /// The full name of a record's class, or of the class of an array's items.
    std::shared_ptr<const std::string> ClassName = std::make_shared<std::string>();
    std::shared_ptr<const std::vector<std::string>> MemberNames;
    std::vector<NrbfValue> Values;

    /// Also finds an inherited member, which the stream names "Base+member".
    const NrbfValue* FindMember(std::string_view name) const;
};

/// The contents of a stream in the published binary serialisation format MS-NRBF, as plain data: nothing that it names
/// is ever instantiated. Lengths are checked against the bytes left, and nesting and size are bounded.
struct NrbfDocument {
    static constexpr int MaxDepth = 48;
    static constexpr size_t MaxValues = 1'000'000;

    /// Throws `SaveDecodeError`.
    static NrbfDocument Read(std::string_view bytes);

    /// Null for a plain value. Throws `SaveDecodeError` for a reference that leads nowhere.
    const NrbfObject* Follow(const NrbfValue& value) const;

    NrbfValue Root;
    std::map<std::int32_t, NrbfObject> Objects;
};

}  // namespace Game
