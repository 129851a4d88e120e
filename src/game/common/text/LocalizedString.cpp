/*
 * Holds one text in Arabic and English and picks between them by the language stored at the moment
 * of the call, so the same object answers differently after a change. The display forms are made
 * on copies, which leaves Text as it was.
 */
#include "game/common/text/LocalizedString.h"

#include "engine/core/Records.h"
#include "game/common/text/LanguageSelector.h"
#include "game/common/text/StringExtension.h"

namespace Ovyn {

void LocalizedString::Describe(Description<LocalizedString>& type) {
    OVYN_FIELDS(type, Text, FixedArabic);
}

LocalizedString LocalizedString::FromJson(const Json& json) {
    // Only content is held to exactly two texts. The vector constructor takes any number, hence
    // the size checks below.
    if (json.Items().size() != 2) throw JsonError("expected [Arabic, English]");
    return LocalizedString(Ovyn::FromJson<std::vector<std::string>>(json));
}

std::string LocalizedString::GetValue() const {
    const std::size_t slot = LanguageSelector::IsArabic() ? 0 : 1;
    return slot < Text.size() ? Text[slot] : "";
}

std::string LocalizedString::GetValueFixed() const {
    return LanguageSelector::IsArabic() ? StringExtension::FixRtlLetters(GetValue()) : GetValue();
}

std::vector<std::string> LocalizedString::GetAllFixed() const {
    std::vector<std::string> texts = Text;
    if (!texts.empty()) texts[0] = StringExtension::FixRtlLetters(texts[0]);
    return texts;
}

void LocalizedString::OnValidate() {
    if (Text.size() > 1) FixedArabic = StringExtension::FixRtlLetters(Text[0]);
}

}  // namespace Ovyn
