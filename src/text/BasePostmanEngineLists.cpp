// The letters of BasePostmanEngine that write a list or a ranking under their
// template: free agents, signings, previews, projections, retirees, the hall of
// fame and the college and high-school draft news.

#include "careers/UniversityEngine.h"
#include "model/ListExtensions.h"
#include "model/NumberExtensions.h"
#include "model/StringExtensions.h"
#include "model/Strings.h"
#include "text/BasePostmanEngine.h"
#include "text/IPersonaEngine.h"
#include "text/IQuilloEngine.h"
#include "text/TemplateFill.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace xb {
namespace {

using F = TemplateFill;

std::string Link(const SportsPlayer& player) {
    return BasePostmanEngine::MakePlayerLink(player);
}

// Every player of the list as a link on a line of its own.
std::string LinkLines(const IPostmanEngine::PlayerList& players) {
    // Players keep the order of the list, and the last line ends with a break too. An empty list
    // gives an empty string, which adds nothing to the letter.
    std::string lines;
    for (const auto& player : players)
        lines += Link(*player) + BasePostmanEngine::LINEBREAK;
    return lines;
}

// The template's body addressed to the team's city and coach, then a blank line
// before the list that follows.
std::string ListHeading(const PostmanMessage& picked, const SportsTeam& team) {
    // The two breaks close the heading, so callers append their first list line directly and must
    // not add a separator of their own.
    return F::Replace(picked.body, {{BasePostmanEngine::CITY_TOKEN, F::Sealed(team.City)},
                                    {BasePostmanEngine::COACH_TOKEN, F::Sealed(team.CoachName)}}) +
           BasePostmanEngine::LINEBREAK + BasePostmanEngine::LINEBREAK;
}

// Highest first; a damaged amount sorts as nothing, so the order stays strict.
double MoneyKey(const SportsPlayer& player) {
    const double money = player.ContractFormatted();
    // NaN compares false with every number, so unmapped it would look equal to both 5 and 2 while
    // 5 still sorts before 2. That breaks the strict weak ordering std::stable_sort requires, and
    // the result would be undefined. As 0.0 it takes a fixed place below every positive amount.
    return std::isnan(money) ? 0.0 : money;
}

} // namespace

void BasePostmanEngine::SendNewFreeAgentsMessage(const SportsTeam& team,
                                                 const PlayerList& listNewFreeAgents) {
    // Leaves before a template is picked, so a day without new free agents produces no letter at
    // all.
    if (listNewFreeAgents.empty()) return;
    SendFreeAgentsLetter(Templates().listFreeAgencyTeam, "listFreeAgencyTeam", team, listNewFreeAgents);
}

void BasePostmanEngine::SendFreeAgentsFromWatchlistMessage(const SportsTeam& team,
                                                           const PlayerList& listNewFreeAgents) {
    // Differs from the letter above only in the template list. The string repeats the name of the
    // member the list is read from, so rename both together.
    SendFreeAgentsLetter(Templates().listFreeAgencyFromWatchlistMessages, "listFreeAgencyFromWatchlistMessages",
                         team, listNewFreeAgents);
}

// Shared by the two free agent letters, which must pass a template list with its matching name.
// The city is filled into sender, subject and body, the coach into the body only. It does not test
// for empty players: the body would then end after the heading.
void BasePostmanEngine::SendFreeAgentsLetter(const std::vector<PostmanMessage>& list, const char* listName,
                                             const SportsTeam& team, const PlayerList& players) {
    const PostmanMessage& picked = PickTemplate(list, listName);
    sendGenericMessage(F::Replace(picked.sender, {{CITY_TOKEN, team.City}}),
                       F::Replace(picked.subject, {{CITY_TOKEN, team.City}}),
                       ListHeading(picked, team) + LinkLines(players), FREE_AGENCY_TAG, std::nullopt,
                       std::nullopt, false);
}

