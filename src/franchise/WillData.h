#pragma once
// The trait catalogue: every trait template packaged under
// "Data/Scriptables/Will", one file each.

#include "franchise/WillTraitMetadata.h"

#include <string_view>
#include <vector>

namespace xb {

class WillData {
public:
    static constexpr const char* RESOURCE_FOLDER = "Data/Scriptables/Will";

    // Replaces the list by the templates of the packaged folder, in file-name
    // order; a file that holds no trait template (no "Kind" of "Trait") is skipped.
    void RefreshTraits();
    // The first template with that id, or null.
    const WillTraitMetadata* GetTraitById(std::string_view id) const;

    std::vector<WillTraitMetadata> listWillTraitMetadatas;
};

} // namespace xb
