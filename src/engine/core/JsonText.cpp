/*
 * Turns text into Json values and back. Parsing streams events from nlohmann's parser into
 * Builder, which keeps the unfinished containers on a stack and moves each into its parent when it
 * closes. Writing walks the tree recursively, with Write choosing by kind and WriteContainer
 * calling it again for the members. Load adds the file name to whatever parsing reports.
 */
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Json.h"
#include "engine/core/Utf8.h"

namespace Ovyn {
namespace {

/// Builds a Json from the parser's events.
class Builder : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit Builder(int maxDepth) : maxDepth(maxDepth) {}

    // Filled once the outermost container closes, or at once when the whole text is a single
    // scalar.
    Json Root;

    bool null() override { return Put({}); }
    bool boolean(bool flag) override { return Put(flag); }
    bool number_integer(number_integer_t number) override { return Put(number); }
    bool number_unsigned(number_unsigned_t number) override {
        // Numbers above the int64 range are kept as doubles, at the cost of exact digits: 2^63 no
        // longer reads as IsInteger.
        return std::in_range<std::int64_t>(number) ? Put(number) : Put(static_cast<double>(number));
    }
    bool number_float(number_float_t number, const string_t&) override { return Put(number); }
    bool string(string_t& text) override { return Put(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::Map()); }
    bool start_array(std::size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& name) override {
        // The entry waits with a null value until Put fills the last one, so a key must arrive
        // before its value.
        open.back().Entries().emplace_back(std::move(name), Json());
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
        const std::string_view message = error.what();
        // The library starts its messages with a bracketed id, which is cut off here. Throwing
        // leaves sax_parse directly.
        throw JsonError(std::string(message.substr(message.find("] ") + 2)));
    }

private:
    bool Put(Json value) {
        if (open.empty()) {
            Root = std::move(value);
        } else if (open.back().IsArray()) {
            open.back().Add(std::move(value));
        } else {
            open.back().Entries().back().second = std::move(value);
        }
        return true;
    }

    bool Open(Json container) {
        // Checked before the push: with maxDepth 1, [1] parses but [[1]] throws at the second
        // bracket. The limit also bounds how deep Write recurses over a parsed value.
        if (open.size() >= maxDepth) throw JsonError("nested too deeply");
        open.push_back(std::move(container));
        return true;
    }

    bool Close() {
        Json container = std::move(open.back());
        // Popped before Put, so that Put sees the parent, or an empty stack for the outermost
        // container.
        open.pop_back();
        return Put(std::move(container));
    }

    int maxDepth;
    // Containers begun but not yet closed, the innermost last.
    std::vector<Json> open;
};

void WriteText(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : Utf8::Repaired(text)) {
        if (c == '"' || c == '\\') {
            out += {'\\', c};
        } else if (c == '\n') {
            out += "\\n";
        } else if (c >= 0 && c < ' ') {
            out += fmt::format("\\u{:04x}", static_cast<int>(c));
        } else {
            out += c;
        }
    }
    out += '"';
}

void WriteNumber(std::string& out, double number) {
    const std::string digits = std::isfinite(number) ? fmt::format("{}", number) : "null";
    out += digits;
    // fmt prints 1.0 as 1, which would read back as an integer, so it gets a ".0". The search
    // includes 'n' so that "null" is left alone, and 'e' for forms like 1e+20.
    if (digits.find_first_of(".en") == std::string::npos) out += ".0";
}

void Write(std::string& out, const Json& json, int indent, int depth);

void WriteContainer(std::string& out, const Json& json, int indent, int depth) {
    const auto newLine = [&](int level) {
        // At indent 2, level 3 starts a line with 6 spaces; at indent 0 nothing is written.
        if (indent > 0) out.append("\n").append(static_cast<size_t>(level) * indent, ' ');
    };
    out += json.IsArray() ? '[' : '{';
    for (size_t i = 0; i < json.Size(); ++i) {
        if (i > 0) out += ',';
        newLine(depth + 1);
        if (json.IsObject()) {
            WriteText(out, json.Entries()[i].first);
            out += indent > 0 ? ": " : ":";
        }
        Write(out, json.IsArray() ? json[i] : json.Entries()[i].second, indent, depth + 1);
    }
    // Skipped for an empty container, which stays [] or {} on one line.
    if (json.Size() > 0) newLine(depth);
    out += json.IsArray() ? ']' : '}';
}

void Write(std::string& out, const Json& json, int indent, int depth) {
    if (json.IsNull()) {
        out += "null";
    } else if (json.IsBool()) {
        out += json.AsBool() ? "true" : "false";
    } else if (json.IsInteger()) {
        out += std::to_string(json.AsInt64());
    } else if (json.IsNumber()) {
        WriteNumber(out, json.AsDouble());
    } else if (json.IsString()) {
        WriteText(out, json.AsString());
    } else {
        WriteContainer(out, json, indent, depth);
    }
}

}  // namespace

Json Json::Parse(std::string_view text, int maxDepth) {
    Builder builder(maxDepth);
    // The last two flags demand that the whole text is consumed, so trailing characters are an
    // error, and let comments pass.
    nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, true, true);
    // A member of a local isn't moved implicitly; without std::move the whole tree would be
    // copied.
    return std::move(builder.Root);
}

Json Json::Load(const std::filesystem::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) throw JsonError(fmt::format("{}: cannot be read", file.string()));
    try {
        return Parse((std::ostringstream() << stream.rdbuf()).str());
    } catch (const JsonError& error) {
        throw JsonError(fmt::format("{}: {}", file.string(), error.what()));
    }
}

std::string Json::Dump(int indent) const {
    std::string out;
    Write(out, *this, indent, 0);
    return out;
}

}  // namespace Ovyn