void BasePostmanEngine::SendBiggestFaSignedMessage(const TeamAndPlayerList& listTeamAndPlayers,
                                                   bool isCollegeMode) {
    const PostmanMessage& picked =
        PickTemplate(Templates().ListBiggestFaSignedMessages, "ListBiggestFaSignedMessages");
    // The caller's list is const and the sort reorders in place, so the work is done on a copy.
    TeamAndPlayerList sorted = listTeamAndPlayers;
    // The comparison uses greater-than, so the largest contract comes first: 3, 7 and a NaN amount
    // come out as 7, 3, NaN. Being stable, the sort leaves players with equal amounts in the order
    // the caller gave them.
    std::stable_sort(sorted.begin(), sorted.end(), [](const TeamAndPlayer& a, const TeamAndPlayer& b) {
        return MoneyKey(*a.Item2) > MoneyKey(*b.Item2);
    });
    std::string body = picked.body + LINEBREAK + LINEBREAK;
    for (const auto& [team, player] : sorted) {
        // College mode changes only the unit letter after the amount. The number itself is not
        // converted, so it must already be in thousands there and in millions otherwise.
        body += Link(*player) + " - " + F::Sealed(team->City) + " (" +
                NumberExtensions::ToSimplePercentageString(player->ContractFormatted()) +
                (isCollegeMode ? "K" : "M") + ")" + LINEBREAK;
    }
    StoreLetter(picked, body, FREE_AGENCY_TAG);
}

// Both lists are taken by non-const reference because they are shuffled in place, so the caller
// gets them back in a new order.
void BasePostmanEngine::SendAllStarPreview(TeamAndPlayerList& listAllStarBatters,
                                           TeamAndPlayerList& listAllStarPitchers) {
    const PostmanMessage& picked =
        PickTemplate(Templates().ListAllStarPreviewMessages, "ListAllStarPreviewMessages");
    std::string lines;
    const auto addLines = [&](TeamAndPlayerList& list, std::size_t count) {
        // Shuffling first and then taking the front of the list gives a random choice without
        // repeating an entry.
        ListExtensions::Shuffle(list);
        // The smaller of the two counts is the limit, so a list of three batters yields three
        // lines instead of reading past its end.
        for (std::size_t i = 0; i < std::min(count, list.size()); ++i) {
            const auto& [team, player] = list[i];
            lines += StringExtensions::Format("{0} ({1}) from <b>{2}</b>", Link(*player),
                                              GetPositionLetters(*player), F::Sealed(team->City)) +
                     "\n";
        }
    };
    // Both calls append to the same text, so this order puts the batters above the pitchers.
    addLines(listAllStarBatters, 5);
    addLines(listAllStarPitchers, 3);
    StoreLetter(picked, picked.body + "\n\n" + lines);
}

// Works on a sample chosen by the caller instead of picking a template here. Its numbered tokens
// start at 0 and should stay below the number of candidates, since the loop fills no higher ones.
void BasePostmanEngine::AddMvpRaceMessage(const TeamAndPlayerList& listCandidates,
                                          const PostmanMessage& sample) {
    std::string body = sample.body;
    // From the last number down, so that "PLAYER1" never eats into "PLAYER10".
    for (std::size_t i = listCandidates.size(); i-- > 0;) {
        // The loop condition tests i before lowering it, so three candidates are visited as 2, 1,
        // 0. An empty list never enters, and the unsigned index is not used after wrapping.
        const auto& [team, player] = listCandidates[i];
        // Each pass works on the result of the previous one, so the body is moved in and assigned
        // back without a copy.
        body = F::Replace(std::move(body), {{PLAYER_TOKEN + std::to_string(i), Link(*player)},
                                            {TEAM_TOKEN + std::to_string(i), F::Sealed(team->City)}});
    }
    SendGenericMessage(sample.sender, sample.subject, body, std::nullopt, false);
}

// The rank is simply the position in the list, so the teams must arrive already sorted. Nothing is
// reordered here.
void BasePostmanEngine::SendYearProjectionsMessage(const TeamList& listSortedTeams,
                                                   const std::string& coachTeamId) {
    const PostmanMessage& picked =
        PickTemplate(Templates().ListYearProjectionMessages, "ListYearProjectionMessages");
    std::string body = picked.body + LINEBREAK + LINEBREAK;
    for (std::size_t i = 0; i < listSortedTeams.size(); ++i) {
        const SportsTeam& team = *listSortedTeams[i];
        // Teams are matched by id, and the coach's own line is the one set in bold. If no id
        // matches, the list is written without any bold line.
        const bool isCoachTeam = team.Id == coachTeamId;
        if (isCoachTeam) body += "<b>";
        body += StringExtensions::Format("{0}.{1}", i + 1, F::FullName(team)) + LINEBREAK;
        if (isCoachTeam) body += "</b>";
    }
    StoreLetter(picked, body);
}

