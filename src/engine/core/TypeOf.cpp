/*
 * Implements the parts of type description that need no templates: reading names out of function
 * signatures, allocating descriptions, and converting text, vectors, rotations, colours and
 * rectangles to and from JSON. The Read overloads accept shorter forms as well as the object form
 * that the Write overloads produce. Most of the numeric ones load the current value into a vector,
 * let ReadNumbers overwrite what the JSON gives, and convert it back.
 */
#include <deque>
#include <mutex>

#include "engine/core/Describe.h"

namespace Ovyn::Detail {
namespace {

/// Reads [a, b, ...] or an object with the given keys; what is left out keeps its value.
template <int N>
void ReadNumbers(const Json& json, glm::vec<N, float>& numbers, const std::array<std::string_view, 4>& keys) {
    // A list must have exactly N numbers, but an object may leave keys out: the old number is
    // passed to AsFloat as the fallback.
    if (!json.IsObject() && json.Items().size() != N) throw JsonError(fmt::format("expected {} numbers", N));
    for (int i = 0; i < N; ++i) numbers[i] = (json.IsObject() ? json[keys[i]] : json[i]).AsFloat(numbers[i]);
}

template <int N>
Json WriteNumbers(const glm::vec<N, float>& numbers, const std::array<std::string_view, 4>& keys) {
    Json json;
    for (int i = 0; i < N; ++i) json.Set(keys[i], numbers[i]);
    return json;
}

constexpr std::array<std::string_view, 4> kAxes{"x", "y", "z", "w"};
constexpr std::array<std::string_view, 4> kChannels{"r", "g", "b", "a"};
constexpr std::array<std::string_view, 4> kSides{"x", "y", "width", "height"};

/// One number stands for all of a vector's components.
template <int N>
void ReadVector(const Json& json, glm::vec<N, float>& vector) {
    if (json.IsNumber()) {
        vector = glm::vec<N, float>(json.AsFloat());
    } else {
        ReadNumbers(json, vector, kAxes);
    }
}

}  // namespace

std::string_view LastName(std::string_view signature) {
    // Cuts "... [T = Ovyn::Winch]" down to "Ovyn::Winch"; a ';' ends the name where the compiler
    // lists more after it.
    signature = signature.substr(signature.find(" = ") + 3);
    signature = signature.substr(0, signature.find_first_of(";]"));
    // Scopes are looked for only before a '<', so "Ovyn::Ref<Ovyn::Winch>" gives
    // "Ref<Ovyn::Winch>" and not "Winch>".
    const size_t scope = signature.substr(0, signature.find('<')).rfind("::");
    return scope == signature.npos ? signature : signature.substr(scope + 2);
}

std::int64_t ReadEnumerator(const Json& json, std::span<const char* const> signatures) {
    if (!json.IsString()) return json.AsInt();
    for (int i = 0; i < signatures.size(); ++i) {
        // Index 0 stands for -1, so a name found at index 3 is the enumerator with the value 2.
        if (LastName(signatures[i]) == json.AsString()) return i + kFirstNamedEnumerator;
    }
    throw JsonError(fmt::format("unknown choice {}", json.Dump()));
}

TypeInfo& NewTypeInfo() {
    static std::mutex mutex;
    // A deque, because adding at its end leaves references to earlier descriptions valid.
    static auto* all = new std::deque<TypeInfo>;  // never freed: static objects may end after it
    // Different types may be described on different threads at once. The lock covers only the
    // adding; filling the description is left to the caller.
    const std::scoped_lock lock(mutex);
    return all->emplace_back();
}

void Read(const Json& json, bool& flag) {
    flag = json.AsBool();
}

void Read(const Json& json, std::string& text) {
    text = json.AsString();
}

void Read(const Json& json, Json& value) {
    value = json;
}

void Read(const Json& json, Vec2& vector) {
    ReadVector(json, vector);
}

void Read(const Json& json, Vec3& vector) {
    ReadVector(json, vector);
}

void Read(const Json& json, Vec4& vector) {
    ReadVector(json, vector);
}

/// Three numbers in a list are Euler angles.
void Read(const Json& json, Quat& rotation) {
    if (json.IsArray() && json.Size() == 3) {
        rotation = Euler(json[0].AsFloat(), json[1].AsFloat(), json[2].AsFloat());
        return;
    }
    // A list of four numbers is taken in the order x, y, z, w.
    Vec4 numbers(rotation.x, rotation.y, rotation.z, rotation.w);
    ReadNumbers(json, numbers, kAxes);
    // The constructor takes w first, unlike the JSON order.
    rotation = Quat(numbers.w, numbers.x, numbers.y, numbers.z);
}

void Read(const Json& json, Color& color) {
    if (json.IsString()) {
        const std::optional<Color> parsed = Color::FromHex(json.AsString());
        if (!parsed) throw JsonError(fmt::format("{} is not a colour", json.Dump()));
        color = *parsed;
    } else if (json.IsArray() && json.Size() == 3) {
        // This form replaces the whole colour, so the old alpha is not kept; the object form below
        // does keep it.
        color = {json[0].AsFloat(), json[1].AsFloat(), json[2].AsFloat()};
    } else {
        Vec4 channels = color.ToVec4();
        ReadNumbers(json, channels, kChannels);
        color = Color::FromVec4(channels);
    }
}

void Read(const Json& json, Rect& rect) {
    Vec4 sides(rect.Min(), rect.Size());
    ReadNumbers(json, sides, kSides);
    rect = {sides.x, sides.y, sides.z, sides.w};
}

Json Write(const std::string& text) {
    return text;
}

Json Write(const Json& value) {
    return value;
}

Json Write(const Vec2& vector) {
    return WriteNumbers(vector, kAxes);
}

Json Write(const Vec3& vector) {
    return WriteNumbers(vector, kAxes);
}

Json Write(const Vec4& vector) {
    return WriteNumbers(vector, kAxes);
}

Json Write(const Quat& rotation) {
    return Write(Vec4(rotation.x, rotation.y, rotation.z, rotation.w));
}

Json Write(const Color& color) {
    return WriteNumbers(color.ToVec4(), kChannels);
}

Json Write(const Rect& rect) {
    return WriteNumbers(Vec4(rect.Min(), rect.Size()), kSides);
}

}  // namespace Ovyn::Detail
