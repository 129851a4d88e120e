#pragma once

#include <string>

#include "game/common/values/UDateTime.h"

namespace Ovyn::Cloud::Social {

/// One message of the public chat, as the database stores it.
struct ChatMessage {
    std::string SenderUserId;
    std::string SenderName;
    std::string SenderFlag;  ///< A country code.
    std::string Message;
    Common::UDateTime TimeSent{0};
    std::string MessagePath;  ///< Set on receipt, and not stored.

    std::string Id() const { return fmt::format("{}_{}", SenderUserId, TimeSent.Timestamp); }

    static void Describe(Description<ChatMessage>& type) {
        OVYN_FIELDS(type, SenderUserId, SenderName, SenderFlag, Message, TimeSent);
        OVYN_STATE(type, MessagePath);
    }

    void AfterRead() const {
        constexpr std::int64_t kYearOne = -62'135'596'800'000, kYearTenThousand = 253'402'300'800'000;  // ms
        if (TimeSent.Timestamp < kYearOne || TimeSent.Timestamp >= kYearTenThousand)
            throw JsonError("the time is no date");
    }
};

}  // namespace Ovyn::Cloud::Social
