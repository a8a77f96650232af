/*
 * Builds the set of claims the current table supports for one club, empty when neither test
 * passes. Null entries in both lists are skipped, and clubs are matched by Id.
 */
#include "text/PowerRankingFacts.h"

#include "text/QuilloSample.h"
#include "text/QuilloTeamStats.h"

#include <algorithm>

namespace xb {

int PowerRankingFacts::LastTenWins(const SportsTeam& team) {
    return static_cast<int>(std::count(team.L10.begin(), team.L10.end(), 'W'));
}

QuilloSamplePicker::Facts PowerRankingFacts::Of(const SportsTeam& leader,
                                                const std::vector<std::shared_ptr<SportsTeam>>& teams,
                                                const std::vector<std::shared_ptr<SportsTeamStats>>& stats) {
    QuilloSamplePicker::Facts facts;
    std::shared_ptr<SportsTeam> self;
    // A leader without a record in `stats` is judged on this fresh one.
    SportsTeamStats own(leader.Id);
    for (const auto& team : teams)
        if (team && team->Id == leader.Id) self = team;
    for (const auto& record : stats)
        if (record && record->TeamId == leader.Id) own = *record;
    if (self && QuilloTeamStats::GetQuilloTeamStatsFromTeamStats(teams, stats, self, own).leadsForSure)
        facts.insert(QuilloClaim::LeadsDivision);
    const int wins = LastTenWins(leader);
    // A tie denies the claim: with 7 wins, another club on 7 blocks it while one on 6 does not.
    // Zero wins never qualify.
    if (wins > 0 && std::none_of(teams.begin(), teams.end(), [&](const auto& team) {
            return team && team->Id != leader.Id && LastTenWins(*team) >= wins;
        }))
        facts.insert(QuilloClaim::BestForm);
    return facts;
}

} // namespace xb
