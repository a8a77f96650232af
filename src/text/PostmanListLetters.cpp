/*
 * Writes the inbox letters that carry a list of players or teams. Each operation picks a template,
 * fills its tokens, builds the lines in a string and hands the finished text to the engine, which
 * is the only state the class keeps. The lists hold pointers that are followed without a check, so
 * their entries must not be null. Apart from the signings, which are sorted here, and the all-star
 * lists, which are shuffled, lines follow the caller's order, and the printed numbers are simply
 * positions in it.
 */
#include "text/PostmanListLetters.h"

#include "model/ListExtensions.h"
#include "model/NumberExtensions.h"
#include "model/StringExtensions.h"
#include "model/Strings.h"
#include "model/UniversityMetadatas.h"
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
// The letters' tokens, tags and tools are the inbox engine's.
using Inbox = BasePostmanEngine;

std::string PlayerLink(const SportsPlayer& player) {
    return Inbox::MakePlayerLink(player);
}

// Every player of the list as a link on a line of its own.
std::string LinkLines(const IPostmanEngine::PlayerList& players) {
    // Each line ends in a break, the last one included; an empty list gives an empty string.
    std::string lines;
    for (const auto& player : players)
        lines += PlayerLink(*player) + Inbox::LINEBREAK;
    return lines;
}

// The template's body addressed to the team's city and coach, then a blank line
// before the list that follows.
std::string ListHeading(const PostmanMessage& picked, const SportsTeam& team) {
    // The two breaks belong to the heading, so callers append their first line directly. Tokens
    // are filled before the list is added, and the list's own text is therefore never searched for
    // them.
    return F::Replace(picked.body, {{Inbox::CITY_TOKEN, F::Sealed(team.City)},
                                    {Inbox::COACH_TOKEN, F::Sealed(team.CoachName)}}) +
           Inbox::LINEBREAK + Inbox::LINEBREAK;
}

// Highest first; a damaged amount sorts as nothing, so the order stays strict.
double MoneyKey(const SportsPlayer& player) {
    // NaN compares false with everything, so it would count as equal to both 5 and 9 while those
    // two differ. Standard sorting requires a consistent order and has undefined behavior without
    // one; as 0 the amount has a definite place.
    const double money = player.ContractFormatted();
    return std::isnan(money) ? 0.0 : money;
}

} // namespace

// The check comes before the template is picked, so a day without new free agents leaves the inbox
// untouched.
void PostmanListLetters::SendNewFreeAgentsMessage(const SportsTeam& team,
                                                  const PlayerList& listNewFreeAgents) {
    if (listNewFreeAgents.empty()) return;
    SendFreeAgentsLetter(engine.Templates().listFreeAgencyTeam, "listFreeAgencyTeam", team,
                         listNewFreeAgents);
}

// Has no check for an empty list: the letter then goes out with its heading and no names.
void PostmanListLetters::SendFreeAgentsFromWatchlistMessage(const SportsTeam& team,
                                                            const PlayerList& listNewFreeAgents) {
    SendFreeAgentsLetter(engine.Templates().listFreeAgencyFromWatchlistMessages,
                         "listFreeAgencyFromWatchlistMessages", team, listNewFreeAgents);
}

// Common path of the two free-agent letters, which differ only in their templates. The name of the
// list travels along for PickTemplate. The city goes into sender and subject as plain text,
// whereas ListHeading passes it through Sealed for the body.
void PostmanListLetters::SendFreeAgentsLetter(const std::vector<PostmanMessage>& list, const char* listName,
                                              const SportsTeam& team, const PlayerList& players) {
    const PostmanMessage& picked = Inbox::PickTemplate(list, listName);
    engine.sendGenericMessage(F::Replace(picked.sender, {{Inbox::CITY_TOKEN, team.City}}),
                              F::Replace(picked.subject, {{Inbox::CITY_TOKEN, team.City}}),
                              ListHeading(picked, team) + LinkLines(players), Inbox::FREE_AGENCY_TAG,
                              std::nullopt, std::nullopt, false);
}

