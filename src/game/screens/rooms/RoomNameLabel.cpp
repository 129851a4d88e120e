#include "game/screens/rooms/RoomNameLabel.h"

#include "engine/core/Strings.h"
#include "engine/platform/Clipboard.h"
#include "engine/text/Shaping.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/common/text/LocalizedString.h"
#include "game/common/text/StringExtension.h"
#include "game/online/network/Network.h"
#include "game/online/rooms/RoomProperty.h"

namespace Ovyn {
namespace {

/// An empty pair of tags after each opening bracket keeps a player's text from forming a tag of its own.
std::string Literally(std::string_view text) {
    return ReplaceAll(text, "<", "<<b></b>");
}

}  // namespace

void RoomNameLabel::Describe(Description<RoomNameLabel>& type) {
    OVYN_FIELDS(type, RoomNameTxt, CopyBttn);
}

void RoomNameLabel::OnCreate() {
    if (!Network::InRoom()) return Node().Destroy();
    const std::string name = Network::RoomProperty<std::string>(Relay::RoomPropertyKeys::Name).value_or("");
    // The Arabic is in display form already.
    const LocalizedString format("{0} \t <size=28>:ﺔﻓﺮﻐﻟا ﻢﺳا</size>", "<size=28>Room name:</size>\t {0}");
    const std::string shown = StringExtension::FixPlayerText(Shaping::Drawable(name, Font::Sans()));
    RoomNameTxt->SetText(Fill(format.GetValue(), Literally(shown)));
    if (CopyBttn) CopyBttn->OnClick.Subscribe(*this, [name] { Clipboard::SetText(name); });
}

}  // namespace Ovyn
