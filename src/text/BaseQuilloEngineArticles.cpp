// The articles every sport writes alike: the ballpark awards and the draft
// pieces (projections, summaries, rankings).

#include "model/RandomExtension.h"
#include "model/StringExtensions.h"
#include "model/UniversityMetadatas.h"
#include "text/BaseQuilloEngine.h"
#include "text/IPersonaEngine.h"
#include "text/IPostmanEngine.h"
#include "text/TemplateFill.h"
#include "text/UniversityName.h"

#include <algorithm>
#include <stdexcept>

namespace xb {
namespace {

using F = TemplateFill;

} // namespace

// The caller supplies the finished title and text, so nothing is drawn from the content here. The
// false keeps the article out of the feed, unlike the projections and the prospect interview,
// which pass true.
std::string BaseQuilloEngine::CreateArticleAboutDraftRankings(const PersonaCommentator& commentator,
                                                              const std::string& title,
                                                              const std::string& article) {
    return StoreArticle(commentator, title, article, false);
}

// Numbers the pairs in the order they arrive, so the caller must pass them in pick order; index 0
// prints as "1.". Team and player are both dereferenced without a test, so neither may be null.
std::string BaseQuilloEngine::CreateArticleForDraftSummary(const TeamAndPlayerList& mapTeamAndPlayers,
                                                           IPersonaEngine& personaEngine,
                                                           IPostmanEngine& postmanEngine) {
    std::string lines;
    for (std::size_t i = 0; i < mapTeamAndPlayers.size(); ++i) {
        const auto& [team, player] = mapTeamAndPlayers[i];
        lines += StringExtensions::Format("{0}. {1} to {2}", i + 1, MakePlayerLink(*player, true),
                                          F::FullNameLower(*team)) +
                 LINE_BREAK;
    }
    return StoreDraftSummary(Content().ListDraftSummaryTitles, "ListDraftSummaryTitles",
                             Content().ListDraftSummaryTexts, "ListDraftSummaryTexts", lines, personaEngine,
                             postmanEngine);
}

// Unlike in CreateArticleForDraftSummary, a pair may come without a team: the line then holds just
// the number and the player's link. The player himself must still not be null.
std::string BaseQuilloEngine::CreateCollegeArticleForDraftSummary(const TeamAndPlayerList& mapTeamAndPlayers,
                                                                  const std::string& coachTeamId,
                                                                  IPersonaEngine& personaEngine,
                                                                  IPostmanEngine& postmanEngine) {
    std::string lines;
    for (std::size_t i = 0; i < mapTeamAndPlayers.size(); ++i) {
        const auto& [team, player] = mapTeamAndPlayers[i];
        const std::string line =
            StringExtensions::Format("{0}. {1} {2}", i + 1, MakePlayerLink(*player, false),
                                     team ? "from " + F::FullNameLower(*team) : "");
        // The null test comes first so that a missing team never has its Id read. The line break
        // is added outside the bold part, so the markup closes on the line it opens.
        lines += (team && team->Id == coachTeamId ? StringExtensions::Bold(line) : line) + LINE_BREAK;
    }
    return StoreDraftSummary(Content().ListCollegeDraftSummaryTitles, "ListCollegeDraftSummaryTitles",
                             Content().ListCollegeDraftSummaryTexts, "ListCollegeDraftSummaryTexts", lines,
                             personaEngine, postmanEngine);
}

// The common tail of both draft summaries. The list names travel with the lists because PickText
// puts them in the error it throws for an empty one. Both draws come before the message, so an
// empty list stops the work with nothing sent or stored.
std::string BaseQuilloEngine::StoreDraftSummary(const std::vector<std::string>& titles,
                                                const char* titlesName, const std::vector<std::string>& texts,
                                                const char* textsName, const std::string& lines,
                                                IPersonaEngine& personaEngine,
                                                IPostmanEngine& postmanEngine) {
    const PersonaCommentator reporter = personaEngine.GetRandomReporter();
    const std::string title = PickText(titles, titlesName);
    const std::string introduction = PickText(texts, textsName);
    // Made here rather than left to StoreArticle, because the message and the stored article must
    // carry the same id. The message gets the introduction alone; the numbered picks are added
    // just to the article.
    const std::string articleId = RandomExtension::GenerateId();
    postmanEngine.SendDraftSummaryMessage(reporter.name, title, introduction, articleId);
    CreateQuilloArticle("j" + reporter.id, reporter.name, title, introduction + PARAGRAPH_SEPARATOR + lines,
                        articleId, true);
    return articleId;
}

std::string BaseQuilloEngine::CreateArticleAboutStadiumAwards(
    const PersonaCommentator& commentator, const std::string& bestAttendanceStadium,
    const std::string& bestFoodStadium, const std::string& bestShoppingStadium,
    const std::string& bestFamilyValueStadium, const std::optional<std::string>& bestTouristsValueStadium,
    const std::optional<std::string>& bestMuseumStadium) {
    const std::string title = PickMessage(Content().ListStadiumAwardsTitles, "ListStadiumAwardsTitles");
    // Each stadium name is sealed as it goes in, so a name that happens to contain a token, such
    // as a park with FOOD in it, is not rewritten by a later replacement or by the expansion on
    // storing.
    std::string body =
        F::Replace(PickMessage(Content().ListStadiumAwardsMessages, "ListStadiumAwardsMessages"),
                   {{"ATTENDANCE", F::Sealed(bestAttendanceStadium)},
                    {"FOOD", F::Sealed(bestFoodStadium)},
                    {"SHOPPING", F::Sealed(bestShoppingStadium)},
                    {"FAMILY", F::Sealed(bestFamilyValueStadium)}});
    // The last two awards are optional, and each gets its own pass over text that already holds
    // the other names. An absent award skips its pass and leaves the text as it was.
    if (bestTouristsValueStadium)
        body = F::Replace(std::move(body), {{"TOURISTS", F::Sealed(*bestTouristsValueStadium)}});
    if (bestMuseumStadium) body = F::Replace(std::move(body), {{"MUSEUM", F::Sealed(*bestMuseumStadium)}});
    return StoreArticle(commentator, title, body, false);
}

// Pairs the shuffled prospects with the teams by index: the first pick goes to the first team
// given, so listSortedTeams must already be in draft order. An empty prospect list is accepted and
// fills PLAYERS with nothing.
std::string BaseQuilloEngine::CreateArticleAboutDraftProjections(const IStringProvider& stringProvider,
                                                                 const PersonaCommentator& commentator,
                                                                 const PlayerList& listProspects,
                                                                 const DraftTitleId& playerTitleId,
                                                                 const TeamList& listSortedTeams) {
    const std::string title = PickMessage(Content().ListDraftProjectionTitles, "ListDraftProjectionTitles");
    const std::string body =
        PickMessage(Content().ListDraftProjectionMessages, "ListDraftProjectionMessages");
    const std::vector<std::string> titleNames = stringProvider.GetStringArray("draft_player_titles");
    // The random factor lets close prospects swap places: a rating of 80 draws a value from 64 to
    // just under 96, and one of 70 can reach almost 84, so the lower rated may be projected first.
    PlayerList picks = ShuffleByRating(listProspects);
    if (picks.size() > PROJECTED_PICKS) picks.resize(PROJECTED_PICKS);
    // Checked after the cut to PROJECTED_PICKS, so 12 prospects need 10 teams, not 12. The loop
    // below indexes the teams without a test of its own; surplus teams get no line.
    if (listSortedTeams.size() < picks.size())
        throw std::invalid_argument("The draft projections need a team for every projected pick");

    std::string lines;
    for (std::size_t i = 0; i < picks.size(); ++i) {
        std::string name = F::Sealed(picks[i]->Name);
        // A caller without title data may pass an empty function, which counts as -1 and prints
        // the bare name. Index 0 is a valid title; with five titles, 4 is the last that prints.
        const int titleId = playerTitleId ? playerTitleId(picks[i]->Id) : -1;
        // An index the string array does not hold names no title.
        if (titleId >= 0 && static_cast<std::size_t>(titleId) < titleNames.size())
            name += " (" + titleNames[static_cast<std::size_t>(titleId)] + ")";
        lines +=
            StringExtensions::Format("{0}. {1} to {2}", i + 1, name, F::Sealed(listSortedTeams[i]->City)) +
            LINE_BREAK;
    }
    return StoreArticle(commentator, title, F::Replace(body, {{"PLAYERS", lines}}), true);
}

// Builds the interview from four separately drawn parts, one per line, then fills in a single
// prospect. Both the university and its catalogue entry must be found, or the method throws before
// anything is stored.
std::string BaseQuilloEngine::CreateArticleForDraftFirstProspect(
    const PersonaCommentator& commentator, const PlayerList& listProspects,
    const std::vector<std::shared_ptr<UniversityData>>& listUniversities,
    const UniversityMetadatas* universityCatalogue) {
    const QuilloData& content = Content();
    const std::string body =
        PickMessage(content.ListDraftProspectInterviewIntros, "ListDraftProspectInterviewIntros") +
        LINE_BREAK +
        PickMessage(content.ListDraftProspectInterviewPickPosition,
                    "ListDraftProspectInterviewPickPosition") +
        LINE_BREAK +
        PickMessage(content.ListDraftProspectInterviewInterest, "ListDraftProspectInterviewInterest") +
        LINE_BREAK +
        PickMessage(content.ListDraftProspectInterviewConclusions, "ListDraftProspectInterviewConclusions") +
        LINE_BREAK;
    const PlayerList ordered = ShuffleByRating(listProspects);
    // Must precede front(), which is undefined on an empty list. The prospect taken is the best
    // after the random factor, so not necessarily the one with the highest rating.
    if (ordered.empty()) throw std::invalid_argument("The interview needs a prospect");
    const SportsPlayer& prospect = *ordered.front();

    const auto university =
        std::find_if(listUniversities.begin(), listUniversities.end(),
                     [&](const auto& entry) { return entry && entry->Id == prospect.UniversityId; });
    const UniversityMetadata* metadata =
        universityCatalogue ? universityCatalogue->GetMetadataById(prospect.UniversityId) : nullptr;
    // The list supplies the coach and the catalogue the metadata for the name, and both are
    // dereferenced below. A null catalogue ends here too, since it leaves metadata null.
    if (university == listUniversities.end() || !metadata)
        throw std::invalid_argument("The prospect's university is unknown: " +
                                    std::to_string(prospect.UniversityId));

    const std::string filled =
        F::Replace(body, {{"NAME", F::Sealed(prospect.Name)},
                          {"UNIVERSITY", F::Sealed(UniversityName(*metadata, university->get()))},
                          {COACH_TOKEN, F::Sealed((*university)->CoachName)}});
    const std::string title =
        PickMessage(content.ListDraftProspectInterviewTitles, "ListDraftProspectInterviewTitles");
    // The gender texts are resolved for this prospect after the tokens are filled, and the result
    // is stored and announced in the feed.
    return StoreArticle(commentator, title, BaseProceduralTextEngine::ReplaceGenderTexts(filled, prospect),
                        true);
}

} // namespace xb