void PostmanListLetters::SendBiggestFaSignedMessage(const TeamAndPlayerList& listTeamAndPlayers,
                                                    bool isCollegeMode) {
    const PostmanMessage& picked =
        Inbox::PickTemplate(engine.Templates().ListBiggestFaSignedMessages, "ListBiggestFaSignedMessages");
    // Sorting works on a copy, since the caller's list is const and keeps its order. The stable
    // sort leaves equal contracts in the order they came in: amounts 4, 9, 4 come out as 9, first
    // 4, second 4.
    TeamAndPlayerList sorted = listTeamAndPlayers;
    std::stable_sort(sorted.begin(), sorted.end(), [](const TeamAndPlayer& a, const TeamAndPlayer& b) {
        return MoneyKey(*a.Item2) > MoneyKey(*b.Item2);
    });
    std::string body = picked.body + Inbox::LINEBREAK + Inbox::LINEBREAK;
    for (const auto& [team, player] : sorted) {
        // The amount printed is the player's own, not the sort key. College mode changes only the
        // unit letter behind it; the number is not converted.
        body += PlayerLink(*player) + " - " + F::Sealed(team->City) + " (" +
                NumberExtensions::ToSimplePercentageString(player->ContractFormatted()) +
                (isCollegeMode ? "K" : "M") + ")" + Inbox::LINEBREAK;
    }
    engine.StoreLetter(picked, body, Inbox::FREE_AGENCY_TAG);
}

// Both parameters are non-const references because the shuffle happens in place: the caller's
// lists are in a new order afterwards. Shuffling before cutting is what makes the preview a random
// choice and not the first few entries.
void PostmanListLetters::SendAllStarPreview(TeamAndPlayerList& listAllStarBatters,
                                            TeamAndPlayerList& listAllStarPitchers) {
    const PostmanMessage& picked =
        Inbox::PickTemplate(engine.Templates().ListAllStarPreviewMessages, "ListAllStarPreviewMessages");
    std::string lines;
    const auto addLines = [&](TeamAndPlayerList& list, std::size_t count) {
        ListExtensions::Shuffle(list);
        // The smaller of the two bounds protects short lists: with count 5 and three batters,
        // three lines are written and list[3] is never read.
        for (std::size_t i = 0; i < std::min(count, list.size()); ++i) {
            const auto& [team, player] = list[i];
            lines += StringExtensions::Format("{0} ({1}) from <b>{2}</b>", PlayerLink(*player),
                                              engine.GetPositionLetters(*player), F::Sealed(team->City)) +
                     "\n";
        }
    };
    // Both calls append to the same string, so batters stand above pitchers.
    addLines(listAllStarBatters, 5);
    addLines(listAllStarPitchers, 3);
    engine.StoreLetter(picked, picked.body + "\n\n" + lines);
}

// The caller supplies the template, so nothing is picked here. With no candidates the loop does
// not run and the sample's body is sent unchanged.
void PostmanListLetters::AddMvpRaceMessage(const TeamAndPlayerList& listCandidates,
                                           const PostmanMessage& sample) {
    std::string body = sample.body;
    // From the last number down, so that "PLAYER1" never eats into "PLAYER10".
    for (std::size_t i = listCandidates.size(); i-- > 0;) {
        // The index is already lowered when the body of the loop runs: three candidates are
        // visited as 2, 1, 0. Each turn works on the text left by the one before, which is why the
        // order of the numbers matters.
        const auto& [team, player] = listCandidates[i];
        body = F::Replace(std::move(body), {{Inbox::PLAYER_TOKEN + std::to_string(i), PlayerLink(*player)},
                                            {Inbox::TEAM_TOKEN + std::to_string(i), F::Sealed(team->City)}});
    }
    // This is SendGenericMessage with a capital S, a different function from the
    // sendGenericMessage used elsewhere in this class.
    engine.SendGenericMessage(sample.sender, sample.subject, body, std::nullopt, false);
}

// The list must arrive already ranked, best projection first, because the position alone gives the
// number.
void PostmanListLetters::SendYearProjectionsMessage(const TeamList& listSortedTeams,
                                                    const std::string& coachTeamId) {
    const PostmanMessage& picked =
        Inbox::PickTemplate(engine.Templates().ListYearProjectionMessages, "ListYearProjectionMessages");
    std::string body = picked.body + Inbox::LINEBREAK + Inbox::LINEBREAK;
    for (std::size_t i = 0; i < listSortedTeams.size(); ++i) {
        const SportsTeam& team = *listSortedTeams[i];
        // Marks the coach's own line in bold. The opening and closing tags test the same flag, so
        // they stay paired; if no team has the given id, no line is marked.
        const bool isCoachTeam = team.Id == coachTeamId;
        if (isCoachTeam) body += "<b>";
        body += StringExtensions::Format("{0}.{1}", i + 1, F::FullName(team)) + Inbox::LINEBREAK;
        if (isCoachTeam) body += "</b>";
    }
    engine.StoreLetter(picked, body);
}

