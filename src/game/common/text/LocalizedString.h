#pragma once

#include <string>
#include <vector>

#include "engine/core/Describe.h"

namespace Ovyn {

/// A text in both languages. In content: ["العربية", "English"].
struct LocalizedString {
    /// Arabic as it is written, then English.
    std::vector<std::string> Text{"", ""};
    /// The Arabic text in display form, for editing tools: the game never reads it.
    std::string FixedArabic;

    LocalizedString() = default;
    LocalizedString(std::string arabic, std::string english) : Text{std::move(arabic), std::move(english)} {}
    explicit LocalizedString(std::vector<std::string> texts) : Text(std::move(texts)) {}

    /// The current language's text as written: for storing, comparing and for labels that shape by themselves.
    std::string GetValue() const;
    /// The current language's text, ready for a label.
    std::string GetValueFixed() const;
    /// Both texts ready for a label, as `LanguageSelector::Text` wants them.
    std::vector<std::string> GetAllFixed() const;

    operator std::string() const { return GetValue(); }
    std::string ToString() const { return GetValueFixed(); }

    /// Refreshes `FixedArabic`.
    void OnValidate();

    static LocalizedString FromJson(const Json& json);
    static void Describe(Description<LocalizedString>& type);
};

}  // namespace Ovyn
