/*
 * Maps the object graph of a parsed binary save to the kinds and texts that the codecs use. Encode
 * is the entry for one value: it follows the reference, builds JSON by recursion and picks a form
 * by the shape of the object. ToJson goes down through lists and records, passing the depth along,
 * while all conversions of one converter draw on the same byte budget. The document must outlive
 * the converter, which keeps only a reference to it.
 */
#include "save/legacy/legacy_converter.h"

#include <algorithm>

#include "engine/data/strings.h"
#include "save/storage/save_keys.h"

namespace Game {

namespace {

constexpr std::string_view LegacyListClass = "System.Collections.Generic.List`1[[";

/// "Game.Shop.SaleManager+Sale" is "SaleManager::Sale".
std::string ShortClassName(std::string_view fullName) {
    // Without a dot, rfind gives npos, and adding 1 wraps to 0, so the whole name is kept.
    return Replace(fullName.substr(fullName.rfind('.') + 1), "+", "::");
}

bool IsLegacyList(const NrbfObject& object) {
    return object.Form == NrbfObject::Shape::Record && object.ClassName->starts_with(LegacyListClass);
}

bool IsLegacyEnum(const NrbfObject& object) {
    // A .NET enumeration is serialized as an object whose single field is called value__. Arrays
    // and texts have no member names, so FindMember finds nothing in them.
    return object.Values.size() == 1 && object.FindMember("value__");
}

std::string NameOfLegacyEnum(const NrbfObject& object) {
    static const std::map<std::string, const EnumTable*> tables{
        {"EconomyGroup", &EnumTableOf<EconomyGroup>()}, {"EGameAccessType", &EnumTableOf<EGameAccessType>()},
        {"ELevelType", &EnumTableOf<ELevelType>()},     {"GameLevelGroup", &EnumTableOf<GameLevelGroup>()},
        {"GameState", &EnumTableOf<GameState>()},
    };
    const std::int64_t number = object.Values.front().Plain.AsInt64();
    const auto table = tables.find(ShortClassName(*object.ClassName));
    // An enumeration without a table keeps its number as text, which EnumCodec also reads back.
    return table == tables.end() ? std::to_string(number) : table->second->NameOf(number);
}

std::string ItemTypeOfLegacyList(const NrbfObject& list) {
    const std::string_view argument = std::string_view(*list.ClassName).substr(LegacyListClass.size());
    // The name is cut at the comma before it is shortened, because the assembly details behind it
    // may hold dots as well. "Game.Shop.SaleManager+Sale, ..." gives "SaleManager::Sale".
    const std::string name = ShortClassName(argument.substr(0, argument.find(',')));
    if (name == "Int32") {
        return "int";
    }
    return name == "String" ? "string" : name;
}

bool IsGraphTypeOfAKey(std::string_view type) {
    using namespace SaveKeys;
    // A type that is not listed is written without "$type", so a key whose graph type can occur in
    // a binary save needs its entry here.
    constexpr std::array Types{
        BoostersSettings.GraphType,
        BonusesSettings.GraphType,
        BoosterPromoHandlerSettings.GraphType,
        LevelOpenChestList.GraphType,
        RunningEvents.GraphType,
        RunningABTests.GraphType,
        RunningABCTests.GraphType,
        RunningMultipleTests.GraphType,
        ETags.GraphType,
        SaveKeys::HelpSettings.GraphType,
        WaitingTeamList.GraphType,
        Sales.GraphType,
        SalesV2.GraphType,
        SaleProductPairs.GraphType,
        DefereedProducts.GraphType,
    };
    return std::ranges::find(Types, type) != Types.end();
}

std::optional<std::string> EncodeLegacyPrimitive(const NrbfValue& value) {
    switch (value.Kind) {
        case SaveValueKind::Bool:
            return CodecGroup::Encode(value.Plain.AsBool());
        case SaveValueKind::Float:
            return CodecGroup::Encode(value.Plain.AsFloat());
        case SaveValueKind::Double:
            return CodecGroup::Encode(value.Plain.AsDouble());
        default:
            // Integers, and the texts of decimals and characters, take their plain text; a null
            // has no text at all.
            return value.Plain.IsNull() ? std::nullopt : std::optional(value.Plain.ToText());
    }
}

}  // namespace

const NrbfObject* LegacyConverter::FindRoot(std::string_view className) const {
    const NrbfObject* root = _document.Follow(_document.Root);
    // Member names exist only on class records, so a root that is an array or a text is turned
    // down before its class is compared.
    return root && root->MemberNames && ShortClassName(*root->ClassName) == className ? root : nullptr;
}

const std::vector<NrbfValue>& LegacyConverter::GetItems(const NrbfObject& record, std::string_view member) const {
    // Static, because the method returns a reference that must outlive the call.
    static const std::vector<NrbfValue> none;
    const NrbfValue* reference = record.FindMember(member);
    const NrbfObject* array = reference ? _document.Follow(*reference) : nullptr;
    return array && array->Form == NrbfObject::Shape::Array ? array->Values : none;
}

LegacyTable::Value LegacyConverter::Encode(const NrbfValue& value) {
    const NrbfObject* object = _document.Follow(value);
    if (!object) {
        return {value.Kind, EncodeLegacyPrimitive(value)};
    }
    Json json = ToJson(value);
    if (object->Form == NrbfObject::Shape::Text) {
        return {SaveValueKind::Text, json.AsString()};
    }
    if (IsLegacyEnum(*object)) {
        return {SaveValueKind::Enum, NameOfLegacyEnum(*object)};
    }
    // Asked before the move in the next statement, since the arguments of a call have no fixed
    // order.
    const bool isList = json.IsArray();
    return {SaveValueKind::Structured, CodecGroup::Forms::Wrap(std::move(json), isList, GetGraphType(*object))};
}

Json LegacyConverter::ToJson(const NrbfValue& value, int depth) {
    // References can lead back to an object that is still being converted; the depth limit is what
    // ends such a cycle.
    if (depth > NrbfDocument::MaxDepth) {
        throw SaveDecodeError("The value is nested too deeply, or contains itself");
    }
    // Paid on each visit, not once per object, so a text referred to a thousand times costs a
    // thousand times its size.
    Spend(sizeof(Json) + value.Plain.AsString().size());
    const NrbfObject* object = _document.Follow(value);
    if (!object) {
        return value.Plain;
    }
    Spend(object->ClassName->size());
    // Both shapes hold one value. An enumeration inside a record thus becomes its number, the same
    // form that ToStoredJson writes.
    if (object->Form == NrbfObject::Shape::Text || IsLegacyEnum(*object)) {
        return ToJson(object->Values.front(), depth + 1);
    }
    if (object->Form == NrbfObject::Shape::Array) {
        return ListToJson(object->Values, object->Values.size(), depth);
    }
    // The array behind a .NET list is often longer than the list, so _size sets the end: with 3
    // used slots of 4, three items are read. A negative size becomes a huge count, which
    // ListToJson rejects.
    if (const NrbfValue* size = IsLegacyList(*object) ? object->FindMember("_size") : nullptr) {
        return ListToJson(GetItems(*object, "_items"), static_cast<size_t>(size->Plain.AsInt()), depth);
    }
    return RecordToJson(*object, depth);
}

Json LegacyConverter::ListToJson(const std::vector<NrbfValue>& items, size_t count, int depth) {
    if (count > items.size()) {
        throw SaveDecodeError("The list is longer than its items");
    }
    Json list = Json::Array();
    for (size_t index = 0; index < count; ++index) {
        list.Add(ToJson(items[index], depth + 1));
    }
    return list;
}

Json LegacyConverter::RecordToJson(const NrbfObject& record, int depth) {
    std::vector<JsonMember> members;
    for (size_t index = 0; index < record.Values.size(); ++index) {
        const std::string& name = (*record.MemberNames)[index];
        Spend(name.size());
        // Private fields of a base class are stored with the name of that class in front:
        // "Base+_count" becomes "_count".
        members.push_back({name.substr(name.rfind('+') + 1), ToJson(record.Values[index], depth + 1)});
    }
    return Json::Object(std::move(members));
}

std::string LegacyConverter::GetGraphType(const NrbfObject& object) {
    std::string type = ShortClassName(*object.ClassName);
    if (IsLegacyList(object)) {
        type = "List<" + ItemTypeOfLegacyList(object) + ">";
    } else if (object.Form == NrbfObject::Shape::Array) {
        // Arrays of primitives have no class name, so the kind of the first value tells the type.
        // An empty one has no such value and goes on with the bare name "[]".
        if (type.empty() && !object.Values.empty()) {
            return std::string(CodecGroup::Forms::GraphTypeOfArray(object.Values.front().Kind));
        }
        type += "[]";
    }
    return IsGraphTypeOfAKey(type) ? type : "";
}

void LegacyConverter::Spend(size_t bytes) {
    // Compared before subtracting, as the unsigned remainder would otherwise wrap round to a huge
    // budget.
    if (bytes > _bytesLeft) {
        throw SaveDecodeError("The value is too large");
    }
    _bytesLeft -= bytes;
}

}  // namespace Game
