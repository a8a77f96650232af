#pragma once
// The stadiums' part of a football game day, before the games: every home
// game's earnings, the stadium awards, the legends contest and the first
// season's welcome letter. A failure is logged and never stops the day.

namespace xb {

class IStadiumEngine;
struct FootballDay;

class FootballStadiumDay {
public:
    static constexpr int LEGENDS_CONTEST_DAY = 3;
    static constexpr int WELCOME_DAY = 3;

    static void ManageFootballStadiums(const FootballDay& day, IStadiumEngine* stadiums);
};

} // namespace xb
