/*
 * Answers texts by key from a table that is loaded on first use and then kept. Get and GetFixed
 * both go through Find, which logs a missing key or table and returns null; they then give back
 * the key itself.
 */
#include "game/common/text/Translation.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "game/common/text/StringExtension.h"

namespace Ovyn {

void LocalizedWordEntry::Describe(Description<LocalizedWordEntry>& type) {
    OVYN_FIELDS(type, Key, Value, DisplayForm);
}

void LocalizedWordEntry::AfterRead() {
    // From here on the entry's Arabic is in display form, so even Get returns it shaped.
    if (DisplayForm) Value.Text = Value.GetAllFixed();
}

void Translation::Describe(Description<Translation>& type) {
    OVYN_FIELDS(type, LocalizedWords);
}

std::shared_ptr<Translation> Translation::Instance() {
    // Only a loaded table is kept; after a failed load the next call tries again.
    if (!_instance) _instance = Assets::Load<Translation>("Translation");
    return _instance;
}

std::string Translation::Get(std::string_view key) {
    const LocalizedWordEntry* entry = Find(key);
    return entry ? entry->Value.GetValue() : std::string(key);
}

std::string Translation::GetFixed(std::string_view key) {
    const LocalizedWordEntry* entry = Find(key);
    if (!entry) return std::string(key);
    // Entries marked DisplayForm were shaped in AfterRead and must not be shaped twice.
    return entry->DisplayForm ? entry->Value.GetValue() : StringExtension::FixRtlLetters(entry->Value.GetValue());
}

void Translation::OnValidate() {
    for (LocalizedWordEntry& entry : LocalizedWords) entry.Value.OnValidate();
}

const LocalizedWordEntry* Translation::Find(std::string_view key) {
    if (const std::shared_ptr<Translation> table = Instance()) {
        // Searches from the front, so the first of duplicate keys wins.
        const auto entry = std::ranges::find(table->LocalizedWords, key, &LocalizedWordEntry::Key);
        // The pointer outlives the local table because _instance still owns it, but it holds only
        // while LocalizedWords is not resized.
        if (entry != table->LocalizedWords.end()) return &*entry;
    }
    Log::Error("[Translation]: No such key! , {}", key);
    return nullptr;
}

}  // namespace Ovyn
