/*
 * Gives each plain country style its text fields, its scale on a car and its default texts.
 * LicenseBase does the rest through GetStyle: the order of the fields in Stored is their order in
 * the plate string, and the inherited Fill writes them one by one. Styles of one layout share a
 * base that holds the fields, so a subclass adds little more than its scale.
 */
#pragma once

#include "engine/ui/TextInput.h"
#include "game/customization/plates/LicenseBase.h"

// The styles whose fields are all stored as they are typed.
namespace Ovyn {

class OneNumberLicense : public LicenseBase {
public:
    Ref<TextInput> number;

    static void Describe(Description<OneNumberLicense>& type) {
        type.Base<LicenseBase>();
        OVYN_FIELDS(type, number);
    }

protected:
    // A single stored field: any string with a second part fills it.
    Style StyleWith(const Vec3& fitScale) const { return {fitScale, {{number, "Ovyn"}}}; }
};

/// Also the style of the game's own plate.
class LicenseBahrain : public OneNumberLicense {
    Style GetStyle() const override { return StyleWith({0.235f, 0.17f, 0.16f}); }
};

class LicenseIraq : public OneNumberLicense {
    Style GetStyle() const override { return StyleWith({0.23f, 0.36f, 0.172f}); }
};

class LicenseQatar : public OneNumberLicense {
    Style GetStyle() const override { return StyleWith({0.261f, 0.19f, 0.16f}); }
};

// The top number comes first in the string, so a Kuwaiti plate with the defaults reads "3_1_Ovyn".
class StackedLicense : public LicenseBase {
public:
    Ref<TextInput> topNumber;
    Ref<TextInput> bottomNumber;

    static void Describe(Description<StackedLicense>& type) {
        type.Base<LicenseBase>();
        OVYN_FIELDS(type, topNumber, bottomNumber);
    }

protected:
    Style StyleWith(const Vec3& fitScale) const { return {fitScale, {{topNumber, "1"}, {bottomNumber, "Ovyn"}}}; }
};

class LicenseJordan : public StackedLicense {
    Style GetStyle() const override { return StyleWith({0.24f, 0.19f, 0.19f}); }
};

class LicenseKuwait : public StackedLicense {
    Style GetStyle() const override { return StyleWith({0.24f, 0.17f, 0.16f}); }
};

class LicenseLibya : public StackedLicense {
    Style GetStyle() const override { return StyleWith({0.26f, 0.17f, 0.16f}); }
};

// Holds only the fields: the two styles below differ in their defaults as well as their scale, so
// each writes its whole Style.
class SideBySideLicense : public LicenseBase {
public:
    Ref<TextInput> leftNumber;
    Ref<TextInput> rightNumber;

    static void Describe(Description<SideBySideLicense>& type) {
        type.Base<LicenseBase>();
        OVYN_FIELDS(type, leftNumber, rightNumber);
    }
};

class LicenseAbuDhabi : public SideBySideLicense {
    Style GetStyle() const override { return {{0.205f, 0.25f, 0.195f}, {{leftNumber, "1"}, {rightNumber, "Ovyn"}}}; }
};

class LicensePalestine : public SideBySideLicense {
    Style GetStyle() const override { return {{0.18f, 0.3f, 0.195f}, {{leftNumber, "KZQ"}, {rightNumber, "1"}}}; }
};

// Three stored fields, so a string needs at least four parts, as in "14_15_GMT_123"; with fewer,
// all three defaults are used.
class LicenseTurkey : public LicenseBase {
public:
    Ref<TextInput> leftNumber;
    Ref<TextInput> letter;
    Ref<TextInput> rightNumber;

    static void Describe(Description<LicenseTurkey>& type) {
        type.Base<LicenseBase>();
        OVYN_FIELDS(type, leftNumber, letter, rightNumber);
    }

private:
    Style GetStyle() const override {
        return {{0.19f, 0.28f, 0.18f}, {{leftNumber, "15"}, {letter, "GMT"}, {rightNumber, "123"}}};
    }
};

// The letter is stored before the number: "8_A_Ovyn".
class LicenseDubai : public LicenseBase {
public:
    Ref<TextInput> letter;
    Ref<TextInput> number;

    static void Describe(Description<LicenseDubai>& type) {
        type.Base<LicenseBase>();
        OVYN_FIELDS(type, letter, number);
    }

private:
    Style GetStyle() const override { return {{0.19f, 0.28f, 0.18f}, {{letter, "A"}, {number, "Ovyn"}}}; }
};

}  // namespace Ovyn
