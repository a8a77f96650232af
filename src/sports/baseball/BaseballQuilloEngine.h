#pragma once
// The article writer of a baseball game: the shared articles, the recap of a
// game told from its results, and the all-star game, the position players and
// defenders of the year, the power rankings and the magazine's sub-articles as
// baseball writes them.

#include "model/IStringProvider.h"
#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballMagazineSources.h"
#include "sports/baseball/BaseballPitcher.h"
#include "sports/baseball/GameHit.h"
#include "text/BaseQuilloEngine.h"
#include "text/QuilloSamplePicker.h"

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace xb {

class BaseballGameScore;
class BaseballPersonaEngine;
class BaseballTeam;
class QuilloTeamStats;

class BaseballQuilloEngine : public BaseQuilloEngine {
public:
    using BatterSide = std::vector<Pair<std::shared_ptr<SportsTeam>, std::shared_ptr<BaseballBatter>>>;
    using PitcherSide = std::vector<Pair<std::shared_ptr<SportsTeam>, std::shared_ptr<BaseballPitcher>>>;
    // The label of a player's position as the screens show it.
    using PositionLabel = std::function<std::string(const SportsPlayer& player)>;

    static constexpr int GAME_TYPE_GENERIC = 0;
    static constexpr int GAME_TYPE_DOMINANT = 1;
    static constexpr int GAME_TYPE_BACK_FORTH = 2;
    static constexpr int GAME_TYPE_RALLY = 3;
    static constexpr int GAME_TYPE_CLOSE = 4;
    static constexpr int GAME_TYPE_EXTRA_INNING = 5;
    // Scoring types of a change of score; the last is for the quotes after a home run.
    static constexpr int SCORING_FIRST_RUNS = 0;
    static constexpr int SCORING_ADDS = 1;
    static constexpr int SCORING_TIES = 2;
    static constexpr int SCORING_TAKES_LEAD = 3;
    static constexpr int SCORING_HOME_RUN = 4;

    // What the walk over a game's half-innings learns, built per recap.
    struct QuilloGameData {
        std::shared_ptr<BaseballTeam> homeTeam;
        std::shared_ptr<BaseballTeam> visitorTeam;
        int gameType = GAME_TYPE_GENERIC;
        // The running scores of the walk.
        int homeScore = 0;
        int visitorScore = 0;
        int leadChanges = 0;
        std::optional<bool> isHomeLeading;
        // Level again after the first runs: nobody led from start to finish.
        bool wasLevelAfterFirstRuns = false;
    };
    // A notable half-inning and the score around it.
    struct Hotspot {
        Hotspot(const QuilloGameData& gameData, int inning, bool isHomeTeam);
        bool IsTakingLeadInning() const;

        int inning = 0;
        bool isHomeTeam = false;
        int beforeHomeScore = 0;
        int afterHomeScore = 0;
        int beforeVisitorScore = 0;
        int afterVisitorScore = 0;
    };
    using HotspotList = std::vector<std::shared_ptr<Hotspot>>;
    // One side's results of one half-inning, numbered from 1.
    struct Inning {
        std::vector<GameHit> listHits;
        int inning = 0;
        bool isHomeTeam = false;
    };

    BaseballQuilloEngine(std::shared_ptr<IDataSaver> dataSaver,
                         std::shared_ptr<const BaseProceduralTextEngine> textEngine,
                         PersonaEngineSource personaEngine, PositionLabel positionLabel);

    // Keeps the content, and the recap's word lists from the hub's strings when it has them.
    void Init(std::shared_ptr<const QuilloData> quilloData) override;
    // The words of the recaps: pitches, outs, links, the ways of naming a
    // batter or a pitcher, the half-inning words and the score adjectives.
    void SetStringProvider(std::shared_ptr<const IStringProvider> strings);

    std::string GetArticleAboutGame(const PersonaCommentator& commentator, const GameScore& gameScore,
                                    const std::shared_ptr<SportsTeam>& winnerTeam,
                                    const std::shared_ptr<SportsTeam>& loserTeam,
                                    const QuilloTeamStats& winnerStats, const QuilloTeamStats& loserStats,
                                    bool isPlayoffs, bool isInPlayoffsFinale,
                                    bool addPersonaMessage) override;
    std::string CreateArticleAboutGamescore(const Season& season, const GameScore& gameScore,
                                            const std::shared_ptr<SportsTeam>& winnerTeam,
                                            const std::shared_ptr<SportsTeam>& loserTeam,
                                            const QuilloTeamStats& winnerStats,
                                            const QuilloTeamStats& loserStats,
                                            const PersonaCommentator& commentator,
                                            bool addPersonaMessage) override;

    // The walk over the half-innings, the home half first within an inning:
    // the game type, the final score and the notable half-innings in walk
    // order (one may be listed more than once).
    static QuilloGameData DetermineGameType(const BaseballGameScore& gameScore, HotspotList& gameHotspots);
    static int GetScoringType(bool isHomeTeam, int beforeHome, int afterHome, int beforeVisitor,
                              int afterVisitor);
    // "no hits", "one hit", "three hits".
    static std::string PluralizeWithNo(const std::string& text, int count);
    // Pitcher reports read a game score rounded to tens, held within 40 and 90.
    static int GetPitcherPerformance(int gameScore);

    // Ways of naming a player in a sentence, as the roll falls.
    std::string GetBatterDescription(const BaseballBatter& batter) const;
    std::string GetPitcherDescription(const BaseballPitcher& pitcher) const;

    // Each side needs at least one batter: the first is its captain.
    std::string
    CreateArticleAboutAllStarGame(const PersonaCommentator& commentator, const BatterSide& youngBatters,
                                  const PitcherSide& youngPitchers, const BatterSide& veteranBatters,
                                  const PitcherSide& veteranPitchers, const std::string& score,
                                  const std::string& winner, const std::string& legendsContestCity,
                                  const std::string& firstCoachName, const std::string& secondCoachName,
                                  bool isCollegeMode);
    std::string
    CreateArticleAboutPositionPlayersOfYear(const PersonaCommentator& commentator,
                                            const TeamAndPlayerList& listPlayersAndTeams) override;
    std::string CreateArticleAboutDefendersOfYear(const PersonaCommentator& commentator,
                                                  const TeamAndPlayerList& listPlayersAndTeams);
    std::string CreateArticleAboutPowerRankings(const PersonaCommentator& commentator,
                                                const TeamList& listSortedTeams,
                                                const std::string& coachTeamId) override;

    // The engines the magazine reads; a sub-article whose engine is missing is refused.
    void SetMagazineSources(BaseballMagazineSources sources) { magazineSources_ = std::move(sources); }

    // "+2" for a team two places up, "-3" three places down, "=" unchanged.
    static std::string GetPowerRankingMove(int previousRanking, int ranking);

protected:
    std::optional<std::string> TransformMagazineArticle(Season& season, const std::string& text,
                                                        QuilloMagazineSample::ArticleType type) override;
    QuilloSamplePicker::Facts MagazineFacts(Season& season, QuilloMagazineSample::ArticleType type) override;

private:
    // One line per player: position, link, nickname and city.
    std::string AwardLines(const TeamAndPlayerList& listPlayersAndTeams) const;

    // The recap's parts.
    std::string GenerateArticleIntroduction(const SportsTeam& winnerTeam, const SportsTeam& loserTeam,
                                            const SportsTeam& homeTeam, int winnerScore, int loserScore,
                                            int gameType) const;
    std::string GetArticleTitle(int gameType, const SportsTeam& winnerTeam,
                                const SportsTeam& loserTeam) const;
    std::string GeneratePitchingReports(const BaseballGameScore& gameScore, const BaseballTeam& homeTeam,
                                        const BaseballTeam& visitorTeam,
                                        const std::vector<Inning>& homeInnings,
                                        const std::vector<Inning>& visitorInnings) const;
    std::string GeneratePitcherReport(const BaseballGameScore& gameScore, const BaseballTeam& team,
                                      const std::vector<Inning>& opponentInnings) const;
    std::string GenerateArticleConclusion(const SportsTeam& winnerTeam, const SportsTeam& loserTeam,
                                          const QuilloTeamStats& winnerStats,
                                          const QuilloTeamStats& loserStats, int winnerScore, int loserScore,
                                          int gameType, bool isPlayoffs) const;
    std::string DescribeTeamStandings(const SportsTeam& team, const QuilloTeamStats& stats) const;
    std::string DescribeSameDivisionTeamsStandings(const SportsTeam& winnerTeam, const SportsTeam& loserTeam,
                                                   const QuilloTeamStats& winnerStats,
                                                   const QuilloTeamStats& loserStats) const;

    // The play-by-play of one notable half-inning.
    std::string DescribeInning(BaseballPersonaEngine* personaEngine, const QuilloGameData& gameData,
                               const Hotspot& hotspot, const Inning& inning, const BaseballTeam& homeTeam,
                               const BaseballTeam& visitorTeam) const;
    std::string GetInningIntroduction(bool isHomeTeam, const BaseballTeam& battingTeam, int scoringType,
                                      int inning) const;
    static std::vector<GameHit> GetRunsForAction(const Inning& inning, std::size_t actionIndex);
    std::string GetHitDescription(BaseballPersonaEngine* personaEngine, const BaseballTeam& battingTeam,
                                  const BaseballPitcher& pitcher, const BaseballBatter& batter, int hitType,
                                  int hitsCount, bool isFollow, const std::vector<GameHit>& runs,
                                  int scoringType) const;
    std::string GetScoringLabel(BaseballPersonaEngine* personaEngine, const BaseballTeam& battingTeam,
                                const std::vector<GameHit>& actions, int scoringType, int hitType,
                                const BaseballBatter& batter, const BaseballPitcher& pitcher) const;
    std::string GetOutDescription(const BaseballPitcher& pitcher, const BaseballBatter& batter, int hits,
                                  int outs, bool isOutFollow) const;
    std::string GetKDescription(const BaseballPitcher& pitcher, const BaseballBatter& batter, int k, int outs,
                                bool isFollow) const;
    std::string GetWalkDescription(const BaseballPitcher& pitcher, const BaseballBatter& batter) const;
    std::string TransformArticleForInning(bool shouldSummarizeInning, bool shouldAddAdditionalInfo,
                                          const Inning& inning, const BaseballTeam& battingTeam,
                                          const BaseballTeam& pitchingTeam, std::string text,
                                          const QuilloGameData& gameData,
                                          const BaseballPitcher& pitcher) const;

    // A recap sentence of `list` that passes the filter, claims only `facts`
    // and, where the content allows, repeats no phrase the recap has told.
    template <class Sample, class Filter>
    const Sample& PickTold(const std::vector<Sample>& list, Filter filter, const char* listName) const {
        const Sample* sample = PickTold(list, filter, QuilloSamplePicker::Facts{}, listName);
        if (!sample) throw std::runtime_error(std::string("No recap sentence of ") + listName + " fits the game");
        return *sample;
    }
    template <class Sample, class Filter>
    const Sample* PickTold(const std::vector<Sample>& list, Filter filter, const QuilloSamplePicker::Facts& facts,
                           const char* listName) const {
        const Sample* sample = QuilloSamplePicker::PickTrue(list, filter, facts, told_, listName);
        if (sample) told_.Add(*sample);
        return sample;
    }
    template <class Sample> const Sample& PickAnyTold(const std::vector<Sample>& list, const char* listName) const {
        return PickTold(
            list, [](const Sample&) { return true; }, listName);
    }

    // A random word of a list; empty for an empty list.
    static std::string Word(const std::vector<std::string>& words);
    // The item of a naming list; std::runtime_error when the strings lack it.
    static const std::string& Item(const std::vector<std::string>& items, std::size_t index,
                                   const char* listName);
    std::string Expand(const std::string& text) const;

    std::shared_ptr<const IStringProvider> strings_;
    std::vector<std::string> pitchLabels;
    std::vector<std::string> outLabels;
    std::vector<std::string> linkLabels;
    std::vector<std::string> pitchersReportLinks;
    std::vector<std::string> batterAltDescriptions;
    std::vector<std::string> pitcherAltDescriptions;
    std::vector<std::string> scoreAdjectives;
    std::string topLabel;
    std::string bottomLabel;

    PositionLabel positionLabel_;
    // The templates the recap being written has used so far, and the facts they told.
    mutable QuilloSamplePicker::Told told_;
    // The two clubs of that recap, by which a club's short name is chosen.
    mutable std::vector<std::shared_ptr<SportsTeam>> clubs_;
    BaseballMagazineSources magazineSources_;
};

} // namespace xb
