/*
 * Turns lists of typed values into bytes and back, and merges property changes into a stored set.
 * Encode runs a Writer over a growing string, and Decode runs a Reader over the given bytes until
 * they end or a fault appears. Both walk the same grammar, so a change to a payload on one side
 * needs the same change on the other. Arrays recurse on both sides, but only the reader limits
 * their depth.
 */
#include "services/relay/Value.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/stubs/common.h>
#include <google/protobuf/wire_format_lite.h>

#include <bit>
#include <cmath>

namespace Ovyn::Relay {
namespace {

using google::protobuf::internal::WireFormatLite;
using google::protobuf::io::CodedInputStream;
using google::protobuf::io::CodedOutputStream;

// The position in this list is the number on the wire, so a new tag belongs at the end: one put in
// the middle would shift the meaning of those after it. Numbers below 128 take one varint byte,
// which is why the reader can fetch a tag with ReadByte.
enum class Tag : std::uint8_t { None, False, True, Byte, Int, Zero, One, Float, Double, Text, Vector, Rotation, Array };

// Bounds the recursion that received bytes can cause. An array in the top list has depth 1, so
// four arrays inside each other pass and a fifth fails.
constexpr int kMaxNesting = 4;

class Writer {
public:
    explicit Writer(CodedOutputStream& out) : out(out) {}

    void WriteAll(const Values& values) {
        for (const Value& value : values) {
            // The held type picks the overload of Write, so a new alternative in Value needs one
            // here as well as a tag.
            std::visit([this](const auto& held) { Write(held); }, static_cast<const Value::variant&>(value));
        }
    }

private:
    void Write(Tag tag) { out.WriteVarint32(static_cast<std::uint8_t>(tag)); }
    void Write(std::monostate) { Write(Tag::None); }
    void Write(bool flag) { Write(flag ? Tag::True : Tag::False); }

    void Write(std::uint8_t byte) {
        Write(Tag::Byte);
        out.WriteRaw(&byte, 1);
    }

    void Write(int number) {
        Write(Tag::Int);
        // ZigZag keeps small negative numbers short: -1 becomes 1 and 1 becomes 2, one byte each,
        // where a plain varint of -1 would take five.
        out.WriteVarint32(WireFormatLite::ZigZagEncode32(number));
    }

    void Write(float number) {
        if (number == 0) return Write(Tag::Zero);
        if (number == 1) return Write(Tag::One);
        WriteFloats(Tag::Float, {number});
    }

    void Write(double number) {
        Write(Tag::Double);
        out.WriteLittleEndian64(std::bit_cast<std::uint64_t>(number));
    }

    void Write(const std::string& text) {
        Write(Tag::Text);
        out.WriteVarint64(text.size());
        out.WriteString(text);
    }

    void Write(const Vec3& vector) { WriteFloats(Tag::Vector, {vector.x, vector.y, vector.z}); }
    void Write(const Quat& rotation) { WriteFloats(Tag::Rotation, {rotation.x, rotation.y, rotation.z, rotation.w}); }

    void Write(const Values& array) {
        Write(Tag::Array);
        // This counts elements, not bytes, so an array can be skipped only by reading it.
        out.WriteVarint64(array.size());
        WriteAll(array);
    }

    void WriteFloats(Tag tag, std::initializer_list<float> numbers) {
        Write(tag);
        for (float number : numbers) out.WriteLittleEndian32(std::bit_cast<std::uint32_t>(number));
    }

    CodedOutputStream& out;
};

/// After the first fault every read yields zeros, so only the caller has to ask whether all went well.
class Reader {
public:
    explicit Reader(std::string_view bytes)
        : in(reinterpret_cast<const std::uint8_t*>(bytes.data()), static_cast<int>(bytes.size())) {}

