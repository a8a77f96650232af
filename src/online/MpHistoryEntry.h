#pragma once
// One entry of the world's history ("history"): who won what, and when.

#include "model/JsonMembers.h"
#include "online/PellumUser.h"

namespace xb {

struct MpHistoryEntry {
    static constexpr int TYPE_WORLD_BEST = 0;
    static constexpr int TYPE_CONTEST = 1;

    PellumUser User;
    int Type = TYPE_WORLD_BEST;
    long long Date = 0;

    template <class Io, class Self> static void Members(Io& io, Self& self) {
        io("user", self.User);
        io("type", self.Type);
        io("date", self.Date);
    }
};

} // namespace xb
