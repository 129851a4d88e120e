/*
 * Keeps numbers, vectors, colours, flags and texts in a preference store by packing them into ints
 * and Base64 text. Fixed-size elements pass through one pair of templates, SetValue and GetValue,
 * while bool and string arrays have layouts of their own. A single vector, quaternion or colour
 * goes through the float array functions, so it carries the Float type byte. Readers check the
 * key, then the block's size, then its type byte, and index into the block only after that.
 */
#include "game/vehicle/tools/TolvexCarTypedPrefs.h"

#include <bit>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Preferences.h"

namespace Ovyn::TolvexCarTypedPrefs {
namespace {

using Crypto::Bytes;

// Append and ReadAt copy raw memory, so a big-endian build would read existing blocks with their
// bytes swapped; it is stopped here instead.
static_assert(std::endian::native == std::endian::little, "blocks hold values as they lie in memory");

// Indexed by the type byte, so the order and number of names must follow ArrayType.
constexpr std::array kTypeNames{"Float", "Int32", "Bool", "String", "Vector2", "Vector3", "Quaternion", "Color"};
// The type byte and a four-byte count make 5, the index of the first byte of packed flags.
constexpr std::size_t kBoolHeaderSize = 1 + sizeof(std::int32_t);
// The most that the one length byte per string can hold.
constexpr int kLongestString = 255;
// Not a Base64 character, so the first one found always ends the header, even if the strings
// contain it too.
constexpr char kHeaderEnd = '|';

// The enumerator's position is what gets stored: Float is 0, Bool is 2. Reordering ArrayType or
// inserting in its middle would change the meaning of data already saved; new kinds belong at the
// end.
std::uint8_t Code(ArrayType type) {
    return static_cast<std::uint8_t>(type);
}

void LogCorrupt(const std::string& key) {
    Log::Error("Corrupt preference file for {}", key);
}

/// No bytes for a text that is not Base64.
Bytes Decoded(std::string_view text) {
    // The empty result fails the size check of each reader, so bad Base64 ends as a logged corrupt
    // key and not as an exception.
    try {
        return Crypto::FromBase64(text);
    } catch (const std::invalid_argument&) {
        return {};
    }
}

bool SaveBytes(const std::string& key, const Bytes& bytes) {
    return Preferences::SetString(key, Crypto::ToBase64(bytes));
}

// Every value is stored as its components in order, four bytes each.
std::array<int, 1> ComponentsOf(int value) {
    return {value};
}

std::array<float, 1> ComponentsOf(float value) {
    return {value};
}

std::array<float, 2> ComponentsOf(const Vec2& value) {
    return {value.x, value.y};
}

std::array<float, 3> ComponentsOf(const Vec3& value) {
    return {value.x, value.y, value.z};
}

std::array<float, 4> ComponentsOf(const Quat& value) {
    return {value.x, value.y, value.z, value.w};
}

std::array<float, 4> ComponentsOf(const Color& value) {
    return {value.r, value.g, value.b, value.a};
}

// The overload chosen for T fixes both the element type and the stored size: 12 bytes for Vec3, 16
// for Color. For int and float only overloads declared above this line are found.
template <class T>
using Components = decltype(ComponentsOf(T()));

template <class T>
T FromComponents(const Components<T>& components) {
    // Quat is built with w first but stored with w last, so the general branch would put each
    // component in the wrong place.
    if constexpr (std::is_same_v<T, Quat>) {
        const auto [x, y, z, w] = components;
        return {w, x, y, z};
    } else {
        return std::apply([](auto... each) { return T{each...}; }, components);
    }
}

template <class T>
void Append(Bytes& block, const T& value) {
    // The cast needs both sides to be equally large, which holds because the byte array is sized
    // from the same component array.
    const auto bytes = std::bit_cast<std::array<std::uint8_t, sizeof(Components<T>)>>(ComponentsOf(value));
    block.insert(block.end(), bytes.begin(), bytes.end());
}

template <class T>
T ReadAt(const Bytes& block, std::size_t idx) {
    Components<T> components;
    // Elements start at index 1 and so are not aligned for float or int; memcpy copes with that
    // where a cast pointer would not. The caller must have checked that all the bytes are there.
    std::memcpy(components.data(), &block[idx], sizeof(components));
    return FromComponents<T>(components);
}

template <class T>
std::vector<T> Copies(const T& value, int count) {
    // A negative count would turn into a huge unsigned size, hence the floor of 0. The parentheses
    // matter too: with braces, an int vector would hold the count and the value as two elements.
    return std::vector<T>(std::max(count, 0), value);
}

template <class T>
bool SetValue(const std::string& key, const std::vector<T>& array, ArrayType arrayType) {
    // The type byte is written even for an empty array, so that one reads back as empty while a
    // missing key gives the default.
    Bytes block{Code(arrayType)};
    for (const T& element : array) Append(block, element);
    return SaveBytes(key, block);
}

template <class T>
std::vector<T> GetValue(const std::string& key, ArrayType arrayType, const T& defaultValue, int defaultSize) {
    if (!Preferences::Has(key)) return Copies(defaultValue, defaultSize);

    constexpr std::size_t kElementSize = sizeof(Components<T>);
    const Bytes block = Decoded(Preferences::GetString(key));
    // Whole elements plus the type byte leave a remainder of 1: two Vector3 take 25 bytes, and 25
    // % 12 is 1. An empty block leaves 0 and is refused, so block[0] exists below.
    if (block.size() % kElementSize != 1) {
        LogCorrupt(key);
        return {};
    }
    // Size alone can't tell kinds apart: three Vector2 also take 25 bytes and would pass as two
    // Vector3.
    if (block[0] != Code(arrayType)) {
        Log::Error("{} is not a {} array", key, kTypeNames[Code(arrayType)]);
        return {};
    }
    std::vector<T> list;
    for (std::size_t idx = 1; idx < block.size(); idx += kElementSize) list.push_back(ReadAt<T>(block, idx));
    return list;
}

template <class T>
bool SetComponents(const std::string& key, const T& value) {
    const auto components = ComponentsOf(value);
    return SetFloatArray(key, {components.begin(), components.end()});
}

template <class T>
T GetComponents(const std::string& key, const T& whenMissing, const T& whenTooShort) {
    // Must be asked first, since GetFloatArray gives an empty list for a missing key as well as
    // for a corrupt one.
    if (!Preferences::Has(key)) return whenMissing;

    const std::vector<float> stored = GetFloatArray(key);
    Components<T> components;
    // Also taken when the block was corrupt or of another type. Surplus floats are ignored, so a
    // stored colour can be read as a Vector3 made of r, g and b.
    if (stored.size() < components.size()) return whenTooShort;
    std::copy_n(stored.begin(), components.size(), components.begin());
    return FromComponents<T>(components);
}

// Lengths in UTF-16 units are part of the stored format.
int Utf16Units(char32_t character) {
    return character > 0xFFFF ? 2 : 1;
}

int Utf16Length(const std::string& text) {
    int units = 0;
    for (const char32_t character : Utf8::Decode(text)) units += Utf16Units(character);
    return units;
}

/// Cuts `units` off the front of `text`; none when it ends sooner, or the cut would halve a character.
std::optional<std::string> TakeUnits(std::u32string_view& text, int units) {
    std::size_t count = 0;
    while (units > 0 && count < text.size()) units -= Utf16Units(text[count++]);
    // Above 0 the text ran out; at -1 the last character needed two units and only one was left.
    // `text` is unchanged in both cases. A length of 0 passes and gives an empty string.
    if (units != 0) return std::nullopt;

    std::string taken = Utf8::Encode(text.substr(0, count));
    text.remove_prefix(count);
    return taken;
}

}  // namespace

bool SetBool(const std::string& name, bool value) {
    return Preferences::SetInt(name, value ? 1 : 0);
}

bool GetBool(const std::string& name, bool defaultValue) {
    // Only a stored 1 is true; any other number reads as false.
    return Preferences::GetInt(name, defaultValue ? 1 : 0) == 1;
}

// The low half keeps its bits but may change sign: 2147483648 splits into low -2147483648 and high
// 0, and 4294967301 into low 5 and high 1.
void SplitLong(std::int64_t input, int& lowBits, int& highBits) {
    lowBits = static_cast<int>(input);
    highBits = static_cast<int>(input >> 32);
}

void SetLong(const std::string& key, std::int64_t value) {
    int lowBits = 0;
    int highBits = 0;
    SplitLong(value, lowBits, highBits);
    Preferences::SetInt(key + "_lowBits", lowBits);
    Preferences::SetInt(key + "_highBits", highBits);
}

std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) {
    int lowBits = 0;
    int highBits = 0;
    SplitLong(defaultValue, lowBits, highBits);
    // Unsigned, so that widening fills the upper half with zeros. A low half of -2147483648 would
    // otherwise bring 32 one bits and wipe out the high half. Each half falls back to the same
    // half of the default.
    const auto low = static_cast<std::uint32_t>(Preferences::GetInt(key + "_lowBits", lowBits));
    const std::int64_t high = Preferences::GetInt(key + "_highBits", highBits);
    return high << 32 | low;
}

