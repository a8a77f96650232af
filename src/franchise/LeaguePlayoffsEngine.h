#pragma once
// The playoffs of a league sport (LeagueSeason): sixteen qualifiers play four
// rounds of pairs, the wildcard round seeded or drawn from the standings, each later
// round drawn at random among the winners. The format says how many wins
// decide a pair in each round and how the qualifiers are taken. The rounds
// live in the season's playoff lists and the pairs' scores in the standings
// records, which are set back to 0-0 when a round closes; the first club of a
// pair is at home in every game of it.
//
// The season supplies StartNextPlayoffsStep() and FinishPlayoffs(), which
// names the champion once the final is decided.

#include "model/ListExtensions.h"
#include "model/SportsTeam.h"
#include "model/StandingsCalculator.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace xb {

struct PlayoffsFormat {
    enum class Qualifiers {
        // The best eight of each conference, West first, each paired inside its conference.
        BestEightOfEachConference,
        // The best sixteen of the whole league's table, whatever their conference.
        BestSixteen,
        // The best eight of each conference, West first, drawn into pairs inside their conference.
        DrawnEightOfEachConference
    };

    // Wins that decide a pair in the wildcard round, the first round, the second round and the final.
    std::array<int, 4> winsPerRound;
    Qualifiers qualifiers;
};

