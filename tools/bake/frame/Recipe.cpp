/*
 * Reads JSON through light views that know their place in the file, so that a fault can name its
 * key. A `Recipe` is a pointer to a value, the path to it, and a `Document` shared with the views
 * taken from it. Asking for a member records its path as read; after a bake, `RefuseUnreadKeys`
 * walks what the file itself says and fails on a key that was not recorded. Types and ranges are
 * checked when a value is read, not when the file is parsed.
 */
#include "bake/frame/Recipe.h"

#include <fmt/format.h>

#include <charconv>
#include <list>

namespace Ovyn::Bake {
namespace {

// `tower` and `height` give `tower.height`; a member at the top gets no dot.
std::string MemberKey(const std::string& parent, std::string_view member) {
    return parent.empty() ? std::string(member) : fmt::format("{}.{}", parent, member);
}

std::string ItemKey(const std::string& parent, size_t index) {
    return fmt::format("{}[{}]", parent, index);
}

}  // namespace

struct Recipe::Document {
    std::string file;
    Json written;  ///< as the file has it
    Json whole;    ///< with what it inherits
    // A list, since views point at its elements and these must not move as more are added.
    std::list<Json> fallbacks;
    std::set<std::string> readKeys;
    std::set<std::string> copiedKeys;
};

Recipe::Recipe(std::shared_ptr<Document> document, const Json* value, std::string key)
    : document(std::move(document)), value(value), key(std::move(key)) {}

Recipe Recipe::Parse(std::string file, const std::string& text) {
    const auto document = std::make_shared<Document>();
    document->file = std::move(file);
    try {
        document->whole = document->written = Json::parse(text, nullptr, true, true);
    } catch (const Json::exception& error) {
        throw RecipeError(fmt::format("{}: {}", document->file, error.what()));
    }
    return {document, &document->whole, ""};
}

// The copy keeps this file's name, `written` and the record of reads; only `whole` gains what
// `base` has. `{a: {y: 3}}` over `{a: {x: 1, y: 2}}` gives `{a: {x: 1, y: 3}}`, while a list
// replaces the other list whole.
Recipe Recipe::Over(const Recipe& base) const {
    const auto merged = std::make_shared<Document>(*document);
    merged->whole = base.document->whole;
    merged->whole.merge_patch(document->whole);
    return {merged, &merged->whole, ""};
}

Recipe Recipe::operator[](std::string_view member) const {
    const std::string name(member);
    // An absent parent gives an absent member, so chains need no checks between; a parent of
    // another type fails here.
    const bool present = *this && Expect(&Json::is_object, "an object").contains(name);
    document->readKeys.insert(MemberKey(key, name));
    return {document, present ? &value->at(name) : nullptr, MemberKey(key, name)};
}

Recipe Recipe::Or(Json fallback) const {
    if (*this) return *this;
    return {document, &document->fallbacks.emplace_back(std::move(fallback)), key};
}

const Json& Recipe::Expect(bool (Json::*isRightType)() const noexcept, std::string_view type) const {
    if (!*this) Fail("is missing");
    if (!(value->*isRightType)()) Fail(fmt::format("must be {}", type));
    return *value;
}

float Recipe::Number() const {
    return Expect(&Json::is_number, "a number").get<float>();
}

float Recipe::Positive() const {
    if (Number() <= 0) Fail("must be above zero");
    return Number();
}

int Recipe::Whole(int least, int most) const {
    // `3.0` is a floating-point number to the parser and is refused. The range is checked before
    // the cast to `int`.
    const auto number = Expect(&Json::is_number_integer, "a whole number").get<long>();
    if (number < least || number > most) Fail(fmt::format("must be from {} to {}", least, most));
    return static_cast<int>(number);
}

bool Recipe::Flag() const {
    return Expect(&Json::is_boolean, "true or false").get<bool>();
}

std::string Recipe::Text() const {
    return Expect(&Json::is_string, "a text").get<std::string>();
}

Vec2 Recipe::Vector2() const {
    const std::vector<float> numbers = Numbers(2, 2);
    return {numbers[0], numbers[1]};
}

Vec3 Recipe::Vector3() const {
    const std::vector<float> numbers = Numbers(3, 3);
    return {numbers[0], numbers[1], numbers[2]};
}

Vec4 Recipe::Colour() const {
    const std::string text = Text();
    const char* end = text.data() + text.size();
    unsigned hex = 0;
    // The parse has to reach the end of the text, which refuses anything that is not a hex digit.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        std::from_chars(&text[1], end, hex, 16).ptr != end) {
        Fail("must be a colour, #RRGGBB or #RRGGBBAA");
    }
    // `#FF800080` has its colour in the upper 24 bits, FF8000, and its alpha in the last byte,
    // 128/255.
    return text.size() == 7 ? Rgb(hex) : Rgb(hex >> 8, Fraction(static_cast<int>(hex & 255), 255));
}

std::vector<float> Recipe::Numbers(size_t least, size_t most) const {
    std::vector<float> numbers;
    for (const Recipe& item : Items(least)) numbers.push_back(item.Number());
    if (numbers.size() > most) Fail(fmt::format("must have at most {} items", most));
    return numbers;
}

std::vector<Recipe> Recipe::Items(size_t least) const {
    std::vector<Recipe> items;
    if (!*this && least == 0) return items;
    for (const Json& item : Expect(&Json::is_array, "a list")) {
        // Items are not recorded as read: the check for unread keys asks only about members of
        // objects.
        items.push_back({document, &item, ItemKey(key, items.size())});
    }
    if (items.size() < least) Fail(fmt::format("must have at least {} items", least));
    return items;
}

std::vector<std::pair<std::string, Recipe>> Recipe::Members() const {
    std::vector<std::pair<std::string, Recipe>> members;
    if (!*this) return members;
    for (const auto& member : Expect(&Json::is_object, "an object").items()) {
        // Going through `operator[]` marks each member as read, so names that a recipe chooses
        // freely are not refused.
        members.emplace_back(member.key(), (*this)[member.key()]);
    }
    return members;
}

const Json& Recipe::Raw() const {
    if (!*this) Fail("is missing");
    // What lies below is copied as it stands, so its keys are exempt from the check for unread
    // ones.
    document->copiedKeys.insert(key);
    return *value;
}

void Recipe::Fail(std::string_view problem) const {
    throw RecipeError(fmt::format("{}: {}{}{}", document->file, key, key.empty() ? "" : ": ", problem));
}

// Walks `written`, not `whole`: a recipe may inherit keys that its own kind has no use for.
void Recipe::RefuseUnreadKeys() const {
    RefuseUnread(document->written, "");
}

void Recipe::RefuseUnread(const Json& written, const std::string& writtenKey) const {
    if (document->copiedKeys.contains(writtenKey)) return;
    if (written.is_array()) {
        for (size_t i = 0; i < written.size(); ++i) RefuseUnread(written[i], ItemKey(writtenKey, i));
    } else if (written.is_object()) {
        for (const auto& member : written.items()) {
            // A null is there to remove an inherited value, so it needs no reader.
            if (member.value().is_null()) continue;
            const std::string memberKey = MemberKey(writtenKey, member.key());
            if (!document->readKeys.contains(memberKey))
                Recipe(document, nullptr, memberKey).Fail("is not a known key");
            RefuseUnread(member.value(), memberKey);
        }
    }
}

}  // namespace Ovyn::Bake
