#pragma once

#include <string>

#include "engine/scene/Template.h"

namespace Ovyn::Ads {

/// A screen that stands in for one of the system's: it lies over the game, outlives scene loads, and has the back key
/// to itself whatever the game does meanwhile.
class ModalScreen : public Component {
public:
    /// A new copy of the template; none, after a logged error, when that cannot be loaded.
    template <class Screen>
    static Screen* Open(const std::string& templatePath) {
        SceneObject* object = Instantiate(templatePath);
        return object ? object->Get<Screen>() : nullptr;
    }

    void OnCreate() override;
    void OnLateFrame() override;

protected:
    virtual void OnBack() {}
    /// Takes the screen away at once.
    void Dismiss();

private:
    void HoldBackGate();
};

}  // namespace Ovyn::Ads
