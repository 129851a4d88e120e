/*
 * Wraps PCRE2. The constructor compiles an expression and prepares everything that a search needs,
 * `Find` runs one bounded search, and `ReplaceAll` repeats `Find` along the text. Each search
 * writes its result into match data that the pattern owns, so even the const methods must not run
 * on two threads at once.
 */
#include "engine/platform/Pattern.h"

// Must stand before the include: `pcre2.h` needs it to give the plain function names their 8-bit
// meaning.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <fmt/format.h>
#include <pcre2.h>

#include <array>
#include <stdexcept>

namespace Ovyn {
namespace {

constexpr std::uint32_t kOptions = PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF;
constexpr std::size_t kFirstStackSize = 32 * 1024;
constexpr std::size_t kLargestStackSize = 1024 * 1024;

// An empty view may hold a null pointer, so it is replaced by a valid one.
PCRE2_SPTR Units(std::string_view text) {
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

pcre2_code* Compile(std::string_view expression) {
    int error = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code* code = pcre2_compile(Units(expression), expression.size(), kOptions, &error, &offset, nullptr);
    if (code) return code;

    std::array<PCRE2_UCHAR, 256> message{};
    pcre2_get_error_message(error, message.data(), message.size());
    throw std::invalid_argument(
        fmt::format("Bad pattern at offset {}: {}", offset, reinterpret_cast<const char*>(message.data())));
}

// The freeing function is part of the type, so the pointer stores no deleter.
template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

}  // namespace

struct Pattern::Compiled {
    Owned<pcre2_code, pcre2_code_free> code;
    // One pair of offsets is enough, as only the bounds of the whole match are read, not those of
    // groups.
    Owned<pcre2_match_data, pcre2_match_data_free> match{pcre2_match_data_create(1, nullptr)};
    Owned<pcre2_match_context, pcre2_match_context_free> context{pcre2_match_context_create(nullptr)};
    Owned<pcre2_jit_stack, pcre2_jit_stack_free> stack{
        pcre2_jit_stack_create(kFirstStackSize, kLargestStackSize, nullptr)};
};

Pattern::Pattern(std::string_view expression, std::uint32_t stepLimit) : compiled(std::make_unique<Compiled>()) {
    compiled->code.reset(Compile(expression));
    pcre2_jit_compile(compiled->code.get(), PCRE2_JIT_COMPLETE);  // where this is refused, the interpreter serves
    // The context only borrows the stack, so both live in `Compiled` and last equally long.
    pcre2_jit_stack_assign(compiled->context.get(), nullptr, compiled->stack.get());
    pcre2_set_match_limit(compiled->context.get(), stepLimit);
}

// These are defined here because `unique_ptr` needs the complete `Compiled` to destroy it. A
// pattern that was moved from holds none and must not search.
Pattern::Pattern(Pattern&&) noexcept = default;
Pattern& Pattern::operator=(Pattern&&) noexcept = default;
Pattern::~Pattern() = default;

Pattern::Result Pattern::Find(std::string_view text, std::size_t from) const {
    const int status = pcre2_match(compiled->code.get(), Units(text), text.size(), from, 0, compiled->match.get(),
                                   compiled->context.get());
    if (status == PCRE2_ERROR_NOMATCH) return {Outcome::NoMatch};
    // A status of 0 is still a match: it says that the expression has more groups than the one
    // pair has room for. Other negative values, such as a reached step limit, mean that the search
    // did not finish.
    if (status < 0) return {Outcome::GaveUp};
    const PCRE2_SIZE* span = pcre2_get_ovector_pointer(compiled->match.get());
    return {Outcome::Match, span[0], span[1]};
}

std::optional<std::string> Pattern::ReplaceAll(std::string_view text, std::string_view replacement) const {
    std::string result;
    std::size_t copied = 0;
    for (std::size_t from = 0; from < text.size();) {
        const Result found = Find(text, from);
        if (found.outcome == Outcome::GaveUp) return std::nullopt;
        if (found.outcome == Outcome::NoMatch) break;
        // The replacement goes in as it is, with no references to groups.
        result.append(text.substr(copied, found.begin - copied)).append(replacement);
        copied = found.end;
        // After an empty match the search moves on one byte, or it would find the same match
        // forever. `copied` stays behind, so the byte stepped over still reaches the result.
        from = found.end > found.begin ? found.end : found.end + 1;
    }
    return result.append(text.substr(copied));
}

}  // namespace Ovyn
