#pragma once
// Something that happens to a person and moves his mood: a result, a
// contract, an award, a turn of a relationship or a word from the coach.
// Deeds are applied at once and never stored.

#include <cstdint>
#include <string>
#include <utility>

namespace xb {

class Npc;
class NpcPersonnality;

class NpcDeed {
public:
    enum class DeedType : std::int32_t {
        Win = 0,
        Loss = 1,
        Scoring = 2,
        ScoringAgainst = 3,
        Humiliation = 4,
        ContractSuccess = 5,
        ContractFailure = 6,
        Awards = 7,
        AwardsToSomeoneElse = 8,
        CupWon = 9,
        BreakUp = 10,
        Divorce = 11,
        Wedding = 12,
        Dating = 13,
        Congratulate = 14,
        Criticize = 15
    };

    NpcDeed(std::string debugLabel, DeedType type) : DebugLabel(std::move(debugLabel)), Type(type) {}

    // The deed type's own name, as the relationship deeds are labelled.
    static const char* TypeName(DeedType type);

    std::string DebugLabel;
    DeedType Type;
    const NpcPersonnality* DeedSource = nullptr;
    // The partner of a relationship deed.
    const Npc* DeedNpcSource = nullptr;
    // The opposing team of a game deed.
    std::string DeedSourceTeamId;
};

} // namespace xb
