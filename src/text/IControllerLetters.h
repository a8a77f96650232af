#pragma once
// The inbox letters the controller sends itself at the end of a game day and at
// the change of season. The mail engine of the game type provides them when it
// implements this beside IPostmanEngine; until then they are left out, with a
// log line that says so.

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
    // The user's ballpark can afford its next extension.
    virtual void SendStadiumExtensionsMessage(const Stadium& stadium) = 0;
};

} // namespace xb
