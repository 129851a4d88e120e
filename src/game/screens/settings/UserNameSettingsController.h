#pragma once

#include <string>

#include "game/common/InspectorEvent.h"
#include "game/widgets/animation/UIPopUpAnimation.h"

namespace Ovyn {

class Button;
class Label;
class TextInput;

/// Lets the player rename themselves: once for free, then for gold.
/// Without a save button the name is stored by itself, free of charge, a while after the last edit.
class UserNameSettingsController : public Component {
public:
    Ref<TextInput> UsernameInput;
    Ref<Button> SaveBttn;
    Ref<Common::UI::Animation::UIPopUpAnimation> NotEnoughPopupAnim;
    /// Shows the stored name elsewhere on the screen.
    Ref<Label> OuterUserNameTxt;
    /// When a change is confirmed, and again when it is stored.
    InspectorVoidEvent OnChange;

    static void Describe(Description<UserNameSettingsController>& type);

    Routine DelayedSave(float delay);

private:
    void OnCreate() override;
    void OnPause(bool paused) override {
        if (paused) StorePendingName();
    }
    void OnFocus(bool focused) override {
        if (!focused) StorePendingName();
    }
    // Closing the screen would end the routine that waits to store the name.
    void OnDisable() override { StorePendingName(); }
    void OnQuit() override { StorePendingName(); }
    void OnTextChanged(const std::string& text);
    void AskToSave();
    void ChangeForFree();
    void ChangeForGold();
    void ConfirmChange(const char* event);
    void RefuseForLackOfGold();
    void StoreTypedName();
    /// Takes the typed name into the profile in memory; false when it is too short to be kept.
    bool AdoptTypedName();
    void AnnounceStoredName();
    void StorePendingName();
    void ShowStoredName();
    bool IsTypedNameLongEnough() const;

    bool autoSave = false;
    /// An automatic save is waiting for the edits to end.
    bool isSavePending = false;
};

}  // namespace Ovyn
