/*
 * Writes one past season into a history row: the champion, the coach's record, the awards, the
 * statistical leaders and the best record. SetHistory does the work in one pass over the widgets
 * bound by the constructor. Player names come from the history itself, while clubs are stored as
 * ids and turned into names through the season passed in. An empty id means that nobody was
 * recorded, and the line is then blanked, given a dash or hidden. Player and coach names are
 * escaped before they go into a formatted text.
 */
#include "ui/history/HistoryCell.h"

#include "model/DotNetFormat.h"
#include "model/SportsTeam.h"
#include "model/StringExtensions.h"
#include "text/OutsideText.h"
#include "ui/framework/PictureCache.h"
#include "ui/framework/TeamUiUtils.h"
#include "ui/history/HistoryTexts.h"

#include <algorithm>

namespace xb {
namespace {


// Escaping comes first so that special characters of the name are shown as text; done after Bold,
// it would also escape the markup that Bold adds.
std::string Bold(const std::string& name) {
    return StringExtensions::Bold(OutsideText::Escape(name));
}

// No games gives 0.000 instead of a division by zero; 95 wins and 67 losses give 95 / 162, shown
// as 0.586.
std::string WinShare(int wins, int losses) {
    const int games = wins + losses;
    return DotNetFormat::FormatNumber(games > 0 ? static_cast<double>(wins) / games : 0.0, "0.000");
}

// For 95 wins and 67 losses the result is "95-67 (0.586)".
std::string Record(int wins, int losses) {
    return std::to_string(wins) + "-" + std::to_string(losses) + " (" + WinShare(wins, losses) + ")";
}

} // namespace

HistoryCell::HistoryCell(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    BindWidget(YearTitle, "YearTitle", WidgetKind::Text);
    BindWidget(ChampionTeamLogo, "ChampionTeamLogo", WidgetKind::Image);
    BindWidget(ChampionTeamName, "ChampionTeamName", WidgetKind::Text);
    BindWidget(TeamRecord, "TeamRecord", WidgetKind::Text);
    BindWidget(BestRecord, "BestRecord", WidgetKind::Text);
    BindWidget(CoachYear, "CoachYear", WidgetKind::Text);
    BindWidget(MvpBatterPlayer, "MvpBatterPlayer", WidgetKind::Text);
    BindWidget(MvpPitcherPlayer, "MvpPitcherPlayer", WidgetKind::Text);
    BindWidget(CupMvpPlayer, "CupMvpPlayer", WidgetKind::Text);
    BindWidget(AvgStatsLeader, "AvgStatsLeader", WidgetKind::Text);
    BindWidget(OpsStatsLeader, "OpsStatsLeader", WidgetKind::Text);
    BindWidget(HrStatsLeader, "HrStatsLeader", WidgetKind::Text);
    BindWidget(BatterWarLeader, "BatterWarLeader", WidgetKind::Text);
    BindWidget(EraStatsLeader, "EraStatsLeader", WidgetKind::Text);
    BindWidget(KStatsPlayer, "KStatsPlayer", WidgetKind::Text);
    BindWidget(PitcherWarLeader, "PitcherWarLeader", WidgetKind::Text);
}

void HistoryCell::SetHistory(const BaseballSeasonHistory& history, Season& season, bool isMyPlayerMode) {
    using HistoryTexts::City;
    using HistoryTexts::CompleteName;
    // The stored year goes through the season to become the calendar year shown.
    SetText(YearTitle,
            GetString("history_year_formatter", {HistoryTexts::CalendarYear(&season, history.Year)}));

    // An empty id is not looked up. It ends like an id that gives no team: the logo is hidden and
    // the name becomes a dash.
    const auto champion = history.ChampionId.empty() ? nullptr : season.GetTeamById(history.ChampionId);
    if (ChampionTeamLogo) {
        if (champion)
            PictureCache::ShowIn(ChampionTeamLogo,
                                 QStringLiteral("history_logo/") + QString::fromStdString(champion->Id),
                                 TeamUiUtils::GetTeamLogo(*champion));
        ChampionTeamLogo->setVisible(champion != nullptr);
    }
    SetText(ChampionTeamName, champion ? CompleteName(&season, champion->Id) : "-");
    // The name takes the team's own colour in light mode only; in dark mode it is white.
    if (ChampionTeamName && champion)
        ChampionTeamName->setProperty(
            "color", IsDarkMode() ? QColor(Qt::white) : TeamUiUtils::GetTeamColor(champion->Color, false));

    std::string record = Record(history.CoachWins, history.CoachLoses);
    // The city is added only in player mode, and only when a team id was stored with the season.
    if (isMyPlayerMode && !history.CoachTeamId.empty())
        record += "(" + City(&season, history.CoachTeamId) + ")";
    SetText(TeamRecord, record);

    // Each winner is stored as a pair of player id and team id, and the player id decides whether
    // there was one. The name is stored beside the pair, so no player has to be looked up.
    const auto& [batterMvpId, batterMvpTeam] = history.BatterMvpAndTeamId;
    SetText(MvpBatterPlayer, batterMvpId.empty() ? std::string()
                                                 : GetString("history_stats_mvp_batter",
                                                             {Bold(history.BatterMvpName),
                                                              CompleteName(&season, batterMvpTeam)}));
    const auto& [pitcherMvpId, pitcherMvpTeam] = history.PitcherMvpAndTeamId;
    SetText(MvpPitcherPlayer, pitcherMvpId.empty() ? std::string()
                                                   : GetString("history_stats_mvp_pitcher",
                                                               {Bold(history.PitcherMvpName),
                                                                CompleteName(&season, pitcherMvpTeam)}));
    // An empty text is set when there is no leader, which also clears what an earlier season left
    // in the widget.
    SetText(HrStatsLeader,
            history.HomerunsChampionAndTeamId.Item1.empty()
                ? std::string()
                : GetString("history_stats_hr",
                            {Bold(history.HomerunsChampionName),
                             City(&season, history.HomerunsChampionAndTeamId.Item2), history.MostHomeruns}));
    if (!history.AvgChampionAndTeamId.Item1.empty()) {
        SetText(AvgStatsLeader,
                GetString("history_stats_avg",
                          {Bold(history.AvgChampionName), City(&season, history.AvgChampionAndTeamId.Item2),
                           DotNetFormat::FormatNumber(history.BestAvg, "0.000")}));
        SetText(OpsStatsLeader,
                GetString("history_stats_ops",
                          {Bold(history.OpsChampionName), City(&season, history.OpsChampionAndTeamId.Item2),
                           DotNetFormat::FormatNumber(history.BestOps, "0.000")}));
    } else {
        SetText(AvgStatsLeader, "");
        SetText(OpsStatsLeader, "");
    }
    // Two decimals here against three for the batting average: 2.347 reads 2.35.
    SetText(EraStatsLeader,
            history.EraChampionAndTeamId.Item1.empty()
                ? std::string()
                : GetString("history_stats_era",
                            {Bold(history.EraChampionName), City(&season, history.EraChampionAndTeamId.Item2),
                             DotNetFormat::FormatNumber(history.BestEra, "0.00")}));
    SetText(KStatsPlayer,
            history.StrikeoutsChampionAndTeamId.Item1.empty()
                ? std::string()
                : GetString("history_stats_k", {Bold(history.StrikeoutsChampionName),
                                                City(&season, history.StrikeoutsChampionAndTeamId.Item2),
                                                history.MostStrikeouts}));

    // This local is the team of that season's coach of the year, not the user's. The line needs
    // the coach's name and the team's, so it appears only if the team is found in the season.
    const auto coachTeam =
        history.CoachYearTeamId.empty() ? nullptr : season.GetTeamById(history.CoachYearTeamId);
    SetText(CoachYear, coachTeam
                           ? GetString("history_awards_coty", {OutsideText::Escape(history.CoachYearTeamName),
                                                               CompleteName(&season, coachTeam->Id)})
                           : std::string());
    // The line is hidden as well as blanked, unlike the statistics above, whose widgets are only
    // emptied.
    SetVisible(CoachYear, coachTeam != nullptr);
    const bool hasCupMvp = !history.CupMvpAndTeamId.Item1.empty();
    SetText(CupMvpPlayer, hasCupMvp ? GetString("history_stats_cup_mvp",
                                                {Bold(history.CupMvpName),
                                                 CompleteName(&season, history.CupMvpAndTeamId.Item2)})
                                    : std::string());
    SetVisible(CupMvpPlayer, hasCupMvp);

    // The first team of the standings with the most wins.
    std::shared_ptr<SportsTeamStats> best;
    // The strict comparison keeps the earlier of two equal teams: with 98, 101 and 101 wins the
    // second is chosen. Null entries are skipped.
    for (const auto& stats : history.ListTeamStats)
        if (stats && (!best || stats->Wins > best->Wins)) best = stats;
    // The name is empty when there are no standings, and also when the team has no name to show.
    // The one test below therefore covers both cases, and best is dereferenced only when it is
    // set.
    const std::string bestName = best ? CompleteName(&season, best->TeamId) : std::string();
    SetText(BestRecord, bestName.empty() ? std::string("-")
                                         : DotNetFormat::Format("{0}  - {1}-{2} ({3})",
                                                                {bestName, best->Wins, best->Loses,
                                                                 WinShare(best->Wins, best->Loses)}));

    // The two lines differ only in record type, widget and text key, so one loop serves both.
    // data() gives the plain pointer held by each QPointer, which is null if the widget was not
    // bound or has gone.
    for (const auto& [type, label, key] :
         {std::tuple{SportsSeasonHistory::HistoryType::BatterWar, BatterWarLeader.data(),
                     "history_stats_war_batter"},
          std::tuple{SportsSeasonHistory::HistoryType::PitcherWar, PitcherWarLeader.data(),
                     "history_stats_war_pitcher"}}) {
        // These two leaders are looked up as records by type rather than read from fields of their
        // own; no record of the type blanks the line. A value of 8.13 reads 8.1.
        const auto war = history.GetRecordByType(type);
        SetText(label, war ? GetString(key, {Bold(war->PlayerName), City(&season, war->TeamId),
                                             DotNetFormat::FormatNumber(war->RecordValue, "0.0")})
                           : std::string());
    }
}

} // namespace xb
