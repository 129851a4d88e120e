#pragma once

#include "engine/ui/Frame.h"
#include "engine/ui/Pointer.h"

namespace Ovyn {

/// A widget that the player operates. It shrinks under a finger, lights up under the mouse and fades when it is not
/// interactable; that is only how it is drawn, so its object's scale and colours stay free for animations.
class Control : public Component, public PressListener {
public:
    struct Look {
        float Scale = 1;
        float Lift = 0;
        float Alpha = 1;
    };

    /// 1 for none.
    float PressScale = 0.95f;
    float DisabledAlpha = 0.4f;

    static void Describe(Description<Control>& type);

    bool IsInteractable() const { return isInteractable; }
    void SetInteractable(bool interactable) { isInteractable = interactable; }
    /// Interactable, enabled, and in no group that is not interactable.
    bool IsUsable() const;
    bool IsPressed() const { return fingers > 0; }
    Look CurrentLook() const;

    /// A press outside the control's object ended the focus that it took with `Interface::SetFocus`.
    virtual void OnFocusLost() {}

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    bool isInteractable = true;
    int fingers = 0;
    float pressDepth = 0;
};

}  // namespace Ovyn
