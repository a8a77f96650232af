/*
 * Lists the contract's members once for both directions, so writing and reading cannot drift apart
 * in names or coverage.
 */
#include "model/SportsJson.h"

namespace xb {
namespace {

// Contract is a template parameter so that it can be const when writing and mutable when reading.
template <class Io, class Contract> void ContractMembers(Io& io, Contract& contract) {
    io("duration", contract.duration);
    io("money", contract.money);
    io("isExtension", contract.isExtension);
    io("isMinorTeam", contract.isMinorTeam);
    io("isInternational", contract.isInternational);
    io("remainingDuration", contract.remainingDuration);
    io("teamId", contract.teamId);
    io("fanFactor", contract.fanFactor);
    io("IsScrubContract", contract.IsScrubContract);
    io("IsRestrictedByFa", contract.IsRestrictedByFa);
}

} // namespace

// The JSON library finds this pair by argument lookup, which needs them in the contract's own
// namespace.
void to_json(nlohmann::json& json, const SportsContract& contract) {
    WriteJsonMembers(json, contract, [](auto& io, auto& record) { ContractMembers(io, record); });
}

void from_json(const nlohmann::json& json, SportsContract& contract) {
    ReadJsonMembers(json, contract, [](auto& io, auto& record) { ContractMembers(io, record); });
}

} // namespace xb
