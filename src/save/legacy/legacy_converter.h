#pragma once

#include "save/legacy/legacy_table.h"
#include "save/legacy/nrbf_reader.h"

namespace Game {

/// Turns the objects of a binary save into the forms of the current layout. Every operation throws `SaveDecodeError`
/// for what it cannot map.
class LegacyConverter {
public:
    explicit LegacyConverter(const NrbfDocument& document) : _document(document) {}

    /// The root, if it is a record of that class. The name is without its namespace.
    const NrbfObject* FindRoot(std::string_view className) const;
    /// The items of the array that a member of the record refers to; none when there is no such array.
    const std::vector<NrbfValue>& GetItems(const NrbfObject& record, std::string_view member) const;

    LegacyTable::Value Encode(const NrbfValue& value);
    Json ToJson(const NrbfValue& value, int depth = 0);

private:
    Json ListToJson(const std::vector<NrbfValue>& items, size_t count, int depth);
    Json RecordToJson(const NrbfObject& record, int depth);
    static std::string GetGraphType(const NrbfObject& object);
    void Spend(size_t bytes);

    const NrbfDocument& _document;
    /// References may be shared, so a small stream could otherwise unfold into a huge text.
    size_t _bytesLeft = 16 << 20;
};

}  // namespace Game
