#pragma once
// The article writer of a baseball game: the shared articles, and the all-star
// game, the position players and defenders of the year, the power rankings
// and the magazine's sub-articles as baseball writes them.

#include "baseball/BaseballBatter.h"
#include "baseball/BaseballPitcher.h"
#include "text/BaseQuilloEngine.h"
#include "text/BaseballMagazineSources.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace xb {

class BaseballQuilloEngine : public BaseQuilloEngine {
public:
    using BatterSide = std::vector<Pair<std::shared_ptr<SportsTeam>, std::shared_ptr<BaseballBatter>>>;
    using PitcherSide = std::vector<Pair<std::shared_ptr<SportsTeam>, std::shared_ptr<BaseballPitcher>>>;
    // The label of a player's position as the screens show it.
    using PositionLabel = std::function<std::string(const SportsPlayer& player)>;

    BaseballQuilloEngine(std::shared_ptr<IDataSaver> dataSaver,
                         std::shared_ptr<const BaseProceduralTextEngine> textEngine,
                         PersonaEngineSource personaEngine, PositionLabel positionLabel);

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

private:
    // One line per player: position, link, nickname and city.
    std::string AwardLines(const TeamAndPlayerList& listPlayersAndTeams) const;

    PositionLabel positionLabel_;
    BaseballMagazineSources magazineSources_;
};

} // namespace xb
