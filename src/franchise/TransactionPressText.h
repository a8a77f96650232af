#pragma once
// The press reaction under a logged trade: the same transaction always draws
// the same line of the packaged list, and its tokens name the two clubs and
// the lead player. Names go in sealed, so the template passes can neither
// rewrite them nor let them carry markup.

#include "model/SportsTeam.h"
#include "model/TransactionHistory.h"
#include "text/PersonaFlavorData.h"

#include <cstddef>
#include <string>

namespace xb {

class BaseProceduralTextEngine;

class TransactionPressText {
public:
    // (c1 + c2) × (count − 1) / 180 in single precision, c1 and c2 the first
    // characters of the first team's id and of the transaction's id; at most count − 1.
    static std::size_t MessageIndex(const TransactionHistory& transaction, std::size_t count);
    // The line of the two-way list or of the generic one; empty when that list is.
    static std::string PickMessage(const TransactionHistory& transaction,
                                   const PersonaFlavorData& flavorData);
    // The tokens filled, gender words for the lead player, the procedural
    // passes run (sealed names are only unsealed without an engine), in quotes.
    static std::string ReplaceMediaText(const std::string& text, const TransactionHistory& transaction,
                                        const SportsTeam& firstTeam, const SportsTeam& secondTeam,
                                        const BaseProceduralTextEngine* textEngine);
};

} // namespace xb
