#pragma once

#include <optional>
#include <string>

#include "services/relay/Value.h"

namespace Ovyn {

/// The three values that a networked car is created with.
struct CarInstantiationData {
    std::optional<std::string> CustomDataJson;
    bool IsBot = false;
    std::string NickName;

    Relay::Values ToValues() const { return {CustomDataJson.value_or(""), IsBot, NickName}; }

    /// A value that is missing or of another type keeps its default.
    static CarInstantiationData FromValues(Relay::Values values) {
        values.resize(3);
        return {values[0].As<std::string>(), values[1].As<bool>().value_or(false),
                values[2].As<std::string>().value_or("")};
    }
};

}  // namespace Ovyn
