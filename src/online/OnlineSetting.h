#pragma once
// The online setting of a data folder, "online.json": where the local
// services listen and which certificate file the client trusts. The run
// script writes it; without it the game keeps its built-in addresses and the
// system's certificates. It also names the invite link of the game's
// community chat, whose button stays hidden without one.

#include "model/JsonMembers.h"

#include <filesystem>
#include <optional>
#include <string>

namespace xb {

struct OnlineSetting {
    static constexpr const char* FILE_NAME = "online.json";

    std::string backendUrl;
    std::string makerUrl;
    std::string titleId;
    std::string trustFile;
    std::string communityChatUrl;

    // None when the folder has no setting or an unreadable one (logged).
    static std::optional<OnlineSetting> Load(const std::filesystem::path& dataFolder);
    // Points the backend's and the maker server's clients and the transport at this setting.
    void Apply() const;
    // The invite link of the setting last applied; empty without one.
    static const std::string& CommunityChatUrl();

    template <class Io, class Self> static void Members(Io& io, Self& self) {
        io("backendUrl", self.backendUrl);
        io("makerUrl", self.makerUrl);
        io("titleId", self.titleId);
        io("trustFile", self.trustFile);
        io("communityChatUrl", self.communityChatUrl);
    }
};

} // namespace xb