template <class LeagueSeasonType> class LeaguePlayoffsEngine {
public:
    using Step = typename LeagueSeasonType::PlayoffsStep;
    using Team = typename LeagueSeasonType::TeamList::value_type::element_type;
    using Day =
        typename std::decay_t<decltype(std::declval<LeagueSeasonType&>().GetCurrentGameDay())>::element_type;
    using GameScore = typename LeagueSeasonType::GameScorePtr::element_type;

    static constexpr std::size_t CONFERENCE_QUALIFIERS = 8;
    static constexpr std::size_t QUALIFIERS = 16;

    explicit LeaguePlayoffsEngine(PlayoffsFormat format) : format(format) {}

    // Seeds the wildcard round from the standings and creates its first day.
    void StartPlayoffs(LeagueSeasonType& season) const {
        season.ListPlayoffsTeamIds.clear();
        std::vector<std::string> order;
        const bool isDrawn = format.qualifiers == PlayoffsFormat::Qualifiers::DrawnEightOfEachConference;
        const auto pairUp = [&order, isDrawn](std::vector<std::shared_ptr<SportsTeam>> seeds) {
            if (isDrawn) {
                ListExtensions::Shuffle(seeds);
                for (const auto& seed : seeds)
                    order.push_back(seed->Id);
                return;
            }
            for (const auto& id : PairingOrder(seeds))
                order.push_back(id);
        };
        if (format.qualifiers != PlayoffsFormat::Qualifiers::BestSixteen) {
            const auto standings =
                StandingsCalculator<Team>(season.ListTeams, season.ListTeamsStats).listTeams;
            pairUp(GetBestTeamsInConference(standings, SportsTeam::CONFERENCE_WEST));
            pairUp(GetBestTeamsInConference(standings, SportsTeam::CONFERENCE_EAST));
        } else if constexpr (requires { StandingsCalculator<Team>::SortTeamsByWinPoints(season.ListTeams,
                                                                                      season.ListTeamsStats); }) {
            // One table for the whole league, whatever the clubs' conferences.
            const auto table =
                StandingsCalculator<Team>::SortTeamsByWinPoints(season.ListTeams, season.ListTeamsStats);
            const auto qualifiers = static_cast<std::ptrdiff_t>(std::min(QUALIFIERS, table.size()));
            pairUp(std::vector<std::shared_ptr<SportsTeam>>(table.begin(), table.begin() + qualifiers));
        } else {
            throw std::logic_error("a league without season points has no single table to qualify from");
        }
        for (const auto& id : order) {
            season.ListPlayoffsTeamIds.push_back(id);
            season.ListPlayoffsWildcardTeamIds.push_back(id);
        }
        CheckIfPlayoffsDayIsNeeded(season);
    }

    // After a playoff day: the next day of the open pairs, or the next round
    // (drawn and its first day created), or the champion after the final.
    void CheckIfPlayoffsDayIsNeeded(LeagueSeasonType& season) const {
        for (const Step step : {Step::Wildcard, Step::FirstRound, Step::SecondRound}) {
            if (season.CurrentPlayoffsStep != step) continue;
            std::shared_ptr<Day> day;
            const auto& pairs = RoundList(season, step);
            for (std::size_t index = 0; index + 1 < pairs.size(); index += 2)
                day = CreatePlayoffsSeriesGameIfNeeded(season, pairs[index], pairs[index + 1], WinsFor(step),
                                                       day);
            if (day) {
                season.AddGameDay(day);
                return;
            }
            AddTeamForNextPlayoffsRound(season);
            season.StartNextPlayoffsStep();
        }
        if (season.CurrentPlayoffsStep != Step::Finale) return;
        const auto& finalists = season.ListPlayoffsFinaleTeamIds;
        if (finalists.size() < 2) throw std::logic_error("The final has no two finalists");
        if (const auto day = CreatePlayoffsSeriesGameIfNeeded(season, finalists[0], finalists[1],
                                                              WinsFor(Step::Finale), nullptr)) {
            season.AddGameDay(day);
            return;
        }
        season.StartNextPlayoffsStep();
        season.FinishPlayoffs();
    }

    // The clubs of the conference in the given order, at most eight.
    static std::vector<std::shared_ptr<SportsTeam>>
    GetBestTeamsInConference(const std::vector<std::shared_ptr<Team>>& standings, int conference) {
        std::vector<std::shared_ptr<SportsTeam>> best;
        for (const auto& team : standings)
            if (team->Conference == conference && best.size() < CONFERENCE_QUALIFIERS) best.push_back(team);
        return best;
    }

    // The given day (made when none) with one more game of the pair, the
    // first club at home; the day unchanged once either club has the wins.
    static std::shared_ptr<Day> CreatePlayoffsSeriesGameIfNeeded(LeagueSeasonType& season,
                                                                 const std::string& firstTeamId,
                                                                 const std::string& secondTeamId,
                                                                 int winsRequired,
                                                                 std::shared_ptr<Day> gameDay) {
        if (PlayoffsWins(season, firstTeamId) >= winsRequired ||
            PlayoffsWins(season, secondTeamId) >= winsRequired)
            return gameDay;
        auto score = std::make_shared<GameScore>();
        score->homeTeamId = firstTeamId;
        score->visitorTeamId = secondTeamId;
        if (!gameDay) gameDay = std::make_shared<Day>();
        gameDay->AddGameScore(std::move(score));
        return gameDay;
    }

    // The winners of the closing round, drawn into the next round's pairs;
    // every club of the round starts the next one at 0-0.
    static void AddTeamForNextPlayoffsRound(LeagueSeasonType& season) {
        const Step step = season.CurrentPlayoffsStep;
        const auto& source = RoundList(season, step);
        auto& target = step == Step::Wildcard     ? season.ListPlayoffsFirstRoundTeamIds
                       : step == Step::FirstRound ? season.ListPlayoffsSecondRoundTeamIds
                                                  : season.ListPlayoffsFinaleTeamIds;
        const std::size_t winners = QUALIFIERS >> static_cast<int>(step);
        if (source.size() < winners) throw std::logic_error("A playoff round closed with too few clubs");
        auto byWins = source;
        std::stable_sort(byWins.begin(), byWins.end(), [&season](const std::string& a, const std::string& b) {
            return PlayoffsWins(season, a) > PlayoffsWins(season, b);
        });
        target.assign(byWins.begin(), byWins.begin() + static_cast<std::ptrdiff_t>(winners));
        ListExtensions::Shuffle(target);
        for (const auto& id : source)
            if (const auto record = season.GetTeamStatsById(id)) record->ReinitPlayoffsStats();
    }

    // A single game of the two finalists, the first at home.
    static void GeneratePlayoffsFinale(LeagueSeasonType& season) {
        const auto& finalists = season.ListPlayoffsFinaleTeamIds;
        if (finalists.size() < 2) throw std::logic_error("The final has no two finalists");
        season.AddGameDay(CreatePlayoffsSeriesGameIfNeeded(season, finalists[0], finalists[1], 1, nullptr));
    }

private:
    // First with last, second with second-to-last, moving inward; an odd middle is left out.
    static std::vector<std::string> PairingOrder(const std::vector<std::shared_ptr<SportsTeam>>& seeds) {
        std::vector<std::string> order;
        for (std::size_t first = 0, last = seeds.size(); first + 1 < last; ++first, --last) {
            order.push_back(seeds[first]->Id);
            order.push_back(seeds[last - 1]->Id);
        }
        return order;
    }

    static const std::vector<std::string>& RoundList(LeagueSeasonType& season, Step step) {
        if (step == Step::Wildcard) return season.ListPlayoffsWildcardTeamIds;
        if (step == Step::FirstRound) return season.ListPlayoffsFirstRoundTeamIds;
        return season.ListPlayoffsSecondRoundTeamIds;
    }

    static int PlayoffsWins(LeagueSeasonType& season, const std::string& teamId) {
        const auto record = season.GetTeamStatsById(teamId);
        return record ? record->PlayoffsWins : 0;
    }

    int WinsFor(Step step) const { return format.winsPerRound.at(static_cast<std::size_t>(step) - 1); }

    PlayoffsFormat format;
};

} // namespace xb