    std::optional<Values> ReadAll() {
        Values values;
        while (sound && !in.ExpectAtEnd()) values.push_back(ReadValue(0));
        return sound ? std::optional(std::move(values)) : std::nullopt;
    }

private:
    Value ReadValue(int depth) {
        // A failed read gives 0, which is None, so at the end of the bytes it is `sound` that
        // stops the loops, not the tag.
        switch (static_cast<Tag>(ReadByte())) {
            case Tag::None: return {};
            case Tag::False: return false;
            case Tag::True: return true;
            case Tag::Byte: return ReadByte();
            case Tag::Int: return WireFormatLite::ZigZagDecode32(ReadVarint());
            case Tag::Zero: return 0.0f;
            case Tag::One: return 1.0f;
            case Tag::Float: return ReadFloat();
            case Tag::Double: return ReadDouble();
            case Tag::Text: return ReadText();
            // Braces evaluate from left to right, so x, y and z leave the stream in order;
            // parentheses would not promise that.
            case Tag::Vector: return Vec3{ReadFloat(), ReadFloat(), ReadFloat()};
            case Tag::Rotation: return ReadRotation();
            case Tag::Array: return ReadArray(depth + 1);
        }
        sound = false;
        return {};
    }

    std::uint8_t ReadByte() {
        std::uint8_t byte = 0;
        Require(in.ReadRaw(&byte, 1));
        return byte;
    }

    std::uint32_t ReadVarint() {
        std::uint32_t number = 0;
        Require(in.ReadVarint32(&number));
        return sound ? number : 0;
    }

    float ReadFloat() {
        std::uint32_t bits = 0;
        // One NaN or infinity anywhere makes Decode refuse the whole list, not just that value.
        Require(in.ReadLittleEndian32(&bits) && std::isfinite(std::bit_cast<float>(bits)));
        return std::bit_cast<float>(bits);
    }

    double ReadDouble() {
        std::uint64_t bits = 0;
        Require(in.ReadLittleEndian64(&bits) && std::isfinite(std::bit_cast<double>(bits)));
        return std::bit_cast<double>(bits);
    }

    std::string ReadText() {
        std::string text;
        Require(in.ReadString(&text, static_cast<int>(ReadVarint())));
        Require(google::protobuf::internal::IsStructurallyValidUTF8(text));
        return text;
    }

    Quat ReadRotation() {
        Quat rotation{};
        for (float* part : {&rotation.x, &rotation.y, &rotation.z, &rotation.w}) *part = ReadFloat();
        return rotation;
    }

    Values ReadArray(int depth) {
        Require(depth <= kMaxNesting);
        Values array;
        // Nothing is reserved for the announced count. Each element needs at least its tag byte,
        // so a count of a million in a ten-byte packet ends at the first read past the end. After
        // a depth fault ReadVarint answers 0 and the loop does not start.
        for (std::uint32_t left = ReadVarint(); sound && left > 0; --left) array.push_back(ReadValue(depth));
        return array;
    }

    void Require(bool condition) { sound = sound && condition; }

    CodedInputStream in;
    bool sound = true;
};

}  // namespace

// With {a: 1, b: 2} stored, the changes {a: none, c: 3} leave {b: 2, c: 3}. Removing a key that is
// not there does nothing.
void Properties::Apply(const Properties& changes) {
    for (const auto& [key, value] : changes) {
        if (value.IsNone()) {
            erase(key);
        } else {
            insert_or_assign(key, value);
        }
    }
}

std::string Encode(const Values& values) {
    std::string bytes;
    {
        // The streams work in a buffer larger than what has been written and trim the string when
        // destroyed, so `bytes` has its final length only after this block.
        google::protobuf::io::StringOutputStream sink(&bytes);
        CodedOutputStream out(&sink);
        Writer(out).WriteAll(values);
    }
    return bytes;
}

std::optional<Values> Decode(std::string_view bytes) {
    if (bytes.empty()) return Values{};
    return Reader(bytes).ReadAll();
}

}  // namespace Ovyn::Relay
