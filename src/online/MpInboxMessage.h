#pragma once
// One message of the online inbox ("inbox"); its id names it to "inbox/read"
// and "inbox/delete".

#include "model/JsonMembers.h"

#include <string>

namespace xb {

struct MpInboxMessage {
    std::string Id;
    int Type = 0;
    long long Date = 0;
    std::string Title;
    std::string Text;
    bool IsRead = false;

    template <class Io, class Self> static void Members(Io& io, Self& self) {
        io("Id", self.Id);
        io("Type", self.Type);
        io("Date", self.Date);
        io("Title", self.Title);
        io("Text", self.Text);
        io("IsRead", self.IsRead);
    }
};

} // namespace xb
