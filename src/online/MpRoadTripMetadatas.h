#pragma once
// The towns of the road trip, a packaged asset: one entry per trip id, at the
// position of its id.

#include "model/JsonMembers.h"

#include <string>
#include <vector>

namespace xb {

struct MpRoadTripMetadata {
    int Id = 0;
    std::string Name;
    std::string Description;
    std::string Color;
    // A picture key of the town.
    std::string Image;
    int modifiers = 0;

    template <class Io, class Self> static void Members(Io& io, Self& self) {
        io("Id", self.Id);
        io("Name", self.Name);
        io("Description", self.Description);
        io("Color", self.Color);
        io("Image", self.Image);
        io("modifiers", self.modifiers);
    }
};

struct MpRoadTripMetadatas {
    static constexpr const char* RESOURCE = "Data/Scriptables/MP/MpRoadTripMetadatas";

    std::vector<MpRoadTripMetadata> ListMetadatas;

    // The first entry with that id; null when none has it.
    const MpRoadTripMetadata* GetMetadataById(int id) const {
        for (const auto& metadata : ListMetadatas)
            if (metadata.Id == id) return &metadata;
        return nullptr;
    }

    template <class Io, class Self> static void Members(Io& io, Self& self) {
        io("ListMetadatas", self.ListMetadatas);
    }
};

} // namespace xb