void BasePostmanEngine::SendRetiringPlayersMessage(const SportsTeam& team, const PlayerList& listPlayers) {
    const PostmanMessage& picked =
        PickTemplate(Templates().listRetiringPlayersMessages, "listRetiringPlayersMessages");
    std::string names;
    // Retiring players appear as bold names, not as links like in the other team lists.
    for (const auto& player : listPlayers)
        names += F::SealedBold(player->Name) + LINEBREAK;
    const std::string body =
        F::Replace(picked.body, {{COACH_TOKEN, F::Sealed(team.CoachName)}, {"PLAYERS", names}});
    sendGenericMessage(F::Replace(picked.sender, {{TEAM_TOKEN, team.Name}}), picked.subject, body,
                       std::nullopt, std::nullopt, std::nullopt, false);
}

void BasePostmanEngine::SendNewHofNewPlayersMessage(const TeamAndPlayerList& listPlayers) {
    const PostmanMessage& picked =
        PickTemplate(Templates().ListHofNewPlayersMessages, "ListHofNewPlayersMessages");
    std::string lines;
    // Entries keep the order of the caller's list, and the finished lines replace the PLAYERS mark
    // inside the template instead of following its body.
    for (const auto& [team, player] : listPlayers)
        lines += Link(*player) + " from " + StringExtensions::Bold(F::FullName(*team)) + "\n";
    StoreLetter(picked, F::Replace(picked.body, {{"PLAYERS", lines}}));
}

void BasePostmanEngine::SendHighSchoolGraduatingMessage(const PlayerList& listDraftPlayers) {
    const PostmanMessage& picked =
        PickTemplate(Templates().ListHighSchoolGraduatingMessages, "ListHighSchoolGraduatingMessages");
    std::string names;
    for (const auto& player : listDraftPlayers) {
        // The separator goes in front of every name but the first, so the text never ends in a
        // comma.
        if (!names.empty()) names += ", ";
        names += F::Sealed(player->Name);
    }
    // Turning the last separator into a word makes a sentence: "A, B, C" becomes "A, B and C". A
    // single name has no separator to change.
    StoreLetter(picked, F::Replace(picked.body, {{"PLAYERS", Strings::ReplaceLast(names, ", ", " and ")}}),
                std::nullopt, std::nullopt, true);
}

void BasePostmanEngine::SendCollegePreDraftMessage(const SportsTeam& coachTeam,
                                                   const TeamAndPlayerList& listAllDraftedPlayers) {
    const PostmanMessage& picked =
        PickTemplate(Templates().ListCollegePreDraftMessages, "ListCollegePreDraftMessages");
    std::string body = ListHeading(picked, coachTeam);
    for (std::size_t i = 0; i < listAllDraftedPlayers.size(); ++i) {
        const auto& [team, player] = listAllDraftedPlayers[i];
        // The printed number is the list position plus one, so the list has to be in the order the
        // picks should be read.
        body += StringExtensions::Format("{0}. {1} from {2}", i + 1, Link(*player), F::Sealed(team->City)) +
                LINEBREAK;
    }
    sendGenericMessage(picked.sender, F::Replace(picked.subject, {{CITY_TOKEN, coachTeam.City}}), body,
                       std::nullopt, std::nullopt, std::nullopt, false);
}

// Lists only the coach's draftees, numbered among themselves. The full draft list serves to look
// up at which pick each of them was taken.
void BasePostmanEngine::SendCollegeCoachTeamDraftedPlayersMessage(const SportsTeam& coachTeam,
                                                                  const PlayerList& listAllDraftedPlayers,
                                                                  const PlayerList& listCoachDraftees) {
    const PostmanMessage& picked = PickTemplate(Templates().ListCollegeCoachDraftedPlayersMessages,
                                                "ListCollegeCoachDraftedPlayersMessages");
    std::string body = ListHeading(picked, coachTeam);
    for (std::size_t i = 0; i < listCoachDraftees.size(); ++i) {
        const SportsPlayer& draftee = *listCoachDraftees[i];
        body += StringExtensions::Format("{0}. {1}", i + 1, Link(draftee));
        // Players are compared with Equals, not by pointer, so the two lists may hold different
        // objects for the same player. The first match counts.
        const auto pick = std::find_if(listAllDraftedPlayers.begin(), listAllDraftedPlayers.end(),
                                       [&](const auto& drafted) { return draftee.Equals(drafted.get()); });
        if (pick != listAllDraftedPlayers.end()) {
            // The index is the overall pick only if listAllDraftedPlayers is in draft order: a
            // match at index 11 is reported as pick 12. A draftee who is not found keeps the line
            // without a pick.
            const auto k = static_cast<int>(pick - listAllDraftedPlayers.begin());
            body += " (" + Strings::getOrdinalFor(k + 1) + " pick)";
        }
        body += LINEBREAK;
    }
    sendGenericMessage(picked.sender, F::Replace(picked.subject, {{CITY_TOKEN, coachTeam.City}}), body,
                       std::nullopt, std::nullopt, std::nullopt, false);
}

