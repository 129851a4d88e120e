#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace Ovyn {

/// The one catalogue of its type, loaded on first use and kept for the run. A missing one is a logged error, gives
/// none, and is tried again at the next use.
template <class T>
std::shared_ptr<T> KeptCatalogue(const std::string& path, std::string_view errorIfMissing) {
    static std::shared_ptr<T> kept;
    if (!kept) kept = Assets::TryLoad<T>(path);
    if (!kept) Log::Error("{}", errorIfMissing);
    return kept;
}

template <class T>
std::shared_ptr<T> KeptCatalogue(const std::string& path) {
    static const std::string error = fmt::format("[Ovyn] FETAL: {} object NOT Found !!!", TypeOf<T>().Name);
    return KeptCatalogue<T>(path, error);
}

}  // namespace Ovyn
