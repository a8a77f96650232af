#pragma once
// The running expedition of the user's museum, as the texts read it.

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace xb {

class Npc;

class IExpeditionRecords {
public:
    virtual ~IExpeditionRecords() = default;
    // The city the current expedition digs in; none while no expedition runs.
    virtual std::optional<std::string> GetCurrentExpeditionCity() = 0;
    virtual std::vector<std::shared_ptr<const Npc>> GetListCrewArcheologists() = 0;
};

} // namespace xb
