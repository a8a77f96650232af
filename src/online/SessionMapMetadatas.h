#pragma once
// The packaged catalogue of session-map templates and the price of a run.

#include "online/SessionMapMetadata.h"

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace xb {

class SessionMapMetadatas {
public:
    static constexpr const char* RESOURCE_PATH = "Data/Scriptables/SessionMapMetadatas";

    // Training points charged to start a run.
    int EntryPrice = 100;
    std::vector<SessionMapMetadata> ListMetadatas;

    // The first template with that id; null otherwise.
    const SessionMapMetadata* GetMetadataById(const std::string& id) const;
};

void from_json(const nlohmann::json& json, SessionMapMetadatas& metadatas);

} // namespace xb
