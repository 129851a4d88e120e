/*
 * Converts described values to and from JSON and copies them, without knowing their C++ types.
 * ReadValue, WriteValue and CopyValue choose a path by the type's shape, and the helpers for
 * records, lists and pointers call them again for what lies inside. Memory is reached through the
 * TypeInfo's function pointers or a member's offset, so the value passed in must really be of the
 * described type.
 */
#include "engine/core/Records.h"

#include "engine/core/Assets.h"

namespace Ovyn {
namespace {

using Kind = TypeInfo::Kind;
using Follow = std::function<ObjectId(ObjectId)>;

// Any JSON but an object is taken as the short form if the type has one. AfterRead runs for both
// forms, once the members are in place.
void ReadRecord(const TypeInfo& type, void* record, const Json& json, const ReadOptions& options) {
    if (type.FromJson && !json.IsObject()) {
        type.FromJson(record, json);
    } else {
        for (const auto& [key, value] : json.Entries()) {
            // A fresh pointer for each key, since FindMember moves it to the base that holds the
            // member.
            void* holder = record;
            const MemberInfo* member = type.FindMember(key, holder);
            if (!member || !member->IsStored) {
                if (options.IsContent) throw JsonError(fmt::format("{}: {} has no such field", key, type.Name));
                continue;
            }
            // Content lets a null through to the member, where it empties a pointer or a
            // reference; a stored record leaves the member as it was.
            if (value.IsNull() && !options.IsContent) continue;
            const auto read = [&](void* target) { ReadValue(member->Type(), target, value, options); };
            AtKey(key, [&] { member->Visit(holder, true, read); });
        }
    }
    if (type.AfterRead) type.AfterRead(record);
}

void ReadList(const TypeInfo& type, void* list, const Json& json, const ReadOptions& options) {
    const Json::Array& items = json.Items();
    if (type.Resize) {
        // Emptying the list first makes every element start from its defaults. Otherwise a key
        // left out of an item would keep the value of the old element at that index.
        type.Resize(list, 0);
        type.Resize(list, items.size());
    } else if (options.IsContent && items.size() != type.Count(list)) {
        throw JsonError(fmt::format("expected {} items", type.Count(list)));
    }
    // Outside content, a fixed array takes what fits: two items change the first two of four
    // elements, and six items lose the last two.
    for (size_t i = 0; i < std::min(items.size(), type.Count(list)); ++i) {
        AtKey(std::to_string(i), [&] { ReadValue(type.Element(), type.At(list, i), items[i], options); });
    }
}

void ReadPointer(const TypeInfo& type, void* pointer, const Json& json, const ReadOptions& options) {
    if (json.IsNull()) return type.Resize(pointer, 0);
    // A missing asset is logged by its loader, and the rest of the file still loads.
    if (type.SetAsset && json.IsString()) {
        const std::string& path = json.AsString();
        // An empty path clears the pointer.
        return type.SetAsset(pointer, path.empty() ? nullptr : Assets::LoadAs(type.Element(), path, true));
    }
    // An asset pointer gets a new object even when it is set, because others may share the old
    // one. Any other pointer that is set keeps its object, so members missing from the JSON keep
    // their values.
    if (type.SetAsset || type.Count(pointer) == 0) type.Resize(pointer, 1);
    // Resize leaves the pointer empty when the asset type has no description to fill from JSON.
    if (type.Count(pointer) == 0) throw JsonError("expected a resource path");
    ReadValue(type.Element(), type.At(pointer, 0), json, options);
}

ObjectId ReadReference(const TypeInfo& type, const Json& json, const ReadOptions& options) {
    if (json.IsNull()) return {};
    if (!options.Resolve) throw JsonError("only a scene or a template can refer to an object");
    return options.Resolve(json.AsString(), type.Name);
}

void WriteMembers(const TypeInfo& type, void* record, Json& json) {
    if (type.Base) WriteMembers(*type.Base, type.ToBase(record), json);
    for (const MemberInfo& member : type.Members) {
        if (!member.IsStored) continue;
        member.Visit(record, false, [&](void* value) { json.Set(member.Name, WriteValue(member.Type(), value)); });
    }
}

Json WritePointer(const TypeInfo& type, void* pointer) {
    if (type.Count(pointer) == 0) return {};
    // An asset that has a path is written as that path alone; one without is written out in full
    // below.
    if (type.GetAsset && !type.GetAsset(pointer)->ResourcePath.empty()) return type.GetAsset(pointer)->ResourcePath;
    return WriteValue(type.Element(), type.At(pointer, 0));
}

// Both records move to their base part together, so the offsets of the base's members apply to
// each.
void CopyMembers(const TypeInfo& type, void* to, void* from, const Follow& follow) {
    if (type.Base) CopyMembers(*type.Base, type.ToBase(to), type.ToBase(from), follow);
    for (const MemberInfo& member : type.Members) {
        if (!member.IsStored) continue;
        if (!member.Property) {
            const auto field = [&](void* record) { return static_cast<char*>(record) + member.Offset; };
            CopyValue(member.Type(), field(to), field(from), follow);
            continue;
        }
        // The target is visited inside the source's visit because a property may show a temporary
        // that lasts only that long. The setter gets the copy when the inner visit ends.
        member.Visit(from, false, [&](void* source) {
            member.Visit(to, true, [&](void* target) { CopyValue(member.Type(), target, source, follow); });
        });
    }
}

}  // namespace

void AtKey(std::string_view key, const std::function<void()>& read) {
    try {
        read();
    } catch (const JsonError& error) {
        // Each level adds its key while the error travels outwards, so a fault in item 2 of
        // "waves" reads "waves: 2: ...".
        throw JsonError(fmt::format("{}: {}", key, error.what()));
    }
}

void ReadValue(const TypeInfo& type, void* value, const Json& json, const ReadOptions& options) {
    switch (type.Shape) {
        case Kind::Value:
            if (!json.IsNull()) type.FromJson(value, json);
            break;
        case Kind::Record:
            if (!json.IsNull()) ReadRecord(type, value, json, options);
            break;
        case Kind::List: ReadList(type, value, json, options); break;
        case Kind::Pointer: ReadPointer(type, value, json, options); break;
        // A Ref is laid out as a bare ObjectId, which Fill for Ref asserts, so the id can be
        // stored straight into it.
        case Kind::Reference: *static_cast<ObjectId*>(value) = ReadReference(type, json, options); break;
    }
}

Json WriteValue(const TypeInfo& type, const void* source) {
    void* value = const_cast<void*>(source);  // the accessors serve reading and writing alike
    Json json;
    switch (type.Shape) {
        case Kind::Value: return type.ToJson(value);
        case Kind::Pointer: return WritePointer(type, value);
        case Kind::Record:
            json = Json::Map();
            WriteMembers(type, value, json);
            break;
        case Kind::List:
            json = Json::Array();
            for (size_t i = 0; i < type.Count(value); ++i) json.Add(WriteValue(type.Element(), type.At(value, i)));
            break;
        case Kind::Reference:
            // A reference whose target is gone leaves the default Json.
            if (const Object* target = static_cast<ObjectId*>(value)->Find()) json = target->LogName();
            break;
    }
    return json;
}

void CopyValue(const TypeInfo& type, void* to, const void* source, const Follow& follow) {
    void* from = const_cast<void*>(source);
    // Assign comes first because asset pointers have it too: they copy the pointer and share the
    // asset instead of going into it.
    if (type.Assign) {
        type.Assign(to, from);
    } else if (type.Shape == Kind::Record) {
        CopyMembers(type, to, from, follow);
        // A member-by-member copy passes by ReadRecord, so what AfterRead derives has to be
        // rebuilt here.
        if (type.AfterRead) type.AfterRead(to);
    } else if (type.Shape == Kind::Reference) {
        const ObjectId target = *static_cast<ObjectId*>(from);
        *static_cast<ObjectId*>(to) = follow ? follow(target) : target;
    } else {
        const size_t count = type.Count(from);
        // For a pointer, this drops the old object and makes a new one, so the copy shares nothing
        // with the source. A fixed array has no Resize, and its counts already match.
        if (type.Resize) type.Resize(to, count);
        for (size_t i = 0; i < count; ++i) CopyValue(type.Element(), type.At(to, i), type.At(from, i), follow);
    }
}

}  // namespace Ovyn
