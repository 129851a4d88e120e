#pragma once

#include <string>
#include <string_view>

namespace Ovyn {

/// A language and the region it is spoken in, as the device is set up.
struct Locale {
    std::string Language;  ///< "ar"; empty for the plain "C" locale.
    std::string Region;    ///< "JO"; empty when the setting names none.

    /// "ar-JO".
    std::string Name() const;

    /// From LC_ALL, LC_MESSAGES or LANG, whichever is set first.
    static Locale Current();

    /// Reads a setting such as "ar_JO.UTF-8".
    static Locale Parse(std::string_view setting);
};

}  // namespace Ovyn
