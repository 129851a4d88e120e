/*
 * Holds the value side of Json: checked conversions, lookups, editing and comparison over one
 * variant. Const reads are lenient about null and missing members, which come back as one shared
 * null, while a value of the wrong kind ends in Expected and throws. The mutable accessors turn
 * null into a container first, and At, Set, Add and Merge build on that to grow a tree from
 * nothing.
 */
#include "engine/core/Json.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace Ovyn {
namespace {

// Has compares addresses with this object, so lookups must return it by reference and not a fresh
// null.
const Json kNull;

[[noreturn]] void Expected(std::string_view kind, const Json& found) {
    const std::string what = found.IsArray() ? "a list" : found.IsObject() ? "an object" : found.Dump();
    throw JsonError(fmt::format("expected {}, found {}", kind, what));
}

/// The double that prints like the float: 0.1f gives 0.1, not 0.10000000149.
double Widen(float number) {
    return std::isfinite(number) ? std::strtod(fmt::format("{}", number).c_str(), nullptr) : number;
}

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool flag) : value(flag) {}
Json::Json(std::int64_t number) : value(number) {}
Json::Json(float number) : value(Widen(number)) {}
Json::Json(double number) : value(number) {}
Json::Json(const char* text) : value(std::string(text)) {}
Json::Json(std::string_view text) : value(std::string(text)) {}
Json::Json(std::string text) : value(std::move(text)) {}
Json::Json(Array items) : value(std::move(items)) {}
Json::Json(Map entries) : value(std::move(entries)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// The source may be a part of this value, so it is taken out before the old value goes.
Json& Json::operator=(const Json& other) {
    // The copy is finished before the old value is touched, so a copy that throws leaves this
    // value as it was.
    return *this = Json(other);
}

Json& Json::operator=(Json&& other) noexcept {
    auto taken = std::move(other.value);
    value = std::move(taken);
    return *this;
}

bool Json::AsBool() const {
    if (!IsBool()) Expected("true or false", *this);
    return std::get<bool>(value);
}

int Json::AsInt() const {
    const std::int64_t number = AsInt64();
    if (!std::in_range<int>(number)) Expected("a 32-bit number", *this);
    return static_cast<int>(number);
}

std::int64_t Json::AsInt64() const {
    if (IsInteger()) return std::get<std::int64_t>(value);
    const double number = AsDouble();
    // NaN differs from itself and fails the first test; the second keeps the cast below within
    // range. 3.0 reads as 3, while 3.5 throws.
    if (number != std::trunc(number) || std::abs(number) >= 0x1p63) Expected("a whole number", *this);
    return static_cast<std::int64_t>(number);
}

double Json::AsDouble() const {
    if (!IsNumber()) Expected("a number", *this);
    return IsInteger() ? static_cast<double>(std::get<std::int64_t>(value)) : std::get<double>(value);
}

float Json::AsFloat() const {
    return static_cast<float>(AsDouble());
}

const std::string& Json::AsString() const {
    if (!IsString()) Expected("a text", *this);
    return std::get<std::string>(value);
}

const Json::Array& Json::Items() const {
    // Static, because the caller gets a reference that must outlive the call.
    static const Array kNone;
    if (IsNull()) return kNone;
    if (!IsArray()) Expected("a list", *this);
    return std::get<Array>(value);
}

const Json::Map& Json::Entries() const {
    static const Map kNone;
    if (IsNull()) return kNone;
    if (!IsObject()) Expected("an object", *this);
    return std::get<Map>(value);
}

Json::Array& Json::Items() {
    if (IsNull()) value = Array();
    // Null has become an array by now, so the const overload can't hand out its shared kNone for
    // writing; other kinds still throw there.
    return const_cast<Array&>(std::as_const(*this).Items());
}

Json::Map& Json::Entries() {
    if (IsNull()) value = Map();
    return const_cast<Map&>(std::as_const(*this).Entries());
}

const Json& Json::operator[](std::string_view key) const {
    if (!IsObject()) return kNull;
    // A linear search in stored order; the first of several equal keys wins.
    const auto found = std::ranges::find(Entries(), key, &Entry::first);
    return found == Entries().end() ? kNull : found->second;
}

const Json& Json::operator[](std::size_t index) const {
    return IsArray() && index < Items().size() ? Items()[index] : kNull;
}

bool Json::Has(std::string_view key) const {
    // A member that is present but holds null still counts, since its address differs from that of
    // kNull.
    return &(*this)[key] != &kNull;
}

std::size_t Json::Size() const {
    return IsArray() ? Items().size() : IsObject() ? Entries().size() : 0;
}

Json& Json::At(std::string_view key) {
    Map& entries = Entries();
    const auto found = std::ranges::find(entries, key, &Entry::first);
    // Adding an entry may move the others, so references from earlier At calls on this object may
    // dangle afterwards.
    return found == entries.end() ? entries.emplace_back(key, Json()).second : found->second;
}

void Json::Erase(std::string_view key) {
    // The test comes first because the mutable Entries would turn a null into an object.
    if (IsObject()) std::erase_if(Entries(), [&](const Entry& entry) { return entry.first == key; });
}

void Json::Merge(const Json& overrides) {
    if (IsObject() && overrides.IsObject()) {
        // At adds a missing key as null, which the inner Merge then replaces. {a: {x: 1}} merged
        // with {a: {y: 2}} gives {a: {x: 1, y: 2}}; a null override sets the member to null and
        // doesn't remove it.
        for (const auto& [key, member] : overrides.Entries()) At(key).Merge(member);
    } else {
        *this = overrides;
    }
}

bool Json::operator==(const Json& other) const {
    // The variant alone would hold 1 and 1.0 apart, as they are different alternatives. Objects
    // compare as lists, so the order of keys matters.
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) return AsDouble() == other.AsDouble();
    return value == other.value;
}

}  // namespace Ovyn
