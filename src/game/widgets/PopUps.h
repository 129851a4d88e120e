#pragma once

#include <string>

#include "game/common/Callbacks.h"
#include "game/widgets/animation/UIPopUpAnimation.h"

namespace Ovyn {

class Button;
class Label;

/// The game's one message popup, which lasts for the whole run. A new message replaces the one it shows.
/// Texts are given ready for a label, except a multi-line message, which is shaped and wrapped here.
class PopUps : public Common::UI::Animation::UIPopUpAnimation {
public:
    struct LabeledButton {
        Ref<Button> Bttn;
        Ref<Ovyn::Label> Label;

        static void Describe(Description<LabeledButton>& type);
    };

    /// The newest one created.
    static inline Ref<PopUps> Instance;

    Ref<Label> TitleTxt;
    Ref<Label> MessageTxt;
    Ref<Label> MessageTxtMultiline;
    /// Acts as Cancel, or as the single button.
    Ref<Button> XBttn;
    Ref<SceneObject> TwoBttnsGroup;
    LabeledButton SubmitBttn;
    LabeledButton CancelBttn;
    Ref<SceneObject> SingleBttnGroup;
    LabeledButton SingleSubmitBttn;

    /// The button and a back action both run `onSubmit` and close the popup.
    static void ShowSingleBttnPopup(const std::string& title, const std::string& msg, VoidCallback onSubmit,
                                    const std::string& bttnLabel, bool isMessageMultiline = false);

    /// With `registerBack` a back action acts as Cancel; without, it reaches the screen beneath.
    static void ShowTwoBttnsPopup(const std::string& title, const std::string& msg, VoidCallback onSubmit,
                                  VoidCallback onCancel, const std::string& submitBttnLabel,
                                  const std::string& cancelBttnLabel, bool registerBack = false,
                                  bool isMessageMultiline = false);

    /// How every granted reward ends: "congratulations", the message, "ok", and the reward's sound.
    static void ShowReward(const std::string& message);

    static void ShowGenericError(VoidCallback onSubmit = {});
    static void ShowGenericError(int errorCode, VoidCallback onSubmit = {});
    static void ShowGenericError(const std::string& errorCode, VoidCallback onSubmit = {});

    static void Describe(Description<PopUps>& type);

private:
    enum class Layout { None, OneButton, TwoButtons };

    static PopUps* Open(Layout layout, const std::string& title, const std::string& msg, bool isMessageMultiline);

    void OnCreate() override;
    void RegisterBack(VoidCallback action);
    void Acknowledge();
    void Answer(const VoidCallback& callback);
    void Close(VoidCallback callback);

    VoidCallback submitCallback;
    VoidCallback cancelCallback;
    /// Of the message that waits for its answer.
    Layout layout = Layout::None;
    /// Held by the back stack alone, so it expires when it is taken off.
    std::weak_ptr<VoidCallback> backHandler;
};

}  // namespace Ovyn