bool SetVector2(const std::string& key, const Vec2& value) {
    return SetComponents(key, value);
}

bool SetVector3(const std::string& key, const Vec3& value) {
    return SetComponents(key, value);
}

bool SetQuaternion(const std::string& key, const Quat& value) {
    return SetComponents(key, value);
}

bool SetColor(const std::string& key, const Color& value) {
    return SetComponents(key, value);
}

Vec2 GetVector2(const std::string& key, const Vec2& defaultValue) {
    return GetComponents(key, defaultValue, Vec2());
}

Vec3 GetVector3(const std::string& key, const Vec3& defaultValue) {
    return GetComponents(key, defaultValue, Vec3());
}

Quat GetQuaternion(const std::string& key, const Quat& defaultValue) {
    // A value that is too short gives the identity turn, whatever default the caller passed.
    return GetComponents(key, defaultValue, Quat(1, 0, 0, 0));
}

Color GetColor(const std::string& key, const Color& defaultValue) {
    return GetComponents(key, defaultValue, kClear);
}

bool SetIntArray(const std::string& key, const std::vector<int>& array) {
    return SetValue(key, array, ArrayType::Int32);
}

bool SetFloatArray(const std::string& key, const std::vector<float>& array) {
    return SetValue(key, array, ArrayType::Float);
}

