/*
 * Holds lists of plain strings and reads them from one JSON object, with the reader defined beside
 * the struct.
 */
#pragma once
// Extra feed and talk texts of the baseball game; the feed reads the milestone
// lines, the transaction and talk screens the others.

#include "model/JsonConverter.h"

#include <string>
#include <vector>

namespace xb {

struct PersonaFlavorData {
    static constexpr const char* RESOURCE_PATH = "Data/Scriptables/PersonaFlavorData";

    // The reader looks up each list under its field's own name, so the key in from_json has to
    // follow the data and not a renamed field.
    std::vector<std::string> ListTransactionTwoPlayersMessages;
    std::vector<std::string> ListTransactionGenericMessages;
    std::vector<std::string> ListMilestoneWinsMessages;
    std::vector<std::string> ListTeammateContractRenewalMessages;
    // Positive and negative replies are separate lists, and nothing here ties an entry to a
    // message above by its index, so their lengths may differ.
    std::vector<std::string> ListTeammateContractRenewalRepliesPositive;
    std::vector<std::string> ListTeammateContractRenewalRepliesNegative;
};

// Being inline lets several source files include this header without a duplicate definition at
// link time.
inline void from_json(const nlohmann::json& json, PersonaFlavorData& record) {
    JsonRead(json, "ListTransactionTwoPlayersMessages", record.ListTransactionTwoPlayersMessages);
    JsonRead(json, "ListTransactionGenericMessages", record.ListTransactionGenericMessages);
    JsonRead(json, "ListMilestoneWinsMessages", record.ListMilestoneWinsMessages);
    JsonRead(json, "ListTeammateContractRenewalMessages", record.ListTeammateContractRenewalMessages);
    JsonRead(json, "ListTeammateContractRenewalRepliesPositive",
             record.ListTeammateContractRenewalRepliesPositive);
    JsonRead(json, "ListTeammateContractRenewalRepliesNegative",
             record.ListTeammateContractRenewalRepliesNegative);
}

} // namespace xb
