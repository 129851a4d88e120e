#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Describe.h"

// Reading, writing and copying any described value.
namespace Ovyn {

struct ReadOptions {
    /// Content is strict: an unknown key is an error. Stored and received records are not: they skip it.
    bool IsContent = false;
    /// Finds the object that a reference names; throws JsonError when there is none of the named type.
    std::function<ObjectId(const std::string& path, std::string_view typeName)> Resolve;
};

/// Members that are absent or null keep their values. Throws a JsonError that names the key at fault.
void ReadValue(const TypeInfo& type, void* value, const Json& json, const ReadOptions& options = {});
/// A record's stored members by name, in order, those of its base first.
Json WriteValue(const TypeInfo& type, const void* value);
/// A deep copy of the stored members. Assets stay shared; references go through `follow`, if given.
void CopyValue(const TypeInfo& type, void* to, const void* from, const std::function<ObjectId(ObjectId)>& follow = {});

template <class T>
Json ToJson(const T& value) {
    return WriteValue(TypeOf<T>(), &value);
}

/// A stored or received record. Throws JsonError.
template <class T>
T FromJson(const Json& json) {
    T value{};
    ReadValue(TypeOf<T>(), &value, json);
    return value;
}

/// A value from a content file or recipe. Throws JsonError, also for an unknown key.
template <class T>
T ReadContent(const Json& json) {
    T value{};
    ReadValue(TypeOf<T>(), &value, json, {.IsContent = true});
    return value;
}

template <class T>
T DeepCopy(const T& original) {
    T copy{};
    CopyValue(TypeOf<T>(), &copy, &original);
    return copy;
}

/// Runs `read` and puts `key` in front of the message of any JsonError, so that the error shows its whole path.
void AtKey(std::string_view key, const std::function<void()>& read);

}  // namespace Ovyn
