#pragma once
// What every sport's article writer shares: the single path by which an
// article is written and stored, reading it back by id, the ballpark and
// draft articles, which read alike in every sport, and the assembly of a
// magazine issue.

#include "model/SportsPlayer.h"
#include "text/BaseProceduralTextEngine.h"
#include "text/IPersonaEngine.h"
#include "text/IQuilloEngine.h"
#include "text/QuilloSamplePicker.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace xb {

class IDataSaver;

class BaseQuilloEngine : public IQuilloEngine {
public:
    // The feed of the game type as the state hub has it now; it may be a new
    // one after a restart of the game state, while the article writer stays.
    using PersonaEngineSource = std::function<std::shared_ptr<IPersonaEngine>()>;

    static inline const std::string ARTICLE_KEY_PREFIX = "quillo_";
    static inline const std::string PARAGRAPH_SEPARATOR = "\n\n";
    static inline const std::string LINE_BREAK = "\n";
    // At most this many picks in the draft projections.
    static constexpr std::size_t PROJECTED_PICKS = 10;
    static inline const std::string PLAYER_TOKEN = "PLAYER";
    static inline const std::string CITY_TOKEN = "CITY";
    static inline const std::string TEAM_TOKEN = "TEAM";
    static inline const std::string COACH_TOKEN = "COACH";

    BaseQuilloEngine(std::shared_ptr<IDataSaver> dataSaver,
                     std::shared_ptr<const BaseProceduralTextEngine> textEngine,
                     PersonaEngineSource personaEngine);

    void Init(std::shared_ptr<const QuilloData> quilloData) override {
        this->quilloData = std::move(quilloData);
    }
    std::shared_ptr<QuilloArticle> GetArticleById(const std::string& articleId) override;

    std::string CreateArticleAboutDraftRankings(const PersonaCommentator& commentator,
                                                const std::string& title,
                                                const std::string& article) override;
    std::string CreateArticleForDraftSummary(const TeamAndPlayerList& mapTeamAndPlayers,
                                             IPersonaEngine& personaEngine,
                                             IPostmanEngine& postmanEngine) override;
    std::string CreateCollegeArticleForDraftSummary(const TeamAndPlayerList& mapTeamAndPlayers,
                                                    const std::string& coachTeamId,
                                                    IPersonaEngine& personaEngine,
                                                    IPostmanEngine& postmanEngine) override;
    std::string CreateArticleAboutStadiumAwards(const PersonaCommentator& commentator,
                                                const std::string& bestAttendanceStadium,
                                                const std::string& bestFoodStadium,
                                                const std::string& bestShoppingStadium,
                                                const std::string& bestFamilyValueStadium,
                                                const std::optional<std::string>& bestTouristsValueStadium,
                                                const std::optional<std::string>& bestMuseumStadium) override;
    std::string CreateArticleForDraftFirstProspect(
        const PersonaCommentator& commentator, const PlayerList& listProspects,
        const std::vector<std::shared_ptr<UniversityData>>& listUniversities,
        const UniversityMetadatas* universityCatalogue) override;
    std::string CreateArticleAboutDraftProjections(const IStringProvider& stringProvider,
                                                   const PersonaCommentator& commentator,
                                                   const PlayerList& listProspects,
                                                   const DraftTitleId& playerTitleId,
                                                   const TeamList& listSortedTeams) override;
    std::optional<std::string> CreateArticleForMagazine(Season& season, IPersonaEngine& personaEngine,
                                                        IPostmanEngine& postmanEngine, int issue) override;

    // Expands title and content, stores the article under "quillo_" + gameScoreId
    // (replacing any article stored there) and, when asked, announces it in the
    // feed with the title, linked to the article, saved with the feed's next save.
    std::shared_ptr<QuilloArticle> CreateQuilloArticle(const std::string& authorId, const std::string& author,
                                                       const std::string& articleTitle,
                                                       const std::string& content,
                                                       const std::string& gameScoreId,
                                                       bool addPersonaMessage);

    // An all-star score from each side's draw: a tie goes to the West by one.
    static std::pair<int, int> AllStarScore(int westDraw, int eastDraw) {
        return {westDraw == eastDraw ? westDraw + 1 : westDraw, eastDraw};
    }

