#pragma once
// What a contract decision tells the players' personalities: a player who
// turned the user's offer down, or who signed with or for the user's team.

namespace xb {

class SportsPlayer;

class IContractPersonalities {
public:
    virtual ~IContractPersonalities() = default;
    virtual void OnContractFailure(const SportsPlayer& player) = 0;
    virtual void OnContractSuccess(const SportsPlayer& player) = 0;
};

} // namespace xb
