#pragma once
// The device's identity on the game backend, kept in the global folder. The
// custom id logs the device in: whoever reads it is the player, so it is
// never logged and its file is readable by this user alone.

#include "model/JsonMembers.h"
#include "model/RandomExtension.h"
#include "online/MpPlayerProfile.h"

#include <memory>
#include <string>

namespace xb {

struct PlayfabProfile {
    static constexpr const char* PREFS_KEY = "PLAYFAB_PROFILE_PREFS";

    // A fresh GUID, 36 characters.
    std::string CustomId = RandomExtension::GenerateId();
    // 7 upper-case hexadecimal characters.
    std::string Gamertag = RandomExtension::GenerateGamertag();
    bool ShouldPostToLeaderboards = false;
    bool IsLoggedWithEmail = false;
    std::shared_ptr<::xb::MpPlayerProfile> MpPlayerProfile;

    // The device now logs in as the account an e-mail login reached.
    void LoginWihtNewAccount(std::string customId, std::string gamerTag) {
        IsLoggedWithEmail = true;
        CustomId = std::move(customId);
        Gamertag = std::move(gamerTag);
    }

    template <class Io, class Self> static void Members(Io& io, Self& self) {
        io("CustomId", self.CustomId);
        io("Gamertag", self.Gamertag);
        io("ShouldPostToLeaderboards", self.ShouldPostToLeaderboards);
        io("IsLoggedWithEmail", self.IsLoggedWithEmail);
        io("MpPlayerProfile", self.MpPlayerProfile);
    }
};

} // namespace xb