    static std::string MakePlayerLink(const SportsPlayer& player, bool isBold) {
        return BaseProceduralTextEngine::MakePlayerLink(player, isBold);
    }

    // One try of an issue: draws a kind of `listTypes` (RecentGameScore from
    // an empty list) and, when its sub-article is written, appends it and a
    // paragraph break to `sb` and counts it. Returns the kind drawn.
    QuilloMagazineSample::ArticleType
    AddSubArticle(Season& season, const std::vector<QuilloMagazineSample::ArticleType>& listTypes,
                  int& articlesCount, std::string& sb);
    // A random template of that kind with its bold title line, filled and
    // expanded; none when the content has no template of that kind or the
    // sport refuses it.
    std::optional<std::string> GetSubArticleForMagazine(Season& season,
                                                        QuilloMagazineSample::ArticleType type);

protected:
    // Fills the tokens of one sub-article; none refuses it. Every sport that
    // has nothing of its own to fill prints the template as written.
    virtual std::optional<std::string> TransformMagazineArticle(Season& season, const std::string& text,
                                                                QuilloMagazineSample::ArticleType type);
    // What the records bear out of the subject of a sub-article of that kind,
    // known before its template is drawn; none by default.
    virtual QuilloSamplePicker::Facts MagazineFacts(Season& season, QuilloMagazineSample::ArticleType type);

    // The content given to Init; std::logic_error before it.
    const QuilloData& Content() const;
    // A random entry; std::runtime_error naming the list when it is empty.
    static const std::string& PickMessage(const std::vector<PersonaQuilloSample>& list, const char* listName);
    static const std::string& PickText(const std::vector<std::string>& list, const char* listName);
    // Stores an article under a new id by the commentator and returns the id.
    std::string StoreArticle(const PersonaCommentator& commentator, const std::string& title,
                             const std::string& content, bool addPersonaMessage);
    // The all-star game's article: each side's score drawn from [leastScore,
    // mostScore], West first, never tied; the sides' lines as the sport writes
    // them, every name sealed so no later token rewrites it.
    using PlayerLinesWriter = std::function<std::string(const TeamAndPlayerList&)>;
    std::string StoreAllStarGame(const PersonaCommentator& commentator,
                                 const TeamAndPlayerList& listWestAllStarPlayers,
                                 const TeamAndPlayerList& listEastAllStarPlayers,
                                 const std::string& firstCoach, const std::string& secondCoach,
                                 int leastScore, int mostScore, const PlayerLinesWriter& playerLines);
    // Each player's name with his nickname quoted right after it, then his
    // club's city, one a line.
    static std::string NicknamedPlayerLines(const TeamAndPlayerList& list);
    // A nickname in quotes, sealed.
    static std::string Quoted(const std::string& nickname);
    // The power rankings: the teams in order, the coach's in bold (none when
    // the id is empty), headed by the first; a sport that shows the moves
    // writes them after each line's name, given the team and its rank from 1.
    using RankLineSuffix = std::function<std::string(const SportsTeam&, int)>;
    std::string StorePowerRankings(const PersonaCommentator& commentator, const TeamList& listSortedTeams,
                                   const std::string& coachTeamId,
                                   const RankLineSuffix& lineSuffix = nullptr);
    // Players ordered by rating times a factor each draws from [0.8, 1.2), best first.
    static PlayerList ShuffleByRating(const PlayerList& listPlayers);

    // Template passes that leave league names sealed, for a part of an article
    // that is expanded again when the article is stored.
    std::string ExpandSealed(const std::string& text) const { return textEngine_->ExpandProceduralText(text); }
    // The feed of the moment; none while the hub has none.
    std::shared_ptr<IPersonaEngine> CurrentPersonaEngine() const {
        return personaEngine_ ? personaEngine_() : nullptr;
    }

    std::shared_ptr<const QuilloData> quilloData;

private:
    std::string StoreDraftSummary(const std::vector<std::string>& titles, const char* titlesName,
                                  const std::vector<std::string>& texts, const char* textsName,
                                  const std::string& lines, IPersonaEngine& personaEngine,
                                  IPostmanEngine& postmanEngine);

    std::shared_ptr<IDataSaver> dataSaver_;
    std::shared_ptr<const BaseProceduralTextEngine> textEngine_;
    PersonaEngineSource personaEngine_;
};

} // namespace xb
