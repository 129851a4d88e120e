#pragma once

#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "game/common/ObjectPooler.h"
#include "game/common/values/UDateTime.h"

namespace Ovyn {
class Button;
class Frame;
class Gradient;
class Image;
class Label;
class Layout;
}  // namespace Ovyn

namespace Ovyn::Common::Chat {

/// The text of a message as this player may read it: admins see what was sent.
std::string ReadableText(const std::string& text);

/// One message of either chat, with its report and admin buttons.
class ChatUIItem : public PoolObjectBase {
public:
    static constexpr Color LocalMessagesColor{0.349f, 0.349f, 0.349f, 0.29f};
    static constexpr Color OthersMessagesColor = kWhite;
    static constexpr Color LocalSenderTextColor{0.72f, 0.72f, 0.72f};
    static constexpr int kNoBadge = -1;

    Ref<Image> BackgroundImg;
    Ref<Gradient> BackgroundGradient;
    Ref<Frame> BackgroundRect;
    Ref<Layout> LayoutGroup;
    Ref<Label> SenderNameTxt;
    Ref<Image> PlayerFlagImg;
    Ref<SceneObject> PlayerImageHolder;
    Ref<Image> PlayerImage;
    Ref<Label> MsgTxt;
    Ref<Label> MsgTimeTxt;
    Ref<SceneObject> ReportHolder;
    Ref<SceneObject> ThankYouHolder;
    Ref<SceneObject> AreYouSureHolder;
    Ref<Button> ReportBttn;
    Ref<Button> YesBttn;
    Ref<Button> CancelBttn;
    Ref<Button> AdminBlockBttn;
    Ref<Button> AdminDeleteBttn;
    std::string MessageId;

    static void Describe(Description<ChatUIItem>& type);

    /// `senderName` and `msgText` are as they were written.
    void SetData(bool isLocal, DateTime timeSent, const std::string& senderName, const std::string& senderFlag,
                 int playerBadge, const std::string& msgText, const std::string& msgId, const Color& senderNameColor,
                 const std::string& sender, const std::string& path);
    void SetAsLocalMsg(bool isLocalMsg);
    void UpdateTime();

private:
    enum class Page { Message, AreYouSure, ThankYou };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void BindAdminButton(Button* button, const char* logLine, std::function<void()> action);
    void ShowPage(Page page);
    void ShowBadge(int badge);
    void Report();

    bool lastLocalState = false;
    /// The name's inset on the side of the flag, in others' rows, as the template lays them out.
    std::optional<float> nameBesideFlag;
    DateTime timeReceived;
    std::string senderId;
    std::string messagePath;
    Task<> clock;
    Task<> pendingHide;
};

}  // namespace Ovyn::Common::Chat
