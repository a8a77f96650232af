#pragma once
// The statistics tab of the season screen: the coach team's place in five
// team statistics, and the league leaders in five batting and five pitching
// statistics. The leaders are found on the worker pool one after another and
// drawn as each answer arrives; a redraw started meanwhile drops the answers
// of the one before.

#include "sports/baseball/SeasonStatsBoard.h"
#include "ui/framework/VelkornComponent.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace xb {

class AbstractScreen;
class BaseballSeason;
class BaseballTeam;
class SeasonStatsCell;

class SeasonStatsTab : public VelkornComponent {
    Q_OBJECT

public:
    using LeaderQuery =
        std::function<SeasonStatsBoard::LeaderLine(BaseballSeason&, SeasonStatsBoard::Leader)>;

    SeasonStatsTab(QQuickItem* root, AbstractScreen* seasonScreen);

    void SetSeason(std::shared_ptr<BaseballSeason> season, std::shared_ptr<BaseballTeam> coachTeam);
    void UpdateUi();
    void OnPitchersRankingsClick();
    void OnTeamRankingsClick();
    // True while leader answers of the latest redraw are still to come.
    bool IsFilling() const { return isFilling_; }

    QPointer<QQuickItem> AverageRanking;
    QPointer<QQuickItem> RunsRanking;
    QPointer<QQuickItem> StealsRanking;
    QPointer<QQuickItem> EraRanking;
    QPointer<QQuickItem> DefenseRanking;
    QPointer<QQuickItem> TeamRankingsCard;
    QPointer<QQuickItem> PlayerRankingsCard;
    QPointer<QQuickItem> PitchersRankingsCard;
    QPointer<QQuickItem> EmptyView;

    // The leader search the tab runs on the worker pool; tests put theirs in.
    LeaderQuery leaderQuery = &SeasonStatsBoard::FindLeader;

private:
    // Asks for leader `index` (batting first, then pitching) and on its
    // answer draws it and asks for the next.
    void FillLeader(std::size_t index, std::uint64_t generation);
    SeasonStatsCell* CellOf(std::size_t index) const;

    QPointer<AbstractScreen> seasonScreen_;
    std::shared_ptr<BaseballSeason> season;
    std::shared_ptr<BaseballTeam> coachTeam;
    std::array<SeasonStatsCell*, 5> battingCards_{};
    std::array<SeasonStatsCell*, 5> pitchingCells_{};
    std::uint64_t generation_ = 0;
    bool isFilling_ = false;
};

} // namespace xb
