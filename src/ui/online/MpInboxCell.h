#pragma once
// One row of the online inbox as its list's model holds it: the subject,
// bold while unread, and the icon of the message's kind.

#include "online/MpInboxMessage.h"

#include <QVariantMap>
#include <string>

namespace xb {

struct MpInboxCell {
    // The icon's name by message type; unknown types take the generic icon.
    static std::string IconFor(int type);
    static QVariantMap SetMessage(const MpInboxMessage& message);
};

} // namespace xb
