#pragma once

#include "game/common/TolvexSingleton.h"

namespace Ovyn {

class Label;

/// Shows a short text for a moment, in the label on its object. Without a label it does nothing.
class TolvexCarInfoLabel : public TolvexSingleton<TolvexCarInfoLabel> {
public:
    /// For a second and a half.
    void ShowInfo(std::string info);
    Routine ShowInfoCo(std::string info, float time);

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<Label> text;
    float timer = 1;      // s since the last text; the authored one shows for the rest of the time
    float heldUntil = 0;  // by ShowInfoCo
};

}  // namespace Ovyn
