/*
 * Writes the baseball letters of the inbox. Init loads the templates; each letter method then
 * picks one from its own list, fills the text with player links and team names, and passes it to a
 * shared sending or storing method. Batters and pitchers have different list types, so small
 * helpers turn both into one form before a common method builds the letter. Several methods send
 * nothing when no player qualifies.
 */
#include "sports/baseball/BaseballPostmanEngine.h"

#include "model/JsonConverter.h"
#include "model/ListExtensions.h"
#include "model/StringExtensions.h"
#include "sports/baseball/BaseballTeamSeasonRules.h"
#include "text/TemplateFill.h"

#include <stdexcept>

namespace xb {
namespace {

using F = TemplateFill;

// The cast is made on a pointer so that a team of another sport ends in an exception with a clear
// message and not in a plain bad_cast.
const BaseballTeam& AsBaseballTeam(const SportsTeam& team) {
    const auto* baseballTeam = dynamic_cast<const BaseballTeam*>(&team);
    if (!baseballTeam) throw std::invalid_argument("The baseball inbox writes about baseball teams only");
    return *baseballTeam;
}

// A vector of batter pointers does not convert to a vector of player pointers, so the list is
// rebuilt to let one method serve both kinds. The raw pointers own nothing and are good only while
// the caller's list keeps the players alive.
template <class Player>
std::vector<const BaseballPlayer*> Plain(const std::vector<std::shared_ptr<Player>>& list) {
    std::vector<const BaseballPlayer*> players;
    for (const auto& player : list)
        players.push_back(player.get());
    return players;
}

// Item1 is taken as the team and Item2 as the player. As a template it accepts the candidate lists
// of both MVP races.
template <class Candidates> IPostmanEngine::TeamAndPlayerList AsTeamAndPlayers(const Candidates& list) {
    IPostmanEngine::TeamAndPlayerList pairs;
    for (const auto& candidate : list)
        pairs.emplace_back(candidate.Item1, candidate.Item2);
    return pairs;
}

} // namespace

void BaseballPostmanEngine::Init() {
    // Held as const, so a letter cannot alter a template; each one fills a text of its own.
    postmanData = std::make_shared<const PostmanData>(
        JsonConverter::FromResFile<PostmanData>(PostmanData::RESOURCE_PATH));
}

void BaseballPostmanEngine::SendAngryPlayerMessage(const SportsTeam& team) {
    const PostmanMessage& picked =
        PickTemplate(Templates().listAngryPlayerMessages, "listAngryPlayerMessages");
    const BaseballTeam& baseballTeam = AsBaseballTeam(team);
    const auto isAngry = [](const auto& player) { return player->Morale() < ANGRY_MORALE_BELOW; };
    // Takes the first angry batter in list order, not the angriest. The lambda dereferences every
    // entry it looks at, so the lists must hold no null.
    const auto batter =
        std::find_if(baseballTeam.listBatters.begin(), baseballTeam.listBatters.end(), isAngry);
    // The return ends the search, so pitchers are looked at only when no batter is angry, and one
    // call sends at most one letter.
    if (batter != baseballTeam.listBatters.end()) return SendMoraleLetter(picked, team, **batter);
    const auto pitcher =
        std::find_if(baseballTeam.listPitchers.begin(), baseballTeam.listPitchers.end(), isAngry);
    if (pitcher != baseballTeam.listPitchers.end()) SendMoraleLetter(picked, team, **pitcher);
}

void BaseballPostmanEngine::SendHappyPlayerMessage(const SportsTeam& team) {
    const PostmanMessage& picked =
        PickTemplate(Templates().listHappyPlayerMessages, "listHappyPlayerMessages");
    std::vector<std::shared_ptr<BaseballBatter>> happy;
    // Only batters are considered here, unlike the angry letter, which falls back to pitchers.
    for (const auto& batter : AsBaseballTeam(team).listBatters) {
        if (batter->Morale() > HAPPY_MORALE_ABOVE) happy.push_back(batter);
    }
    // Must stay ahead of the draw below, whose result is dereferenced at once.
    if (happy.empty()) return;
    SendMoraleLetter(picked, team, *ListExtensions::Sample(happy));
}

void BaseballPostmanEngine::SendFreeAgencyOpeningMessage(const PlayerList& listGreatFreeAgents) {
    const PostmanMessage& picked = PickTemplate(Templates().listFreeAgencyOpening, "listFreeAgencyOpening");
    std::string body = picked.body + LINEBREAK + LINEBREAK;
    for (const auto& player : listGreatFreeAgents) {
        // Casting a null pointer gives null, so this skips empty entries as well as players of
        // other sports before anything is read from them.
        if (!dynamic_cast<const BaseballPlayer*>(player.get())) continue;
        body +=
            MakePlayerLink(*player) + StringExtensions::Format(" - {0} years old", player->Age) + LINEBREAK;
    }
    StoreLetter(picked, body, FREE_AGENCY_TAG);
}

void BaseballPostmanEngine::SendDefendersOfYearMessage(const std::string& articleId) {
    const PostmanMessage& picked =
        PickTemplate(Templates().listDefenderYearMessages, "listDefenderYearMessages");
    StoreLetter(picked, picked.body, DEFENSIVE_PLAYERS_YEAR_TAG, articleId);
}

void BaseballPostmanEngine::SendMpMessage() {
    const PostmanMessage& picked = PickTemplate(Templates().ListMpMessages, "ListMpMessages");
    StoreLetter(picked, picked.body, MP_TAG);
}

void BaseballPostmanEngine::SendYearProjectionsMessage(const BaseballSeason& season,
                                                       const std::string& coachTeamId) {
    // The projection is computed once per team and kept beside it, so the sort does not work it
    // out again at each comparison.
    std::vector<std::pair<int, std::shared_ptr<SportsTeam>>> projected;
    for (const auto& team : season.ListTeams)
        projected.emplace_back(BaseballTeamSeasonRules::GetProjectedWins(*team), team);
    // Highest projection first. The sort is stable, so teams with equal projections keep the
    // season's order.
    std::stable_sort(projected.begin(), projected.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    TeamList sorted;
    // Only the shared pointers are moved; the teams stay where they are, and projected is not used
    // again.
    for (auto& entry : projected)
        sorted.push_back(std::move(entry.second));
    // Calls the overload that takes a ready-sorted team list, not this one again.
    SendYearProjectionsMessage(sorted, coachTeamId);
}

void BaseballPostmanEngine::AddMvpRaceBatterMessage(const BatterCandidates& listCandidates) {
    const PostmanMessage& picked =
        PickTemplate(Templates().listMvpBatterRaceMessages, "listMvpBatterRaceMessages");
    // Both MVP races share AddMvpRaceMessage, so the two methods differ only in the template list
    // and the candidate type.
    AddMvpRaceMessage(AsTeamAndPlayers(listCandidates), picked);
}

void BaseballPostmanEngine::AddMvpRacePitcherMessage(const PitcherCandidates& listCandidates) {
    const PostmanMessage& picked =
        PickTemplate(Templates().listMvpPitcherRaceMessages, "listMvpPitcherRaceMessages");
    AddMvpRaceMessage(AsTeamAndPlayers(listCandidates), picked);
}

void BaseballPostmanEngine::AddPowerContestMessage(
    const std::vector<std::shared_ptr<BaseballBatter>>& listCandidates, const BaseballBatter& winner,
    const BaseballTeam& winnerTeam) {
    SendContestLetter(PickTemplate(Templates().ListPowerContestMessages, "ListPowerContestMessages"),
                      Plain(listCandidates), winner, winnerTeam);
}

void BaseballPostmanEngine::AddPitchingContestMessage(
    const std::vector<std::shared_ptr<BaseballPitcher>>& listCandidates, const BaseballPitcher& winner,
    const BaseballTeam& winnerTeam) {
    SendContestLetter(PickTemplate(Templates().ListPitchingContestMessages, "ListPitchingContestMessages"),
                      Plain(listCandidates), winner, winnerTeam);
}

// The tokens count from 1 while the list counts from 0, so the candidate at index 0 fills PLAYER1.
// The candidate list sets how many tokens are filled: with 8 candidates, a PLAYER9 in the template
// would stay in the text as written.
void BaseballPostmanEngine::SendContestLetter(const PostmanMessage& picked,
                                              const std::vector<const BaseballPlayer*>& candidates,
                                              const BaseballPlayer& winner, const BaseballTeam& winnerTeam) {
    std::string body = picked.body;
    // From the last number down, so that "PLAYER1" never eats into "PLAYER10".
    for (std::size_t i = candidates.size(); i > 0; --i)
        body = F::Replace(std::move(body),
                          {{PLAYER_TOKEN + std::to_string(i), MakePlayerLink(*candidates[i - 1])}});
    // Filled after the numbered tokens, in one call. The winner gets a link like the candidates,
    // and his team's full name is set in bold.
    body = F::Replace(std::move(body), {{"WINNER", MakePlayerLink(winner)},
                                        {"WTEAM", StringExtensions::Bold(F::FullNameLower(winnerTeam))}});
    SendGenericMessage(picked.sender, picked.subject, body, std::nullopt, false);
}

void BaseballPostmanEngine::SendBestPitchersWorldRankingMessage(
    BaseballSeason& season, const std::vector<std::shared_ptr<BaseballPitcher>>& listEligiblePitchers) {
    SendWorldRankingLetter(Templates().ListBestPitchersWorldRankingMessages,
                           "ListBestPitchersWorldRankingMessages", season, Plain(listEligiblePitchers));
}

void BaseballPostmanEngine::SendBestBattersWorldRankingMessage(
    BaseballSeason& season, const std::vector<std::shared_ptr<BaseballBatter>>& listEligibleBatters) {
    SendWorldRankingLetter(Templates().ListBestBattersWorldRankingMessages,
                           "ListBestBattersWorldRankingMessages", season, Plain(listEligibleBatters));
}

void BaseballPostmanEngine::SendWorldRankingLetter(const std::vector<PostmanMessage>& list,
                                                   const char* listName, BaseballSeason& season,
                                                   const std::vector<const BaseballPlayer*>& players) {
    // Checked before a template is picked, so a short list sends nothing.
    if (players.size() < WORLD_RANKING_MIN_PLAYERS) return;
    const PostmanMessage& picked = PickTemplate(list, listName);
    std::string ranking;
    for (std::size_t i = 0; i < players.size(); ++i) {
        // The team is looked up by player id, so every ranked player must belong to a team of this
        // season. The letter goes out only after the loop, so a failed lookup throws without
        // sending half a ranking.
        const auto team = season.GetPlayerTeamById(players[i]->Id);
        if (!team)
            throw std::invalid_argument("A ranked player has no team in the season: " + players[i]->Id);
        // The place is i + 1, so the first line reads "1.", followed by the player's link and his
        // team's city in brackets.
        ranking += StringExtensions::Format("<b>{0}. </b>", i + 1) + MakePlayerLink(*players[i]) + " (" +
                   F::Sealed(team->City) + ")" + LINEBREAK;
    }
    // The whole ranking goes in for the single PLAYERS token, so its length does not depend on the
    // template.
    SendGenericMessage(picked.sender, picked.subject, F::Replace(picked.body, {{"PLAYERS", ranking}}),
                       std::nullopt, false);
}

// A player of another sport gets an empty string here, where AsBaseballTeam would throw for a
// team.
std::string BaseballPostmanEngine::GetPositionLetters(const SportsPlayer& player) const {
    const auto* baseballPlayer = dynamic_cast<const BaseballPlayer*>(&player);
    return baseballPlayer ? baseballPlayer->GetPositionLetter() : std::string();
}

} // namespace xb
