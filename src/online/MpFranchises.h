#pragma once
// The five online franchises (ids 0 to 4), a packaged asset. Their order is
// the order of the road trip's owned-town lists: Fire, Fox, Stars, Galactic,
// Thunder.

#include "model/JsonMembers.h"

#include <string>
#include <vector>

namespace xb {

struct MpFranchise {
    int Id = 0;
    std::string Name;
    // The franchise's motto.
    std::string Description;
    // Logo keys, drawn in the franchise's colour.
    std::string Logo;
    std::string AltLogo;
    std::string Color;

    template <class Io, class Self> static void Members(Io& io, Self& self) {
        io("Id", self.Id);
        io("Name", self.Name);
        io("Description", self.Description);
        io("Logo", self.Logo);
        io("AltLogo", self.AltLogo);
        io("Color", self.Color);
    }
};

struct MpFranchises {
    static constexpr const char* RESOURCE = "Data/Scriptables/MP/MpFranchises";

    std::vector<MpFranchise> ListFranchises;

    // The first franchise with that id; null when none has it.
    const MpFranchise* GetFranchiseById(int id) const {
        for (const auto& franchise : ListFranchises)
            if (franchise.Id == id) return &franchise;
        return nullptr;
    }

    template <class Io, class Self> static void Members(Io& io, Self& self) {
        io("ListFranchises", self.ListFranchises);
    }
};

} // namespace xb
