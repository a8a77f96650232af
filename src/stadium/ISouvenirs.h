#pragma once
// The user's souvenir collection as the league's milestones add to it; each
// souvenir is dated with the profile's current season.

#include <string>

namespace xb {

class ISouvenirs {
public:
    static constexpr int SOUVENIR_HOF = 0;

    virtual ~ISouvenirs() = default;
    // `labelOrPlayerId` names the player for a player's souvenir; `playerName`
    // may be empty.
    virtual void AddSouvenir(int type, const std::string& labelOrPlayerId, const std::string& playerName) = 0;
};

} // namespace xb
