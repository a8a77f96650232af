#pragma once
// The titles a league with conferences and a playoff cup gives at its season
// end, alike in the sports that play so: each conference's first team in the
// standings, the cup to the champion, a repeat champion's second and third
// honours, and the coach's bonuses (half a unit for the playoffs, one for
// repeating as champion, none in hard mode).

#include "model/Season.h"
#include "model/SportsTeam.h"
#include "text/IPostmanEngine.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace xb {

class SeasonEndTitles {
public:
    static constexpr double PLAYOFFS_COACH_BONUS = 0.5;
    static constexpr double REPEAT_CHAMPION_COACH_BONUS = 1.0;

    // `standings` from the first team down; `champion` may be none. The
    // repeat bonus is the coach's only when his own team is the champion again.
    template <class Team>
    static void Give(const Season& season, const std::vector<std::shared_ptr<Team>>& standings,
                     const std::shared_ptr<Team>& champion, SportsTeam& coachTeam,
                     IPostmanEngine* postmanEngine) {
        for (const int conference : {SportsTeam::CONFERENCE_WEST, SportsTeam::CONFERENCE_EAST}) {
            const auto first =
                std::find_if(standings.begin(), standings.end(),
                             [conference](const auto& team) { return team->Conference == conference; });
            if (first != standings.end()) (*first)->AddAwardTitle(SportsTeam::AWARD_CONFERENCE_CHAMPION);
        }
        const auto& playoffTeams = season.ListPlayoffsTeamIds;
        const bool madePlayoffs =
            std::find(playoffTeams.begin(), playoffTeams.end(), coachTeam.Id) != playoffTeams.end();
        if (madePlayoffs && !season.IsHardMode()) coachTeam.AddMoneyBonus(PLAYOFFS_COACH_BONUS);
        if (champion) GiveCup(season, *champion, coachTeam, postmanEngine);
    }

private:
    static void GiveCup(const Season& season, SportsTeam& champion, SportsTeam& coachTeam,
                        IPostmanEngine* postmanEngine) {
        const bool isCoachChampion = champion.Id == coachTeam.Id;
        if (champion.hasAward(SportsTeam::AWARD_BASEBALL_CUP_CHAMPION)) {
            if (!champion.hasAward(SportsTeam::AWARD_FOLWEN_AWARD)) {
                champion.AddAwardTitle(SportsTeam::AWARD_FOLWEN_AWARD);
                if (isCoachChampion && postmanEngine) postmanEngine->SendFolwenAwardMessage(coachTeam);
            } else if (!champion.hasAward(SportsTeam::AWARD_BREMMIK_AWARD)) {
                champion.AddAwardTitle(SportsTeam::AWARD_BREMMIK_AWARD);
                if (isCoachChampion && postmanEngine) postmanEngine->SendBremmikAwardMessage(coachTeam);
            }
            if (isCoachChampion && !season.IsHardMode()) coachTeam.AddMoneyBonus(REPEAT_CHAMPION_COACH_BONUS);
        }
        champion.AddAwardTitle(SportsTeam::AWARD_BASEBALL_CUP_CHAMPION);
    }
};

} // namespace xb
