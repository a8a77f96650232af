/*
 * Maps a deed type to a fixed text, which relationship deeds use at the start of their debug
 * label. The texts are string literals, so the returned pointer stays valid and must not be freed.
 */
#include "franchise/NpcDeed.h"

namespace xb {

const char* NpcDeed::TypeName(DeedType type) {
    switch (type) {
    case DeedType::Win:
        return "Win";
    case DeedType::Loss:
        return "Loss";
    case DeedType::Scoring:
        return "Scoring";
    case DeedType::ScoringAgainst:
        return "ScoringAgainst";
    case DeedType::Humiliation:
        return "Humiliation";
    case DeedType::ContractSuccess:
        return "ContractSuccess";
    case DeedType::ContractFailure:
        return "ContractFailure";
    case DeedType::Awards:
        return "Awards";
    case DeedType::AwardsToSomeoneElse:
        return "AwardsToSomeoneElse";
    case DeedType::CupWon:
        return "CupWon";
    case DeedType::BreakUp:
        return "BreakUp";
    case DeedType::Divorce:
        return "Divorce";
    case DeedType::Wedding:
        return "Wedding";
    case DeedType::Dating:
        return "Dating";
    case DeedType::Congratulate:
        return "Congratulate";
    case DeedType::Criticize:
        return "Criticize";
    }
    // Reached when the value matches no case, for instance an integer cast to DeedType; an
    // enumerator added without its own case ends here too.
    return "Unknown";
}

} // namespace xb
