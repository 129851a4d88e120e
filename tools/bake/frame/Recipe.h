#pragma once

#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "bake/kit/Json.h"

namespace Ovyn::Bake {

/// A fault in the content; its text starts with the file's name.
struct RecipeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A value in a recipe file. Every fault throws a `RecipeError` that names the file and the key.
///
///     const float height = recipe["tower"]["height"].Number();
///     const int floors = recipe["floors"].Or(1).Whole(1, 80);
class Recipe {
public:
    /// `text` is JSON, with comments allowed.
    static Recipe Parse(std::string file, const std::string& text);

    /// A member. It may be absent: only reading an absent value is a fault.
    Recipe operator[](std::string_view member) const;
    explicit operator bool() const { return value && !value->is_null(); }
    /// This value, or `fallback` when it is absent.
    Recipe Or(Json fallback) const;

    float Number() const;
    float Positive() const;
    int Whole(int least = 0, int most = 1 << 20) const;
    bool Flag() const;
    std::string Text() const;
    Vec2 Vector2() const;
    Vec3 Vector3() const;
    /// "#RRGGBB" or "#RRGGBBAA" in sRGB, as a linear colour.
    Vec4 Colour() const;
    std::vector<float> Numbers(size_t least = 0, size_t most = SIZE_MAX) const;
    /// The items of a list. An absent list has none, which is a fault if `least` asks for some.
    std::vector<Recipe> Items(size_t least = 0) const;
    /// The members of an object, in their order; an absent object has none.
    std::vector<std::pair<std::string, Recipe>> Members() const;
    /// The value as it stands, to be copied into baked content.
    const Json& Raw() const;
    bool IsText() const { return value && value->is_string(); }

    /// The row of `table` whose `name` this text is.
    template <class Table>
    const auto& Choice(const Table& table) const {
        const std::string name = Text();
        const auto row = std::ranges::find_if(table, [&](const auto& each) { return each.name == name; });
        if (row == std::end(table)) Fail("\"" + name + "\" is not known");
        return *row;
    }

    [[noreturn]] void Fail(std::string_view problem) const;

    /// Lays the whole file over `base`: objects merge, other values replace, null removes.
    Recipe Over(const Recipe& base) const;
    /// Fails on the first key of the file itself that nothing has read: most likely it is misspelt.
    void RefuseUnreadKeys() const;

private:
    struct Document;

    Recipe(std::shared_ptr<Document> document, const Json* value, std::string key);
    const Json& Expect(bool (Json::*isRightType)() const noexcept, std::string_view type) const;
    void RefuseUnread(const Json& written, const std::string& writtenKey) const;

    std::shared_ptr<Document> document;
    const Json* value;
    std::string key;
};

}  // namespace Ovyn::Bake
