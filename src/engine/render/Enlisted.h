#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Ovyn {

/// A component that stands in a list of its kind while it is enabled, so that drawing never walks the scenes.
template <class Kind>
class Enlisted : public Component {
public:
    /// In the order they were enabled.
    static const std::vector<Kind*>& AllEnabled() { return enabled; }

    void OnEnable() override { enabled.push_back(static_cast<Kind*>(this)); }
    void OnDisable() override { std::erase(enabled, static_cast<Kind*>(this)); }

private:
    static inline std::vector<Kind*> enabled;
};

}  // namespace Ovyn
