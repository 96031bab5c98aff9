#include "engine/data/fields.h"

#include <algorithm>

#include "engine/data/strings.h"

namespace Engine {

namespace {

class FieldReader final : public Fields {
public:
    FieldReader(const Json& object, FieldContext& context) : _object(object), _context(context) {}

    bool IsReading() const override { return true; }
    FieldContext& GetContext() const override { return _context; }

    void RefuseUnknownMembers() {
        for (const JsonMember& member : _object.Members()) {
            if (member.Key != RecordTypeKey && std::ranges::find(_names, member.Key) == _names.end()) {
                const FieldContext::Step step(_context, member.Key);
                _context.Fail(Format("unknown field; the fields are: {0}", Join(_names, ", ")));
            }
        }
    }

private:
    void Visit(std::string_view name, const Value& value) override {
        if (_context.IsStrict()) {
            _names.emplace_back(name);
        }
        if (const Json* member = Find(name)) {
            const FieldContext::Step step(_context, name);
            value.Read(value.Address, *member, _context);
        }
    }

    const Json* Find(std::string_view name) const {
        if (const Json* exact = _object.Find(name); exact || _context.IsStrict()) {
            return exact;
        }
        const auto member = std::ranges::find_if(
            _object.Members(), [&](const JsonMember& each) { return EqualsIgnoreCase(each.Key, name); });
        return member == _object.Members().end() ? nullptr : &member->Value;
    }

    const Json& _object;
    FieldContext& _context;
    std::vector<std::string> _names;
};

class FieldWriter final : public Fields {
public:
    FieldWriter(Json& object, FieldContext& context) : _object(object), _context(context) {}

    bool IsReading() const override { return false; }
    FieldContext& GetContext() const override { return _context; }

private:
    void Visit(std::string_view name, const Value& value) override {
        const FieldContext::Step step(_context, name);
        Json member = value.Write(value.Address, _context);
        if (_context.WritesNulls || !member.IsNull()) {
            _object.Set(name, std::move(member));
        }
    }

    Json& _object;
    FieldContext& _context;
};

}  // namespace

void Detail::ReadRecord(void* record, DescribeFunction describe, const Json& json, FieldContext& context) {
    if (!json.IsObject() && !json.IsNull()) {
        context.FailExpecting("fields", json);
        return;
    }
    FieldReader reader(json, context);
    describe(record, reader);
    if (context.IsStrict()) {
        reader.RefuseUnknownMembers();
    }
}

Json Detail::WriteRecord(const void* record, DescribeFunction describe, FieldContext& context) {
    Json object = Json::Object();
    FieldWriter writer(object, context);
    describe(const_cast<void*>(record), writer);
    return object;
}

}  // namespace Engine