// Names are written in bold and without links, unlike in the free-agent letters. An empty list is
// not refused: PLAYERS is then replaced by nothing.
void PostmanListLetters::SendRetiringPlayersMessage(const SportsTeam& team, const PlayerList& listPlayers) {
    const PostmanMessage& picked =
        Inbox::PickTemplate(engine.Templates().listRetiringPlayersMessages, "listRetiringPlayersMessages");
    std::string names;
    for (const auto& player : listPlayers)
        names += F::SealedBold(player->Name) + Inbox::LINEBREAK;
    const std::string body =
        F::Replace(picked.body, {{Inbox::COACH_TOKEN, F::Sealed(team.CoachName)}, {"PLAYERS", names}});
    engine.sendGenericMessage(F::Replace(picked.sender, {{Inbox::TEAM_TOKEN, team.Name}}), picked.subject,
                              body, std::nullopt, std::nullopt, std::nullopt, false);
}

// PLAYERS sits inside the template, so text may follow the list. Each line ends in a newline of
// its own, which leaves that text starting on a fresh line.
void PostmanListLetters::SendNewHofNewPlayersMessage(const TeamAndPlayerList& listPlayers) {
    const PostmanMessage& picked =
        Inbox::PickTemplate(engine.Templates().ListHofNewPlayersMessages, "ListHofNewPlayersMessages");
    std::string lines;
    for (const auto& [team, player] : listPlayers)
        lines += PlayerLink(*player) + " from " + StringExtensions::Bold(F::FullName(*team)) + "\n";
    engine.StoreLetter(picked, F::Replace(picked.body, {{"PLAYERS", lines}}));
}

void PostmanListLetters::SendHighSchoolGraduatingMessage(const PlayerList& listDraftPlayers) {
    const PostmanMessage& picked = Inbox::PickTemplate(engine.Templates().ListHighSchoolGraduatingMessages,
                                                       "ListHighSchoolGraduatingMessages");
    // Names are first joined with commas, then the last comma becomes a word: "A", "B", "C" give
    // "A, B, C" and finally "A, B and C". The separator is added before every name but the first,
    // so a single name has none to replace.
    std::string names;
    for (const auto& player : listDraftPlayers) {
        if (!names.empty()) names += ", ";
        names += F::Sealed(player->Name);
    }
    engine.StoreLetter(picked,
                       F::Replace(picked.body, {{"PLAYERS", Strings::ReplaceLast(names, ", ", " and ")}}),
                       std::nullopt, std::nullopt, true);
}

// Numbers come from the position in the list, so the players have to be in draft order. The city
// token is filled in the subject as well as in the heading.
void PostmanListLetters::SendCollegePreDraftMessage(const SportsTeam& coachTeam,
                                                    const TeamAndPlayerList& listAllDraftedPlayers) {
    const PostmanMessage& picked =
        Inbox::PickTemplate(engine.Templates().ListCollegePreDraftMessages, "ListCollegePreDraftMessages");
    std::string body = ListHeading(picked, coachTeam);
    for (std::size_t i = 0; i < listAllDraftedPlayers.size(); ++i) {
        const auto& [team, player] = listAllDraftedPlayers[i];
        body +=
            StringExtensions::Format("{0}. {1} from {2}", i + 1, PlayerLink(*player), F::Sealed(team->City)) +
            Inbox::LINEBREAK;
    }
    engine.sendGenericMessage(picked.sender,
                              F::Replace(picked.subject, {{Inbox::CITY_TOKEN, coachTeam.City}}), body,
                              std::nullopt, std::nullopt, std::nullopt, false);
}

// Two lists work together here: listCoachDraftees decides who is named and in what order, while
// listAllDraftedPlayers serves only to look up the pick number and must be in draft order.
void PostmanListLetters::SendCollegeCoachTeamDraftedPlayersMessage(const SportsTeam& coachTeam,
                                                                   const PlayerList& listAllDraftedPlayers,
                                                                   const PlayerList& listCoachDraftees) {
    const PostmanMessage& picked = Inbox::PickTemplate(
        engine.Templates().ListCollegeCoachDraftedPlayersMessages, "ListCollegeCoachDraftedPlayersMessages");
    std::string body = ListHeading(picked, coachTeam);
    for (std::size_t i = 0; i < listCoachDraftees.size(); ++i) {
        const SportsPlayer& draftee = *listCoachDraftees[i];
        body += StringExtensions::Format("{0}. {1}", i + 1, PlayerLink(draftee));
        // Compares with Equals and not by pointer. The search starts anew for each draftee, so the
        // two lists need not be in the same order.
        const auto pick = std::find_if(listAllDraftedPlayers.begin(), listAllDraftedPlayers.end(),
                                       [&](const auto& drafted) { return draftee.Equals(drafted.get()); });
        if (pick != listAllDraftedPlayers.end()) {
            // Positions count from zero and picks from one: a player found at index 11 is given as
            // pick 12. A draftee missing from the full list keeps his line without a pick.
            const auto k = static_cast<int>(pick - listAllDraftedPlayers.begin());
            body += " (" + Strings::getOrdinalFor(k + 1) + " pick)";
        }
        body += Inbox::LINEBREAK;
    }
    engine.sendGenericMessage(picked.sender,
                              F::Replace(picked.subject, {{Inbox::CITY_TOKEN, coachTeam.City}}), body,
                              std::nullopt, std::nullopt, std::nullopt, false);
}