bool SetVector2Array(const std::string& key, const std::vector<Vec2>& array) {
    return SetValue(key, array, ArrayType::Vector2);
}

bool SetVector3Array(const std::string& key, const std::vector<Vec3>& array) {
    return SetValue(key, array, ArrayType::Vector3);
}

bool SetQuaternionArray(const std::string& key, const std::vector<Quat>& array) {
    return SetValue(key, array, ArrayType::Quaternion);
}

bool SetColorArray(const std::string& key, const std::vector<Color>& array) {
    return SetValue(key, array, ArrayType::Color);
}

std::vector<int> GetIntArray(const std::string& key, int defaultValue, int defaultSize) {
    return GetValue(key, ArrayType::Int32, defaultValue, defaultSize);
}

std::vector<float> GetFloatArray(const std::string& key, float defaultValue, int defaultSize) {
    return GetValue(key, ArrayType::Float, defaultValue, defaultSize);
}

std::vector<Vec2> GetVector2Array(const std::string& key, const Vec2& defaultValue, int defaultSize) {
    return GetValue(key, ArrayType::Vector2, defaultValue, defaultSize);
}

std::vector<Vec3> GetVector3Array(const std::string& key, const Vec3& defaultValue, int defaultSize) {
    return GetValue(key, ArrayType::Vector3, defaultValue, defaultSize);
}

std::vector<Quat> GetQuaternionArray(const std::string& key, const Quat& defaultValue, int defaultSize) {
    return GetValue(key, ArrayType::Quaternion, defaultValue, defaultSize);
}

std::vector<Color> GetColorArray(const std::string& key, const Color& defaultValue, int defaultSize) {
    return GetValue(key, ArrayType::Color, defaultValue, defaultSize);
}

bool SetBoolArray(const std::string& key, const std::vector<bool>& boolArray) {
    Bytes block{Code(ArrayType::Bool)};
    Append(block, static_cast<std::int32_t>(boolArray.size()));
    // Rounds up to whole bytes and fills them with zeros, so only true flags need writing. Ten
    // flags take 5 + 2 = 7 bytes.
    block.resize(kBoolHeaderSize + (boolArray.size() + 7) / 8);
    for (std::size_t i = 0; i < boolArray.size(); ++i) {
        // Lowest bit first: flag 9 is bit 1 of byte 6. GetBoolArray must unpack in the same order.
        if (boolArray[i]) block[kBoolHeaderSize + i / 8] |= 1 << i % 8;
    }
    return SaveBytes(key, block);
}

