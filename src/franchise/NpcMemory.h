#pragma once
// Something a person remembers: a game, a contract, an award, a cup or a turn
// of his private life. It fades by its decay rate after every game of the
// user's team and is forgotten once its duration runs out.

#include <cereal/types/string.hpp>
#include <cstdint>
#include <string>

namespace xb {

class NpcMemory {
public:
    enum class MemoryType : std::int32_t {
        Win = 0,
        Loss = 1,
        Humiliation = 2,
        ContractFailure = 3,
        ContractSuccess = 4,
        Awards = 5,
        CupWon = 6,
        Divorce = 7,
        Breakup = 8,
        Dating = 9,
        Wedding = 10
    };

    NpcMemory();
    NpcMemory(MemoryType type, int duration, int decayRate);

    void UpdateDecay() { Duration -= DecayRate; }
    bool IsDecayed() const { return Duration < 1; }
    // Win up to CupWon; the private memories come after.
    bool IsAboutTheGame() const { return Type < MemoryType::Divorce; }

    std::string Id;
    MemoryType Type = MemoryType::Win;
    int Duration = 0;
    int DecayRate = 0;
    std::string OtherEntityTeamId;
    std::string OtherEntityPlayerId;
    // The partner's first name and gender, for the memories of a relationship.
    std::string OtherEntityNpcName;
    int OtherEntityNpcGender = 0;

    template <class Archive> void serialize(Archive& ar) {
        ar(Id, Type, Duration, DecayRate, OtherEntityTeamId, OtherEntityPlayerId, OtherEntityNpcName,
           OtherEntityNpcGender);
    }

    bool operator==(const NpcMemory&) const = default;
};

} // namespace xb