// Works in two steps: the article is created first because the letter needs its id. The argument
// checks all stand before that call, so input they reject leaves neither article nor letter.
void PostmanListLetters::SendPostDraftRankingMessage(IPersonaEngine& personaEngine,
                                                     IQuilloEngine& quilloEngine,
                                                     const DraftPicksByTeam& mapTeamIdAndPlayers,
                                                     const TeamList& listRankedTeams,
                                                     const std::vector<int>& listTeamPoints,
                                                     const std::string& playerTeamId,
                                                     const UniversityMetadatas* universityCatalogue) {
    // The first entry must be the team that picked first, with its first pick in front. Calling
    // front() on an empty list is undefined, hence the test of both levels.
    if (mapTeamIdAndPlayers.empty() || mapTeamIdAndPlayers.front().Item2.empty())
        throw std::invalid_argument("The draft ranking needs the first pick");
    // Scores are matched to teams by index; surplus scores are ignored.
    if (listTeamPoints.size() < listRankedTeams.size())
        throw std::invalid_argument("The draft ranking needs a score for every ranked team");
    const std::string& firstTeamId = mapTeamIdAndPlayers.front().Item1;
    const SportsPlayer& firstPick = *mapTeamIdAndPlayers.front().Item2.front();
    const auto firstTeam = std::find_if(listRankedTeams.begin(), listRankedTeams.end(),
                                        [&](const auto& team) { return team->Id == firstTeamId; });
    if (firstTeam == listRankedTeams.end())
        throw std::invalid_argument("The team of the first pick is not ranked: " + firstTeamId);
    // UniversityId serves as a position in ListMetadatas. The negative test stands before the cast
    // because -1 would turn into a huge unsigned number. A null catalogue is refused here too.
    if (!universityCatalogue || firstPick.UniversityId < 0 ||
        static_cast<std::size_t>(firstPick.UniversityId) >= universityCatalogue->ListMetadatas.size())
        throw std::invalid_argument("The first pick's university is not in the catalogue");
    const UniversityMetadata& university =
        universityCatalogue->ListMetadatas[static_cast<std::size_t>(firstPick.UniversityId)];

    // Built before the article's tokens are filled, as it replaces RANKING as one block. A top
    // team with 62 points gives "1.", its name and "(62/80)".
    std::string ranking;
    for (std::size_t k = 0; k < listRankedTeams.size(); ++k) {
        const SportsTeam& team = *listRankedTeams[k];
        const bool isCoachTeam = team.Id == playerTeamId;
        if (isCoachTeam) ranking += "<b>";
        ranking += std::to_string(k + 1) + ". " + F::FullName(team) + " (" +
                   std::to_string(listTeamPoints[k]) + "/80)" + Inbox::LINEBREAK;
        if (isCoachTeam) ranking += "</b>";
    }
    const PostmanMessage& article =
        Inbox::PickTemplate(engine.Templates().listPostDraftRankingArticles, "listPostDraftRankingArticles");
    // The first team is reached through two dereferences: the iterator, then the pointer it holds.
    const std::string articleBody =
        F::Replace(article.body, {{Inbox::PLAYER_TOKEN, F::SealedBold(firstPick.Name)},
                                  {Inbox::UNIVERSITY_TOKEN, F::SealedBold(university.Name)},
                                  {Inbox::TEAM_TOKEN, StringExtensions::Bold(F::FullNameLower(**firstTeam))},
                                  {"RANKING", ranking}});
    const std::string articleId = quilloEngine.CreateArticleAboutDraftRankings(
        personaEngine.GetRandomReporter(), article.subject, articleBody);

    const PostmanMessage& letter =
        Inbox::PickTemplate(engine.Templates().listPostDraftRankingMessages, "listPostDraftRankingMessages");
    // Sender and subject come from the article's template so that letter and article match; the
    // letter's template gives just the body. The article id travels next to the tag.
    engine.sendGenericMessage(article.sender, article.subject, letter.body, Inbox::DRAFT_RANKINGS_TAG,
                              articleId, std::nullopt, false);
}

} // namespace xb
