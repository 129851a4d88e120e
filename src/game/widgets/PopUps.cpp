/*
 * Puts a message, its answers and their callbacks into one reused popup. A Show call goes through
 * Open, which fills in the texts, picks the button group and clears what the last message left;
 * the labels, callbacks and back entry must be set after it. An answer comes from a button or a
 * back action and ends in Close, which runs the callback and hides the popup, unless the callback
 * has shown another message. `layout` tells which kind of message still waits, and None turns late
 * taps away.
 */
#include "game/widgets/PopUps.h"

#include "engine/audio/SoundSource.h"
#include "engine/core/Assets.h"
#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/common/text/Translation.h"
#include "game/widgets/BackManager.h"

namespace Ovyn {
namespace {

void SetText(Label* label, const std::string& text) {
    if (label) label->SetText(text);
}

/// An empty label would still take a line of the layout.
void SetMessage(Label* label, const std::string& text) {
    SetText(label, text);
    SetActive(label, !text.empty());
}

// In the words of the current language, as every other popup's button.
void ShowError(const std::string& message, VoidCallback onSubmit) {
    PopUps::ShowSingleBttnPopup(Translation::GetFixed("error-title"), message, std::move(onSubmit),
                                Translation::GetFixed("ok"));
}

}  // namespace

void PopUps::LabeledButton::Describe(Description<LabeledButton>& type) {
    OVYN_FIELDS(type, Bttn, Label);
}

void PopUps::Describe(Description<PopUps>& type) {
    type.Base<UIPopUpAnimation>();
    OVYN_FIELDS(type, TitleTxt, MessageTxt, MessageTxtMultiline, XBttn, TwoBttnsGroup, SubmitBttn, CancelBttn,
                SingleBttnGroup, SingleSubmitBttn);
    // The unary plus makes the lambda a plain function pointer, which settles the overload and
    // leaves `onSubmit` empty.
    type.Method("ShowGenericError", +[](const std::string& errorCode) { ShowGenericError(errorCode); });
}

void PopUps::OnCreate() {
    UIPopUpAnimation::OnCreate();
    Instance = this;
    Node().MakePersistent();

    const auto onClick = [this](Button* button, VoidCallback action) {
        if (button) button->OnClick.Subscribe(*this, std::move(action));
    };
    onClick(SubmitBttn.Bttn, [this] { Answer(submitCallback); });
    onClick(CancelBttn.Bttn, [this] { Answer(cancelCallback); });
    onClick(SingleSubmitBttn.Bttn, [this] { Acknowledge(); });
    // Chosen at the tap, since one popup serves both layouts. With None it goes to Answer, which
    // returns at once.
    onClick(XBttn, [this] { layout == Layout::OneButton ? Acknowledge() : Answer(cancelCallback); });
}

void PopUps::ShowSingleBttnPopup(const std::string& title, const std::string& msg, VoidCallback onSubmit,
                                 const std::string& bttnLabel, bool isMessageMultiline) {
    PopUps* popup = Open(Layout::OneButton, title, msg, isMessageMultiline);
    if (!popup) return;
    SetText(popup->SingleSubmitBttn.Label, bttnLabel);
    // Kept beside the copy in the back handler, for Acknowledge to run when that handler is gone.
    popup->submitCallback = onSubmit;
    popup->RegisterBack([popup, onSubmit] { popup->Close(onSubmit); });
}

void PopUps::ShowTwoBttnsPopup(const std::string& title, const std::string& msg, VoidCallback onSubmit,
                               VoidCallback onCancel, const std::string& submitBttnLabel,
                               const std::string& cancelBttnLabel, bool registerBack, bool isMessageMultiline) {
    PopUps* popup = Open(Layout::TwoButtons, title, msg, isMessageMultiline);
    if (!popup) return;
    SetText(popup->SubmitBttn.Label, submitBttnLabel);
    SetText(popup->CancelBttn.Label, cancelBttnLabel);
    popup->submitCallback = std::move(onSubmit);
    popup->cancelCallback = std::move(onCancel);
    // Without an entry `backHandler` stays empty, so Answer takes nothing off the stack.
    if (!registerBack) return;

    popup->RegisterBack([popup] {
        // This runs as the back action itself, so Answer must not find a live handle and call
        // RemoveBack as well.
        popup->backHandler.reset();
        popup->Answer(popup->cancelCallback);
    });
}

void PopUps::ShowGenericError(VoidCallback onSubmit) {
    ShowError(Translation::GetFixed("error-msg"), std::move(onSubmit));
}

void PopUps::ShowGenericError(int errorCode, VoidCallback onSubmit) {
    ShowGenericError(std::to_string(errorCode), std::move(onSubmit));
}

void PopUps::ShowGenericError(const std::string& errorCode, VoidCallback onSubmit) {
    ShowError(Fill(Translation::Get("error-msg-with-code"), errorCode), std::move(onSubmit));
}

void PopUps::ShowReward(const std::string& message) {
    SoundSource::PlayOnce(Assets::Load<SoundClip>("Interface/Reward"));
    // Close skips the empty callback, so "ok" just hides the popup.
    ShowSingleBttnPopup(Translation::GetFixed("congratulations"), message, {}, Translation::GetFixed("ok"));
}

PopUps* PopUps::Open(Layout layout, const std::string& title, const std::string& msg, bool isMessageMultiline) {
    PopUps* popup = Instance;
    if (!popup) {
        Log::Error("[PopUps]: There is no popup to show \"{}\" in.", msg);
        return nullptr;
    }
    SetText(popup->TitleTxt, title);
    // Both labels are set for each message, so the unused one is hidden even if the last message
    // filled it.
    SetMessage(popup->MessageTxt, isMessageMultiline ? "" : msg);
    SetMessage(popup->MessageTxtMultiline, isMessageMultiline ? msg : "");
    SetActive(popup->SingleBttnGroup, layout == Layout::OneButton);
    SetActive(popup->TwoBttnsGroup, layout == Layout::TwoButtons);
    popup->layout = layout;
    // Drops the callbacks of a message that was replaced before its answer, without running them.
    popup->submitCallback = popup->cancelCallback = nullptr;
    popup->backHandler.reset();
    // The entry that Show can register would hide the popup without running a callback, so the
    // callers register their own.
    popup->Show(false);
    return popup;
}

void PopUps::RegisterBack(VoidCallback action) {
    const auto handler = std::make_shared<VoidCallback>(TiedTo(*this, std::move(action)));
    backHandler = handler;
    // The lambda's copy of the pointer is the one that lasts; the local one goes when this method
    // returns.
    BackManager::RegisterLastingBack([handler] { (*handler)(); });
}

// The single button is a back action, unless the stack was emptied under the message.
void PopUps::Acknowledge() {
    if (!backHandler.expired()) {
        BackManager::PerformBack();
    } else if (layout == Layout::OneButton && BackManager::CanBack()) {
        // CanBack holds this path to the same gate as a back action, so it gives no answer while
        // the gate is closed.
        Close(submitCallback);
    }
}

// A second tap while the popup is going must not run the callback again.
void PopUps::Answer(const VoidCallback& callback) {
    if (layout != Layout::TwoButtons) return;
    // Emptied before the callback runs, so that the handle of a message shown by the callback is
    // not lost.
    if (!std::exchange(backHandler, {}).expired()) BackManager::RemoveBack();
    Close(callback);
}

// Takes its own copy, because the callback may show another message and Open then clears the
// member it came from.
void PopUps::Close(VoidCallback callback) {
    // Must come before the callback: another value after it can then only mean that a new message
    // was opened.
    layout = Layout::None;
    if (callback) Guarded(this, callback);
    const bool callbackShowedAnother = layout != Layout::None;
    if (!callbackShowedAnother) Hide();
}

}  // namespace Ovyn
