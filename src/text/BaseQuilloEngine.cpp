/*
 * Builds articles from picked templates, stores them under an id and can announce them with a post
 * in the persona feed. The ranking and all-star methods fill a body with sealed names and hand it
 * to StoreArticle, which draws the id and leaves expansion, saving and the optional post to
 * CreateQuilloArticle. GetArticleById reads from the same keys. Their templates come from
 * quilloData, so Init has to run before either of them is called.
 */
#include "text/BaseQuilloEngine.h"

#include "model/Logger.h"
#include "model/RandomExtension.h"
#include "model/StringExtensions.h"
#include "store/IDataSaver.h"
#include "store/StorageKey.h"
#include "text/TemplateFill.h"

#include <algorithm>
#include <stdexcept>

namespace xb {

// The persona engine is handed over as a callable and asked for at the moment of a post, so it
// need not exist yet when this object is built.
BaseQuilloEngine::BaseQuilloEngine(std::shared_ptr<IDataSaver> dataSaver,
                                   std::shared_ptr<const BaseProceduralTextEngine> textEngine,
                                   PersonaEngineSource personaEngine)
    : dataSaver_(std::move(dataSaver)), textEngine_(std::move(textEngine)),
      personaEngine_(std::move(personaEngine)) {}

std::shared_ptr<QuilloArticle> BaseQuilloEngine::GetArticleById(const std::string& articleId) {
    // Ids arrive from letters and posts; one that is no id names no article.
    if (!StorageKey::IsId(articleId)) {
        // A malformed id is logged and answered with null before any storage key is made from it,
        // so callers have to expect null.
        Logger::LogWarning("No article can have the id \"" + articleId + "\"");
        return nullptr;
    }
    return dataSaver_->Load<QuilloArticle>(ARTICLE_KEY_PREFIX + articleId, true);
}

std::shared_ptr<QuilloArticle>
BaseQuilloEngine::CreateQuilloArticle(const std::string& authorId, const std::string& author,
                                      const std::string& articleTitle, const std::string& content,
                                      const std::string& gameScoreId, bool addPersonaMessage) {
    // The feed expands the title once more: it gets the title with its names
    // still sealed, so that pass cannot rewrite them.
    const std::string sealedTitle = textEngine_->ExpandProceduralText(articleTitle);
    // The title is expanded once and unsealed for the article, so the article and the feed post
    // start from the same drawn words. Expanding it separately for each could give two different
    // titles.
    auto article =
        std::make_shared<QuilloArticle>(authorId, author, OutsideText::Unseal(sealedTitle),
                                        textEngine_->ReplaceAllProceduralText(content), gameScoreId);
    // gameScoreId doubles as the article's storage id: it is the value to pass to GetArticleById
    // later. Saving comes before the post, so the article is stored by the time a post refers to
    // it.
    dataSaver_->Save(ARTICLE_KEY_PREFIX + gameScoreId, article, true);
    if (addPersonaMessage) {
        // Both a missing source and a source that returns null skip the post. The article is saved
        // and returned either way.
        if (const auto personaEngine = personaEngine_ ? personaEngine_() : nullptr) {
            personaEngine->AddGenericMessage(personaEngine->GetRandomReporter(), sealedTitle, false, 10,
                                             gameScoreId);
        }
    }
    return article;
}

// Reading the templates before Init is a mistake in the program, so it is reported as a
// logic_error instead of following a null pointer.
const QuilloData& BaseQuilloEngine::Content() const {
    if (!quilloData) throw std::logic_error("The article content is given by Init, which has not run");
    return *quilloData;
}

// The result refers to the list's own entry, so it must not be kept beyond the life of that list.
const std::string& BaseQuilloEngine::PickMessage(const std::vector<PersonaQuilloSample>& list,
                                                 const char* listName) {
    // An empty list has to be caught here, because size() - 1 would give -1 as the upper bound
    // below. listName serves the error text alone.
    if (list.empty()) throw std::runtime_error(std::string("No article text in ") + listName);
    return list[static_cast<std::size_t>(RandomExtension::NextInt(0, static_cast<int>(list.size()) - 1))]
        .Message;
}

const std::string& BaseQuilloEngine::PickText(const std::vector<std::string>& list, const char* listName) {
    if (list.empty()) throw std::runtime_error(std::string("No article text in ") + listName);
    return list[static_cast<std::size_t>(RandomExtension::NextInt(0, static_cast<int>(list.size()) - 1))];
}

// The fresh id is returned so that the caller can point to the article. The author id is the
// commentator's id with a "j" in front.
std::string BaseQuilloEngine::StoreArticle(const PersonaCommentator& commentator, const std::string& title,
                                           const std::string& content, bool addPersonaMessage) {
    const std::string articleId = RandomExtension::GenerateId();
    CreateQuilloArticle("j" + commentator.id, commentator.name, title, content, articleId, addPersonaMessage);
    return articleId;
}

// Orders players by rating with some luck mixed in, without changing the list passed in. With
// factors of 0.9 and 1.1, a player rated 80 counts as 72 and falls behind one rated 70 who counts
// as 77.
BaseQuilloEngine::PlayerList BaseQuilloEngine::ShuffleByRating(const PlayerList& listPlayers) {
    std::vector<std::pair<double, std::shared_ptr<SportsPlayer>>> keyed;
    for (const auto& player : listPlayers)
        keyed.emplace_back(player->GetPlayerRating() * RandomExtension::NextDouble(0.8, 1.2), player);
    // Each key is drawn once, before the sort. Drawing inside the comparison would give the same
    // player different values and break the consistent order that stable_sort requires.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    PlayerList ordered;
    for (auto& entry : keyed)
        ordered.push_back(std::move(entry.second));
    return ordered;
}

// The teams must arrive already ranked, since places follow the list order and the first team
// supplies the title's city and the body's team name. No feed post is made.
std::string BaseQuilloEngine::StorePowerRankings(const PersonaCommentator& commentator,
                                                 const TeamList& listSortedTeams,
                                                 const std::string& coachTeamId,
                                                 const RankLineSuffix& lineSuffix) {
    using F = TemplateFill;
    if (listSortedTeams.empty()) throw std::invalid_argument("A power ranking needs its teams");
    const SportsTeam& first = *listSortedTeams.front();
    const std::string title =
        F::Replace(PickMessage(Content().ListPowerRankingsTitles, "ListPowerRankingsTitles"),
                   {{CITY_TOKEN, F::Sealed(first.City)}});
    std::string lines;
    for (std::size_t i = 0; i < listSortedTeams.size(); ++i) {
        const SportsTeam& team = *listSortedTeams[i];
        const std::string line = StringExtensions::Format("{0}. {1} {2}", static_cast<int>(i) + 1,
                                                          F::Sealed(team.City), F::Sealed(team.Name));
        // An empty coachTeamId highlights no team. The suffix is optional, gets the place counted
        // from 1, and stands outside the bold part.
        lines += (!coachTeamId.empty() && team.Id == coachTeamId ? StringExtensions::Bold(line) : line) +
                 (lineSuffix ? lineSuffix(team, static_cast<int>(i) + 1) : std::string()) + LINE_BREAK;
    }
    // The lines are joined to the message before the token is filled, so the names in them have to
    // be sealed by then, or a team name containing the token would be rewritten.
    const std::string content =
        F::Replace(PickMessage(Content().ListPowerRankingsMessages, "ListPowerRankingsMessages") +
                       PARAGRAPH_SEPARATOR + lines,
                   {{TEAM_TOKEN, F::FullNameLower(first)}});
    return StoreArticle(commentator, title, content, false);
}

std::string BaseQuilloEngine::StoreAllStarGame(const PersonaCommentator& commentator,
                                               const TeamAndPlayerList& listWestAllStarPlayers,
                                               const TeamAndPlayerList& listEastAllStarPlayers,
                                               const std::string& firstCoach, const std::string& secondCoach,
                                               int leastScore, int mostScore,
                                               const PlayerLinesWriter& playerLines) {
    using F = TemplateFill;
    // The first player of each list serves as captain below, so neither list may be empty.
    if (listWestAllStarPlayers.empty() || listEastAllStarPlayers.empty())
        throw std::invalid_argument("an all-star game needs players on both sides");
    const QuilloData& content = Content();
    const std::string title = PickMessage(content.ListAllStarTitles, "ListAllStarTitles");
    const std::string body = PickMessage(content.ListAllStarMessages, "ListAllStarMessages");
    const int westDraw = RandomExtension::NextInt(leastScore, mostScore);
    const int eastDraw = RandomExtension::NextInt(leastScore, mostScore);
    const auto [west, east] = AllStarScore(westDraw, eastDraw);
    // The comparison is strict, so equal scores would count for the east. The higher score is
    // printed first whichever side has it: west 98 and east 104 give "104-98".
    const auto& winners = west > east ? listWestAllStarPlayers : listEastAllStarPlayers;
    const std::string score =
        std::to_string(std::max(west, east)) + "-" + std::to_string(std::min(west, east));
    // WINNER is filled with the name of the winning side's first player, the same one used as its
    // captain. Text from playerLines goes in as it is, so that writer has to seal its names
    // itself.
    const std::string text =
        F::Replace(body, {{"WEST", playerLines(listWestAllStarPlayers)},
                          {"EAST", playerLines(listEastAllStarPlayers)},
                          {"WCAPTAIN", F::Sealed(listWestAllStarPlayers.front().Item2->Name)},
                          {"ECAPTAIN", F::Sealed(listEastAllStarPlayers.front().Item2->Name)},
                          {"COACH1", F::Sealed(firstCoach)},
                          {"COACH2", F::Sealed(secondCoach)},
                          {"SCORE", score},
                          {"WINNER", F::Sealed(winners.front().Item2->Name)}});
    return StoreArticle(commentator, title, text, false);
}

// Writes one line for each pair and can serve as the playerLines of an all-star article, as it
// seals names, nicknames and cities itself. An empty list gives empty text.
std::string BaseQuilloEngine::NicknamedPlayerLines(const TeamAndPlayerList& list) {
    using F = TemplateFill;
    std::string lines;
    for (const auto& [team, player] : list) {
        std::string name = F::Sealed(player->Name);
        // The test keeps an empty pair of quotes out of the line of a player without a nickname.
        if (!player->Nickname.empty()) name += Quoted(player->Nickname);
        lines += StringExtensions::Format("{0} from {1}<br/>", name, F::Sealed(team->City));
    }
    return lines;
}

// The quotes stay outside the seal, so they remain plain text while the nickname is protected from
// later passes.
std::string BaseQuilloEngine::Quoted(const std::string& nickname) {
    return "\"" + TemplateFill::Sealed(nickname) + "\"";
}

} // namespace xb
