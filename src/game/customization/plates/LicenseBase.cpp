/*
 * Turns plate strings into filled plates and filled plates back into strings.
 * GetLicenseFromResources picks the template by the string's country, SetLicensePlate hands one
 * text per stored field to the virtual Fill, and GetLicensePlate reads the same fields back.
 * GetStyle supplies their order and defaults, so reordering them changes how saved strings are
 * read. OnCreate readies the fields for display or editing.
 */
#include "game/customization/plates/LicenseBase.h"

#include <array>

#include "engine/core/Strings.h"
#include "engine/core/Utf8.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"

namespace Ovyn {
namespace {

constexpr std::string_view kSeparator = "_";
constexpr std::array kCountryNames{"Ovyn",  "Jordan",       "Bahrain",   "Kuwait",   "KSA",   "Oman",
                                   "Qatar", "UAE_AbuDhabi", "UAE_Dubai", "Iraq",     "Egypt", "Libya",
                                   "Sudan", "Yemen",        "Turkey",    "Palestine"};

// Indexed by country number. The weak pointers share a template among plates while something else
// holds it, and let it go afterwards.
std::array<std::weak_ptr<Template>, kCountryNames.size()> _pooledLicenseObjects;

}  // namespace

void LicenseBase::Describe(Description<LicenseBase>& type) {
    OVYN_FIELDS(type, IsReadOnly, IsWide, LicenseCountry);
    type.Property("LicenseString", &LicenseBase::LicenseString);
    type.Method("SetLicensePlate", &LicenseBase::SetLicensePlate);
}

std::optional<LicenseBase::Country> LicenseBase::CountryOf(const std::string& licenseString) {
    // A first part that is no number becomes -1 and fails the range check. With sixteen countries,
    // "3_1_Ovyn" gives 3, Kuwait, while "16_1" gives none.
    const int number = ParseInt(Split(licenseString, kSeparator).front()).value_or(-1);
    if (number < 0 || number >= std::ssize(kCountryNames)) return std::nullopt;
    return static_cast<Country>(number);
}

std::shared_ptr<Template> LicenseBase::GetLicenseFromResources(const std::string& licenseString) {
    const std::optional<Country> country = CountryOf(licenseString);
    if (!country) {
        Log::Error("[LicenseBase] The plate {:.40} names no country.", Json(licenseString).Dump());
        return nullptr;
    }
    const auto slot = static_cast<std::size_t>(*country);
    // An expired or empty slot locks to null and is loaded again, so a failed load is tried afresh
    // on the next call.
    std::shared_ptr<Template> plate = _pooledLicenseObjects[slot].lock();
    if (!plate)
        _pooledLicenseObjects[slot] = plate = Assets::Load<Template>(fmt::format("Licenses/{}", kCountryNames[slot]));
    return plate;
}

// "007" becomes "7". With nothing but zeros the search finds no position, the minimum falls back
// to the size, and the result is empty, not "0".
std::string LicenseBase::ClearZerosFromNumber(const std::string& number) {
    return number.substr(std::min(number.find_first_not_of('0'), number.size()));
}

std::string LicenseBase::GetLicensePlate() const {
    std::vector<std::string> parts{std::to_string(static_cast<int>(LicenseCountry))};
    for (const StoredField& stored : GetStyle().Stored) parts.push_back(stored.Field->Text());
    return Join(parts, kSeparator);
}

void LicenseBase::SetLicensePlate(const std::string& value) {
    const std::vector<StoredField> stored = GetStyle().Stored;
    const std::vector<std::string> parts = Split(value, kSeparator);
    std::vector<std::string> texts;
    texts.reserve(stored.size());
    for (size_t i = 0; i < stored.size(); ++i) {
        // The country takes parts[0], hence the shift by one and the need for more parts than
        // fields. Two stored fields need three parts: "5_1111" gives both defaults, and parts
        // beyond the third are ignored.
        texts.push_back(parts.size() > stored.size() ? parts[i + 1] : stored[i].Default);
    }
    Fill(texts);
}

void LicenseBase::SetReadOnly() {
    SetEditable(false);
}

void LicenseBase::EnableEditing() {
    SetEditable(true);
}

void LicenseBase::ClearAllFields() {
    for (TextInput* field : AllFields()) field->SetText("");
}

// A plate string may come from another player, whose fields need not have kept to their limits.
void LicenseBase::Fill(const std::vector<std::string>& texts) {
    const std::vector<StoredField> stored = GetStyle().Stored;
    for (size_t i = 0; i < stored.size(); ++i) {
        TextInput& field = *stored[i].Field;
        const bool isLimited = field.CharacterLimit > 0;
        field.SetText(isLimited ? Utf8::Substring(texts[i], 0, field.CharacterLimit) : texts[i]);
    }
}

void LicenseBase::OnCreate() {
    SetEditable(!IsReadOnly);
    if (!IsReadOnly) ShowSamples();
    // The plate string has no escape for its separator, so a typed one would split a field when the plate is read.
    for (TextInput* field : AllFields()) {
        // Fields with a content type, a validation or a handler of their own keep it; only
        // unrestricted ones get the filter.
        const bool isFree = field->Content == TextInput::ContentType::Standard &&
                            field->Validation == TextInput::CharacterValidation::None && !field->OnValidateInput;
        if (!isFree) continue;
        field->OnValidateInput = [](const std::string&, int, char32_t typed) {
            return typed == kSeparator.front() ? U'\0' : typed;
        };
    }
}

// An empty field of a plate being edited shows, dimmed, what the style's own plate holds there: a number in the
// country's form. The hints are the fields' own, so a plate on a car, which is never edited, shows none.
void LicenseBase::ShowSamples() {
    const std::vector<TextInput*> fields = AllFields();
    std::vector<std::string> typed;
    // Fill overwrites the fields, twins included, so the present texts are set aside here and put
    // back below.
    for (const TextInput* field : fields) typed.push_back(field->Text());
    std::vector<std::string> samples;
    for (const StoredField& stored : GetStyle().Stored) samples.emplace_back(stored.Default);
    Fill(samples);
    for (size_t i = 0; i < fields.size(); ++i) {
        // Read after Fill, so a hint looks as the text of a real plate would, and twin fields get
        // theirs too.
        if (Label* hint = fields[i]->Placeholder ? fields[i]->Placeholder->Get<Label>() : nullptr) {
            hint->SetText(fields[i]->Text());
        }
        // Silent, so that putting back a primary field does not set off the rewriting of its twin.
        fields[i]->SetTextSilently(typed[i]);
    }
}

std::vector<TextInput*> LicenseBase::AllFields() const {
    return Node().GetAllInChildren<TextInput>(Inactive::Include);
}

// A field's image is the patch that invites typing.
void LicenseBase::SetEditable(bool editable) {
    for (TextInput* field : AllFields()) {
        field->SetInteractable(editable);
        // A field that is ReadOnly by itself gets no patch even on an editable plate.
        if (Image* patch = field->Node().Get<Image>()) patch->SetEnabled(editable && !field->ReadOnly);
    }
}

}  // namespace Ovyn
