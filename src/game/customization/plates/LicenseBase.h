#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Ovyn {

class Template;
class TextInput;

/// A licence plate: a panel of text fields in one country's style. It is stored and sent as its plate string, the
/// country's number and the stored fields joined by '_', without any escaping.
class LicenseBase : public Component {
public:
    /// The numbers are stored, and the names are those of the templates under "Licenses/".
    enum class Country {
        // clang-format off
        Ovyn, Jordan, Bahrain, Kuwait, KSA, Oman, Qatar, UAE_AbuDhabi, UAE_Dubai,
        Iraq, Egypt, Libya, Sudan, Yemen, Turkey, Palestine,
        // clang-format on
    };

    bool IsReadOnly = true;
    /// Tells the car which of its two plate scales to use.
    bool IsWide = false;
    Country LicenseCountry = Country::Ovyn;

    static void Describe(Description<LicenseBase>& type);

    /// None when the string's first part is no number of a country.
    static std::optional<Country> CountryOf(const std::string& licenseString);
    /// The template for the string's country. None, after a logged error, when there is no such country or template.
    static std::shared_ptr<Template> GetLicenseFromResources(const std::string& licenseString);
    static std::string ClearZerosFromNumber(const std::string& number);

    std::string LicenseString() const { return GetLicensePlate(); }
    void SetLicenseString(const std::string& value) { SetLicensePlate(value); }
    std::string GetLicensePlate() const;
    /// The string's own country is not looked at. One with too few parts gives the style's defaults.
    void SetLicensePlate(const std::string& value);

    void SetReadOnly();
    void EnableEditing();
    void ClearAllFields();
    void SetScale(const Vec3& scale) { Node().SetLocalScale(scale); }
    void ScaleToFitCar() { SetScale(GetStyle().FitScale); }

protected:
    struct StoredField {
        Ref<TextInput> Field;
        const char* Default;
    };

    struct Style {
        Vec3 FitScale;
        /// In the order of the plate string.
        std::vector<StoredField> Stored;
    };

    virtual Style GetStyle() const = 0;
    /// Takes one text for each stored field. A style with twin fields fills those too.
    virtual void Fill(const std::vector<std::string>& texts);
    void OnCreate() override;

private:
    std::vector<TextInput*> AllFields() const;
    void ShowSamples();
    void SetEditable(bool editable);
};

}  // namespace Ovyn
