#pragma once

#include <any>
#include <string>
#include <utility>
#include <vector>

namespace Ovyn::EditorTools {

/// The entries of a drop-down, each a display name and a value, in the order they were added.
class IDropdownList {
public:
    using Entry = std::pair<std::string, std::any>;

    auto begin() const { return values.begin(); }
    auto end() const { return values.end(); }

protected:
    std::vector<Entry> values;
};

template <class T>
class DropdownList : public IDropdownList {
public:
    DropdownList() = default;

    /// A list of any values can be made from every other.
    explicit DropdownList(const IDropdownList& source)
        requires std::same_as<T, std::any>
        : IDropdownList(source) {}

    void Add(std::string displayName, T value) { values.emplace_back(std::move(displayName), std::move(value)); }
};

}  // namespace Ovyn::EditorTools