// Publishes an article with the full ranking, then sends a letter that refers to it. All checks on
// the input come first and throw std::invalid_argument, so a rejected call has created neither.
void BasePostmanEngine::SendPostDraftRankingMessage(IPersonaEngine& personaEngine,
                                                    IQuilloEngine& quilloEngine,
                                                    const DraftPicksByTeam& mapTeamIdAndPlayers,
                                                    const TeamList& listRankedTeams,
                                                    const std::vector<int>& listTeamPoints,
                                                    const std::string& playerTeamId) {
    // The order of the tests matters: front() may be called only once the outer list is known to
    // hold an entry. The first player of the first entry is taken as the first pick of the draft.
    if (mapTeamIdAndPlayers.empty() || mapTeamIdAndPlayers.front().Item2.empty())
        throw std::invalid_argument("The draft ranking needs the first pick");
    // Scores are matched to teams by index. Extra scores are tolerated and ignored, while a
    // missing one would be read past the end in the loop below.
    if (listTeamPoints.size() < listRankedTeams.size())
        throw std::invalid_argument("The draft ranking needs a score for every ranked team");
    const std::string& firstTeamId = mapTeamIdAndPlayers.front().Item1;
    const SportsPlayer& firstPick = *mapTeamIdAndPlayers.front().Item2.front();
    // The picks carry only a team id, so the team itself, whose full name the article needs, is
    // looked up among the ranked teams.
    const auto firstTeam = std::find_if(listRankedTeams.begin(), listRankedTeams.end(),
                                        [&](const auto& team) { return team->Id == firstTeamId; });
    if (firstTeam == listRankedTeams.end())
        throw std::invalid_argument("The team of the first pick is not ranked: " + firstTeamId);
    const auto& catalogue = UniversityEngine::GetInstance().UniversityMetadatas;
    // UniversityId is used as an index into the catalogue. With 300 entries, 0 to 299 pass, while
    // -1 and 300 throw. The null test has to stay first because the size is read through the same
    // pointer.
    if (!catalogue || firstPick.UniversityId < 0 ||
        static_cast<std::size_t>(firstPick.UniversityId) >= catalogue->ListMetadatas.size())
        throw std::invalid_argument("The first pick's university is not in the catalogue");
    const UniversityMetadata& university =
        catalogue->ListMetadatas[static_cast<std::size_t>(firstPick.UniversityId)];

    std::string ranking;
    for (std::size_t k = 0; k < listRankedTeams.size(); ++k) {
        const SportsTeam& team = *listRankedTeams[k];
        const bool isCoachTeam = team.Id == playerTeamId;
        if (isCoachTeam) ranking += "<b>";
        // The "/80" is fixed text and the score is printed as given, so 61 points read as (61/80).
        ranking += std::to_string(k + 1) + ". " + F::FullName(team) + " (" +
                   std::to_string(listTeamPoints[k]) + "/80)" + LINEBREAK;
        if (isCoachTeam) ranking += "</b>";
    }
    const PostmanMessage& article =
        PickTemplate(Templates().listPostDraftRankingArticles, "listPostDraftRankingArticles");
    const std::string articleBody =
        F::Replace(article.body, {{PLAYER_TOKEN, F::SealedBold(firstPick.Name)},
                                  {UNIVERSITY_TOKEN, F::SealedBold(university.Name)},
                                  {TEAM_TOKEN, StringExtensions::Bold(F::FullNameLower(**firstTeam))},
                                  {"RANKING", ranking}});
    // The article has to be created before the letter, because the id returned here is what the
    // letter carries.
    const std::string articleId = quilloEngine.CreateArticleAboutDraftRankings(
        personaEngine.GetRandomReporter(), article.subject, articleBody);

    const PostmanMessage& letter =
        PickTemplate(Templates().listPostDraftRankingMessages, "listPostDraftRankingMessages");
    // Sender and subject come from the article's template, so letter and article match. The letter
    // template supplies only the body.
    sendGenericMessage(article.sender, article.subject, letter.body, DRAFT_RANKINGS_TAG, articleId,
                       std::nullopt, false);
}

} // namespace xb
