/*
 * Keeps the receipts as one JSON file in the output folder.
 */
#include "bake/frame/Ledger.h"

#include <nlohmann/json.hpp>

#include "bake/frame/Files.h"

namespace Ovyn::Bake {

constexpr const char* kLedgerFile = "ledger.json";

// Reading requires all four fields: a receipt that lacks one throws, and `LoadLedger` starts
// empty.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Receipt, kind, code, inputs, outputs)

Ledger LoadLedger(const std::filesystem::path& output) {
    try {
        return nlohmann::json::parse(ReadFile(output / kLedgerFile).value_or("{}")).get<Ledger>();
    } catch (const nlohmann::json::exception&) {
        return {};
    }
}

void SaveLedger(const std::filesystem::path& output, const Ledger& ledger) {
    WriteFile(output / kLedgerFile, nlohmann::json(ledger).dump(1));
}

}  // namespace Ovyn::Bake
