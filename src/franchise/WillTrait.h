#pragma once
// A trait a player carries: the template it came from and its finished label.

#include <cereal/types/string.hpp>
#include <string>
#include <utility>

namespace xb {

struct WillTrait {
    WillTrait() = default;
    WillTrait(std::string metadataId, std::string label, bool isHidden = false)
        : MetadataId(std::move(metadataId)), Label(std::move(label)), IsHidden(isHidden) {}

    std::string MetadataId;
    std::string Label;
    bool IsHidden = false;

    template <class Archive> void serialize(Archive& ar) { ar(MetadataId, Label, IsHidden); }

    bool operator==(const WillTrait&) const = default;
};

} // namespace xb
