#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Describe.h"

namespace Ovyn::Common {

/// Entries in the order they were added. Keys may repeat, and an entry is known by its identity, not its contents.
template <class Held>
class KeyValueList {
public:
    struct Entry {
        std::string Key;
        Held Value;

        std::string ToString() const {
            if constexpr (std::is_same_v<Held, Json>) {
                return Key + "=" + (Value.IsString() ? Value.AsString() : Value.Dump());
            } else {
                return Key + "=" + Value;
            }
        }

        static void Describe(Description<Entry>& type) { OVYN_FIELDS(type, Key, Value); }
    };
    using SharedEntry = std::shared_ptr<Entry>;

    std::vector<SharedEntry> List;

    KeyValueList() = default;
    explicit KeyValueList(std::vector<SharedEntry> entries) : List(std::move(entries)) {}
    explicit KeyValueList(const std::map<std::string, Held>& values) {
        for (const auto& [key, value] : values) Add(key, value);
    }

    int Count() const { return static_cast<int>(List.size()); }
    auto begin() const { return List.begin(); }
    auto end() const { return List.end(); }

    void Add(SharedEntry entry) { List.push_back(std::move(entry)); }
    void Add(std::string key, Held value) { Add(std::make_shared<Entry>(Entry{std::move(key), std::move(value)})); }

    bool Remove(const SharedEntry& entry) {
        const auto found = std::ranges::find(List, entry);
        if (found == List.end()) return false;
        List.erase(found);
        return true;
    }

    bool Contains(const SharedEntry& entry) const { return std::ranges::find(List, entry) != List.end(); }
    bool ContainsKey(std::string_view key) const { return (*this)[key] != nullptr; }

    /// The first entry with that key, or none.
    SharedEntry operator[](std::string_view key) const {
        const auto found = std::ranges::find_if(List, [&](const SharedEntry& entry) { return entry->Key == key; });
        return found == List.end() ? nullptr : *found;
    }

    /// Writing by key appends: the entry brings its own key, and none is replaced.
    void Set(std::string_view /*key*/, SharedEntry entry) { Add(std::move(entry)); }

    SharedEntry& operator[](int index) { return List.at(index); }

    static void Describe(Description<KeyValueList>& type) { OVYN_FIELDS(type, List); }
};

struct KeyValueDictionary : KeyValueList<Json> {
    using KeyValueList::KeyValueList;
    using KeyValueEntry = Entry;
};

/// The query parameters or form fields of a web request.
struct StringKeyValueDict : KeyValueList<std::string> {
    using KeyValueList::KeyValueList;
    using StringKeyValueEntry = Entry;
};

}  // namespace Ovyn::Common
