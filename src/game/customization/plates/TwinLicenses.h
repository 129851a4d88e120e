#pragma once

#include <string>

#include "game/customization/plates/LicenseBase.h"

// The styles that show a field a second time, in the other script. Their templates bind each edit of a primary field
// to the operation that rewrites its twin.
namespace Ovyn {

class LicenseOman : public LicenseBase {
public:
    Ref<TextInput> englishNumber;
    Ref<TextInput> arabicLetter;
    Ref<TextInput> englishLetter;

    static void Describe(Description<LicenseOman>& type);

    /// Each gives a space for what is none of the eighteen letters of Omani plates.
    static char32_t GetLetterMapping(char32_t letter);
    static char32_t GetReverseMapping(char32_t letter);
    static std::string GetStringMapping(const std::string& letters);

    void SetLetterValues(const std::string& englishLetters);
    void SetLicenseValues(const std::string& englishNumbers, const std::string& englishLetters);

private:
    Style GetStyle() const override;
    void Fill(const std::vector<std::string>& texts) override { SetLicenseValues(texts[0], texts[1]); }
};

/// A number and letters, each in both scripts.
class BilingualLicense : public LicenseBase {
public:
    Ref<TextInput> arabicNumber;
    Ref<TextInput> englishNumber;
    Ref<TextInput> arabicLetter;
    Ref<TextInput> englishLetter;

    static void Describe(Description<BilingualLicense>& type);

    /// The same number in both scripts.
    void SetNumberValues(const std::string& englishNumbers) { SetNumberValues(englishNumbers, englishNumbers); }
    void SetNumberValues(const std::string& englishNumbers, const std::string& arabicNumbers);
    /// The same letters in both fields.
    void SetLetterValues(const std::string& englishLetters) { SetLetterValues(englishLetters, englishLetters); }
    void SetLetterValues(const std::string& englishLetters, const std::string& arabicLetters);
};

class LicenseEgypt : public BilingualLicense {
public:
    void SetLicenseValues(const std::string& englishNumbers, const std::string& englishLetters);

private:
    Style GetStyle() const override;
    void Fill(const std::vector<std::string>& texts) override { SetLicenseValues(texts[0], texts[1]); }
};

class LicenseKSA : public BilingualLicense {
public:
    void SetLicenseValues(const std::string& englishNumbers, const std::string& englishLetters,
                          const std::string& arabicNumbers, const std::string& arabicLetters);

private:
    Style GetStyle() const override;
    void Fill(const std::vector<std::string>& texts) override {
        SetLicenseValues(texts[0], texts[1], texts[2], texts[3]);
    }
};

/// Two numbers, typed into the Arabic fields, which show Arabic-Indic digits when a plate string fills them. Their
/// twins in Western digits are what is stored.
class TwoNumberLicense : public LicenseBase {
public:
    Ref<TextInput> leftArabicNumber;
    Ref<TextInput> leftEnglishNumber;
    Ref<TextInput> rightArabicNumber;
    Ref<TextInput> rightEnglishNumber;

    static void Describe(Description<TwoNumberLicense>& type);

    void SetLeftNumberValues(const std::string& value);
    void SetRightNumberValues(const std::string& value);
    void SetLicenseValues(const std::string& leftNumbers, const std::string& rightNumbers);

protected:
    Style StyleWith(const Vec3& fitScale) const;

private:
    virtual std::string InWesternDigits(const std::string& value) const = 0;

    void Fill(const std::vector<std::string>& texts) override { SetLicenseValues(texts[0], texts[1]); }
};

class LicenseSudan : public TwoNumberLicense {
    Style GetStyle() const override { return StyleWith({0.2f, 0.16f, 0.16f}); }
    std::string InWesternDigits(const std::string& value) const override;
};

class LicenseYemen : public TwoNumberLicense {
public:
    static constexpr int LEFT_NUMBER_MAX_LENGTH = 2;
    static constexpr int RIGHT_NUMBER_MAX_LENGTH = 6;

private:
    /// Holds what can be typed to the limits.
    void OnCreate() override;
    Style GetStyle() const override { return StyleWith({0.26f, 0.17f, 0.16f}); }
    std::string InWesternDigits(const std::string& value) const override;
};

}  // namespace Ovyn
