/*
 * Stands between a chat input and the code that sends. Each edit refreshes the counter and the
 * send button, and both the submit key and the button lead to TrySend, which shows an ad, marks
 * bad words or calls OnSend. It sends nothing itself: the owner's callback fetches the text with
 * TakeText, so a refused message stays in the input.
 */
#include "game/screens/chat/MessageComposer.h"

#include "engine/core/Strings.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "game/common/text/ProfanityFilter.h"
#include "game/online/ads/AdsHelper.h"
#include "game/screens/chat/CloudChatManager.h"

namespace Ovyn::Common::Chat {

MessageComposer::MessageComposer(Setup composerSetup) : setup(std::move(composerSetup)) {
    setup.Input->CharacterLimit = setup.MaxCharacters;
    setup.Input->OnValueChanged.Subscribe(*this, &MessageComposer::ShowLength);
    setup.Input->OnSubmit.Subscribe(*this, &MessageComposer::TrySend);
    setup.Send->OnClick.Subscribe(*this, &MessageComposer::TrySend);
    // No edit has happened yet, so this sets the first state: the button off and the counter at
    // zero.
    ShowLength("");
}

std::string MessageComposer::TakeText() {
    std::string text = setup.Input->Text();
    setup.Input->SetText("");
    return text;
}

void MessageComposer::PutBack(const std::string& text) {
    if (setup.Input->Text().empty()) setup.Input->SetText(text);
}

void MessageComposer::ShowLength(const std::string& text) {
    const std::string trimmed = Trim(text);
    // "a" shows 1/150 and cannot be sent, "ab" shows 2/150 and can; spaces alone show 0/150 and
    // cannot.
    setup.Send->SetInteractable(!trimmed.empty() && Utf8::Length(text) > 1);
    setup.Counter->SetText(fmt::format("{}/{}", Utf8::Length(trimmed), setup.MaxCharacters));
}

void MessageComposer::TrySend() {
    // Submitting from the input does not go through the button, so the button's state is tested
    // here for both ways.
    if (!setup.Send->IsInteractable()) return;
    if (Cloud::Social::CloudChatManager::IsUserBlocked) {
        Ads::AdsHelper::ShowInterstitialByOrder(false, setup.BlockedPlacement);
    } else if (ProfanityFilter::ContainsProfanity(setup.Input->Text())) {
        MarkBadWords();
        Ads::AdsHelper::ShowInterstitialByOrder(false, "public_chat_profanity_user");
    } else {
        setup.OnSend();
    }
}

// The marks show as colour until the player goes back to the text, which is then plain again, to be edited.
Task<> MessageComposer::MarkBadWords() {
    const Ref<TextInput> input = setup.Input;
    const std::string typed = input->Text();
    const std::string marked = ProfanityFilter::MarkProfanity(typed, "<b><color=red>", "</color></b>");
    input->TextLabel->RichText = true;
    // Set silently so that ShowLength does not count the tags or switch the button back on.
    input->SetTextSilently(marked);
    setup.Send->SetInteractable(false);

    co_await NextFrame();
    co_await Until([&] { return !input || input->IsFocused() || input->Text() != marked; });
    if (!input) co_return;
    input->TextLabel->RichText = false;
    // Text that was replaced in the meantime is kept. Otherwise the plain text returns through
    // SetText, whose change event lets ShowLength enable sending again.
    if (input->Text() == marked) input->SetText(typed);
}

}  // namespace Ovyn::Common::Chat
