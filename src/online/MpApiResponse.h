#pragma once
// The base of the maker server's replies. Callers take a missing reply or a
// false `success` for a refusal and show `message`.

#include "model/JsonMembers.h"

#include <optional>
#include <string>
#include <string_view>

namespace xb {

struct MpApiResponse {
    // Not part of the base reply's wire form, so no reply fills it.
    std::string error;
    bool success = false;
    std::string message;
    // What the endpoint counts; "game/saga/play" gives the saga energy left.
    long long Points = 0;

    bool IsError() const { return !error.empty(); }

    // A JSON object of the reply; none for an empty or unreadable text, so
    // that no caller takes a missing answer for a refusal or a success.
    static std::optional<MpApiResponse> Parse(std::string_view json);

    template <class Io, class Self> static void Members(Io& io, Self& self) {
        io("success", self.success);
        io("message", self.message);
        io("points", self.Points);
    }
};

} // namespace xb
