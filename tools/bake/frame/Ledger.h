#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace Ovyn::Bake {

/// What the last bake of one source read and wrote.
struct Receipt {
    std::string kind;
    std::string code;                           ///< the fingerprint of the kind's generator
    std::map<std::string, std::string> inputs;  ///< fingerprints by path
    std::set<std::string> outputs;
};

/// Receipts by source file, kept in the output folder.
using Ledger = std::map<std::string, Receipt>;

/// Empty when there is none or it is damaged: then everything is baked anew.
Ledger LoadLedger(const std::filesystem::path& output);
void SaveLedger(const std::filesystem::path& output, const Ledger& ledger);

}  // namespace Ovyn::Bake
