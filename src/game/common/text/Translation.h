#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "game/common/text/LocalizedString.h"

namespace Ovyn {

struct LocalizedWordEntry {
    std::string Key;
    LocalizedString Value;
    /// Marks a text that code fills in and puts straight on a label: its Arabic is shaped when the table is loaded.
    bool DisplayForm = false;

    void AfterRead();
    static void Describe(Description<LocalizedWordEntry>& type);
};

/// The texts that code asks for by key: catalogues/Translation.json.
class Translation : public Asset {
public:
    std::vector<LocalizedWordEntry> LocalizedWords{
        {"quit-msg", {"الخروج من اللعبة", "Quit"}},
        {"are-you-sure", {"هل انت متأكد؟", "Are you sure?"}},
        {"ok", {"حسناً", "OK"}},
        {"cancel", {"إلغاء", "CANCEL"}},
    };

    static std::shared_ptr<Translation> Instance();

    /// The text in the current language, as the table holds it. A missing key is logged and answered itself.
    static std::string Get(std::string_view key);
    /// As `Get`, ready for a label.
    static std::string GetFixed(std::string_view key);

    void OnValidate();

    static void Describe(Description<Translation>& type);

private:
    static const LocalizedWordEntry* Find(std::string_view key);

    static inline std::shared_ptr<Translation> _instance;
};

}  // namespace Ovyn
