/*
 * Shows the coach's team's rankings at once and fills the ten leader cells one by one from worker
 * pool queries. SetSeason leads to UpdateUi, which starts a new generation, writes the rankings
 * and asks for leader 0. FillLeader submits a query and, when the answer arrives, draws it and
 * calls itself for the next index. The generation number travels with each request, so an answer
 * belonging to an earlier redraw is recognised and ends its own chain.
 */
#include "ui/season/SeasonStatsTab.h"

#include "model/Logger.h"
#include "model/Strings.h"
#include "sports/baseball/BaseballSeason.h"
#include "state/VornEngine.h"
#include "store/WorkerPool.h"
#include "ui/framework/AbstractScreen.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/framework/UiTasks.h"
#include "ui/season/SeasonStatsCell.h"

#include <QQuickItem>

namespace xb {
namespace {

// The order must follow SeasonStatsBoard::BATTING, and the list below PITCHING, because a leader's
// index also picks its cell.
constexpr const char* BATTING_PREFIXES[] = {"BestAverage", "BestRuns", "BestRbi", "BestHrs", "BestSteals"};
constexpr const char* PITCHING_CELLS[] = {"StrikeoutsCell", "EraCell", "WhipCell", "WinsCell", "SavesCell"};

// Positions count from zero and a negative one means no place: -1 gives "-", while 0 gives the
// ordinal for 1.
std::string Place(int position) {
    return position < 0 ? std::string("-") : Strings::getOrdinalFor(position + 1);
}

} // namespace

SeasonStatsTab::SeasonStatsTab(QQuickItem* root, AbstractScreen* seasonScreen)
    : VelkornComponent(root, root), seasonScreen_(seasonScreen) {
    BindWidget(AverageRanking, "AverageRanking", WidgetKind::Text);
    BindWidget(RunsRanking, "RunsRanking", WidgetKind::Text);
    BindWidget(StealsRanking, "StealsRanking", WidgetKind::Text);
    BindWidget(EraRanking, "EraRanking", WidgetKind::Text);
    BindWidget(DefenseRanking, "DefenseRanking", WidgetKind::Text);
    BindWidget(TeamRankingsCard, "TeamRankingsCard");
    BindWidget(PlayerRankingsCard, "PlayerRankingsCard");
    BindWidget(PitchersRankingsCard, "PitchersRankingsCard");
    BindWidget(EmptyView, "EmptyView");
    // Batting cells share the tab's root and tell their widgets apart by prefix.
    for (std::size_t i = 0; i < battingCards_.size(); ++i)
        battingCards_[i] = new SeasonStatsCell(root, this, BATTING_PREFIXES[i]);
    // Each pitching cell has an item of its own as root and needs no prefix. One that is not found
    // leaves a null entry, which the answer handler skips.
    for (std::size_t i = 0; i < pitchingCells_.size(); ++i)
        if (auto* cell = qobject_cast<QQuickItem*>(FindObject(PITCHING_CELLS[i])))
            pitchingCells_[i] = new SeasonStatsCell(cell, cell);
    ConnectClick("PitchersRankingsButton", [this] { OnPitchersRankingsClick(); });
    ConnectClick("TeamRankingsButton", [this] { OnTeamRankingsClick(); });
}

void SeasonStatsTab::SetSeason(std::shared_ptr<BaseballSeason> newSeason,
                               std::shared_ptr<BaseballTeam> team) {
    season = std::move(newSeason);
    coachTeam = std::move(team);
    UpdateUi();
}

// Raising the generation first makes answers still on their way stale, even when the new season
// has no figures and nothing further is requested.
void SeasonStatsTab::UpdateUi() {
    const std::uint64_t generation = ++generation_;
    const bool hasFigures = season && SeasonStatsBoard::HasFigures(*season);
    for (QQuickItem* card : {TeamRankingsCard.data(), PlayerRankingsCard.data(), PitchersRankingsCard.data()})
        SetVisible(card, hasFigures);
    SetVisible(EmptyView, !hasFigures);
    // Reset before the early return, since a dropped answer does not touch the flag itself.
    isFilling_ = false;
    if (!hasFigures) return;
    const auto ranks = SeasonStatsBoard::CoachTeamRanks(*season, coachTeam ? coachTeam->Id : std::string());
    SetText(AverageRanking, Place(ranks.Average));
    SetText(RunsRanking, Place(ranks.Runs));
    SetText(StealsRanking, Place(ranks.Steals));
    SetText(EraRanking, Place(ranks.Era));
    SetText(DefenseRanking, Place(ranks.Defense));
    // Starts the chain; the later leaders are requested from the answer handler.
    FillLeader(0, generation);
}

// Batting cells come first: with five of them, index 7 is pitchingCells_[2]. The index must be
// below the combined count, which FillLeader checks before asking.
SeasonStatsCell* SeasonStatsTab::CellOf(std::size_t index) const {
    return index < battingCards_.size() ? battingCards_[index] : pitchingCells_[index - battingCards_.size()];
}

// The query holds its own reference to the season, so the object stays alive even if SetSeason
// replaces it while the worker is still searching.
void SeasonStatsTab::FillLeader(std::size_t index, std::uint64_t generation) {
    const std::size_t count = SeasonStatsBoard::BATTING.size() + SeasonStatsBoard::PITCHING.size();
    isFilling_ = index < count;
    // One past the last leader ends the chain, with isFilling_ already set to false.
    if (!isFilling_) return;
    const auto leader = index < SeasonStatsBoard::BATTING.size()
                            ? SeasonStatsBoard::BATTING[index]
                            : SeasonStatsBoard::PITCHING[index - SeasonStatsBoard::BATTING.size()];
    // What the query reads is taken here, on the main thread.
    auto query = [find = leaderQuery, league = season, leader] { return find(*league, leader); };
    // Shared because the handler receives the future as const, and get() on a plain std::future is
    // not const.
    std::shared_future<SeasonStatsBoard::LeaderLine> answer;
    try {
        const auto pool = VornEngine::TaskPool();
        // Thrown into the catch below, so a missing pool and a failed submit end alike: logged,
        // with the filling stopped.
        if (!pool) throw std::runtime_error("No worker pool for the season leaders");
        answer = pool->Submit(std::move(query)).share();
    } catch (const std::exception& e) {
        Logger::LogException(e);
        isFilling_ = false;
        return;
    }
    UiTasks::WhenReady<SeasonStatsBoard::LeaderLine>(this, answer,
                                                     [this, index, generation](const auto& done) {
                                                         // Checked before anything is drawn. Returning here
                                                         // also leaves isFilling_ alone, as it now describes
                                                         // the newer redraw.
                                                         if (generation != generation_) return;
                                                         try {
                                                             // get() rethrows what the query threw, which is how
                                                             // a failure on the worker reaches this catch.
                                                             if (SeasonStatsCell* cell = CellOf(index))
                                                                 cell->SetStatsUi(seasonScreen_, done.get());
                                                         } catch (const std::exception& e) {
                                                             // A failed query leaves this card and the later
                                                             // ones as they are.
                                                             Logger::LogException(e);
                                                             isFilling_ = false;
                                                             return;
                                                         }
                                                         // The next query is submitted only after this one is
                                                         // drawn, so a redraw has at most one query under
                                                         // way.
                                                         FillLeader(index + 1, generation);
                                                     });
}

// The screen is held in a QPointer and may be gone, hence the check. Navigation errors are logged
// and do not leave the click handler.
void SeasonStatsTab::OnTeamRankingsClick() {
    if (!seasonScreen_) return;
    try {
        seasonScreen_->NavigateToScreen("Lineup/TeamRankings");
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

void SeasonStatsTab::OnPitchersRankingsClick() {
    if (!seasonScreen_) return;
    try {
        seasonScreen_->NavigateToScreen("Lineup/RankingsScreen", std::make_shared<RankingsArgs>(false));
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

} // namespace xb