std::vector<bool> GetBoolArray(const std::string& key, bool defaultValue, int defaultSize) {
    if (!Preferences::Has(key)) return Copies(defaultValue, defaultSize);

    const Bytes block = Decoded(Preferences::GetString(key));
    if (block.size() < kBoolHeaderSize) {
        LogCorrupt(key);
        return {};
    }
    if (block[0] != Code(ArrayType::Bool)) {
        Log::Error("{} is not a boolean array", key);
        return {};
    }
    const auto count = ReadAt<std::int32_t>(block, 1);
    // The count comes from the stored data, so it is held against the bits that are present: 7
    // bytes allow up to 16 flags. std::cmp_greater compares the signed count with the unsigned
    // size without converting either.
    if (count < 0 || std::cmp_greater(count, (block.size() - kBoolHeaderSize) * 8)) {
        LogCorrupt(key);
        return {};
    }
    std::vector<bool> bits(count);
    for (int i = 0; i < count; ++i) bits[i] = (block[kBoolHeaderSize + i / 8] >> i % 8 & 1) != 0;
    return bits;
}

bool SetStringArray(const std::string& key, const std::vector<std::optional<std::string>>& stringArray) {
    Bytes header{Code(ArrayType::String)};
    std::string joined;
    // All entries are checked before the store is touched, so a refusal leaves the former value
    // under the key.
    for (const auto& entry : stringArray) {
        if (!entry) {
            Log::Error("Can't save null entries in the string array when setting {}", key);
            return false;
        }
        const int length = Utf16Length(*entry);
        if (length > kLongestString) {
            Log::Error("Strings cannot be longer than 255 characters when setting {}", key);
            return false;
        }
        header.push_back(static_cast<std::uint8_t>(length));
        joined += *entry;
    }
    // Only the type and the lengths are Base64; the strings follow as plain text without
    // separators, and the lengths alone tell where each one ends.
    return Preferences::SetString(key, Crypto::ToBase64(header) + kHeaderEnd + joined);
}

std::vector<std::string> GetStringArray(const std::string& key, const std::string& defaultValue, int defaultSize) {
    if (!Preferences::Has(key)) return Copies(defaultValue, defaultSize);

    const std::string stored = Preferences::GetString(key);
    const std::size_t headerEnd = stored.find(kHeaderEnd);
    const Bytes header = headerEnd == std::string::npos ? Bytes() : Decoded(stored.substr(0, headerEnd));
    if (header.empty()) {
        LogCorrupt(key);
        return {};
    }
    if (header[0] != Code(ArrayType::String)) {
        Log::Error("{} is not a string array", key);
        return {};
    }

    // Decoded to whole characters so that TakeUnits can count units in them. `rest` is a view into
    // `joined`, which must therefore outlive the loop.
    const std::u32string joined = Utf8::Decode(stored.substr(headerEnd + 1));
    std::u32string_view rest = joined;
    std::vector<std::string> strings;
    // Skips the type byte. A header with no lengths gives an empty array, and text left over after
    // the last length is ignored.
    for (const std::uint8_t length : std::span(header).subspan(1)) {
        const std::optional<std::string> next = TakeUnits(rest, length);
        if (!next) {
            LogCorrupt(key);
            return {};
        }
        strings.push_back(*next);
    }
    return strings;
}

void ShowArrayType(const std::string& key) {
    const std::string stored = Preferences::GetString(key);
    // A missing or empty entry is passed over without a log line.
    if (stored.empty()) return;

    // Handles both layouts: a string array is cut at its separator, and for the others find gives
    // npos, so the whole text is decoded.
    const Bytes block = Decoded(stored.substr(0, stored.find(kHeaderEnd)));
    if (block.empty() || block[0] >= kTypeNames.size()) {
        LogCorrupt(key);
        return;
    }
    Log::Info("{} is a {} array", key, kTypeNames[block[0]]);
}

}  // namespace Ovyn::TolvexCarTypedPrefs
