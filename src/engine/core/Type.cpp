/*
 * Looks up types by name, and members and methods by name through a chain of base types. A lookup
 * also adjusts the caller's record pointer, so that the entry it returns can be used on it
 * directly. The registry holds plain pointers and views of names, so a registered TypeInfo must
 * outlive it.
 */
#include "engine/core/Type.h"

#include <unordered_map>

#include <fmt/format.h>

namespace Ovyn {
namespace {

// Being local to a function, the map is built on first use and is ready even for calls made during
// static initialisation.
std::unordered_map<std::string_view, const TypeInfo*>& TypesByName() {
    static std::unordered_map<std::string_view, const TypeInfo*> types;
    return types;
}

template <class Entry, class Matches>
const Entry* FindInherited(const TypeInfo* type, std::vector<Entry> TypeInfo::* list, void*& record, Matches matches) {
    // `part` follows `type` up the chain, while `record` changes only on a match and so survives a
    // failed search. The most derived type is searched first, so its entry hides one of the same
    // name in a base. A null record stays null and is not handed to ToBase.
    for (void* part = record; type; type = type->Base) {
        for (const Entry& entry : type->*list) {
            if (!matches(entry)) continue;
            record = part;
            return &entry;
        }
        if (part && type->Base) part = type->ToBase(part);
    }
    return nullptr;
}

}  // namespace

void MemberInfo::Visit(void* owner, bool write, const Visitor& visitor) const {
    if (Property) return Property(owner, write, visitor);
    // A static member ignores `owner`, which may then be null.
    visitor(IsStatic ? StaticAddress : static_cast<char*>(owner) + Offset);
}

TypeInfo::~TypeInfo() = default;

MemberInfo& TypeInfo::AddMember(std::string_view name, TypeGetter type, bool isStored, std::ptrdiff_t offset,
                                void* address) {
    // A non-null address is what marks the member as static. The returned reference points into a
    // vector, so it may dangle after the next AddMember.
    return Members.emplace_back(MemberInfo{name, type, isStored, offset, address, address != nullptr});
}

MethodInfo& TypeInfo::AddMethod(std::string_view name, std::size_t arity, bool isStatic,
                                decltype(MethodInfo::Invoke) invoke) {
    return Methods.emplace_back(MethodInfo{name, arity, isStatic, std::move(invoke)});
}

bool TypeInfo::DerivesFrom(const TypeInfo& other) const {
    return this == &other || (Base && Base->DerivesFrom(other));
}

const MemberInfo* TypeInfo::FindMember(std::string_view name, void*& record) const {
    return FindInherited(this, &TypeInfo::Members, record,
                         [&](const MemberInfo& member) { return member.Name == name; });
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name, std::size_t arity, void*& record) const {
    return FindInherited(this, &TypeInfo::Methods, record,
                         [&](const MethodInfo& method) { return method.Name == name && method.Arity == arity; });
}

void RegisterType(const TypeInfo& type) {
    const auto entry = TypesByName().emplace(type.Name, &type).first;
    // emplace keeps an existing entry, so registering the same description again does nothing, and
    // only a different one under that name throws.
    if (entry->second != &type) throw std::logic_error(fmt::format("Two types are named {}.", type.Name));
}

const TypeInfo* FindType(std::string_view name) {
    const auto found = TypesByName().find(name);
    return found == TypesByName().end() ? nullptr : found->second;
}

}  // namespace Ovyn
