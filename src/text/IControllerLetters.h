#pragma once
// The inbox letters the controller sends itself at the end of a game day. The
// mail engine of the game type provides them when it implements this beside
// IPostmanEngine; until then the day end leaves them out and says so.

#include <string>

namespace xb {

class SportsTeam;
class Stadium;

class IControllerLetters {
public:
    virtual ~IControllerLetters() = default;

    virtual void SendRateTheAppMessage() = 0;
    virtual void SendLegendsContestCityMessage(const std::string& city) = 0;
    // The welcome letter of the user's ballpark.
    virtual void SendStadiumBeginningMessage(const SportsTeam& team, const Stadium& stadium) = 0;
};

} // namespace xb
