/*
 * Shows one player's online profile: team, rank, record, titles, last season and the progress to
 * the next rank. Show copies the user, fills the widgets from that copy and opens the popup last,
 * so it can be called again on the same object for another player. The progress bar is filled by a
 * delayed animation, which a counter ties to the showing that asked for it.
 */
#include "ui/online/MpProfilePopup.h"

#include "model/DotNetFormat.h"
#include "model/NumberExtensions.h"
#include "online/MpRankProgress.h"
#include "online/PlayfabService.h"
#include "ui/framework/AnimationUtils.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/OsTaskHelper.h"
#include "ui/framework/UiTasks.h"
#include "ui/online/AbstractMpScreen.h"

#include <QVariantList>

namespace xb {
MpProfilePopup::MpProfilePopup(QQuickItem* root, QObject* parent) : GamePopup(root, parent) {
    BindWidget(TeamName, "TeamName", WidgetKind::Text);
    BindWidget(TeamTag, "TeamTag", WidgetKind::Text);
    BindWidget(RankLabel, "RankLabel", WidgetKind::Text);
    BindWidget(NextRankGamesNeededLabel, "NextRankGamesNeededLabel", WidgetKind::Text);
    BindWidget(WinsLabel, "WinsLabel", WidgetKind::Text);
    BindWidget(KobLabel, "KobLabel", WidgetKind::Text);
    BindWidget(WorldLabel, "WorldLabel", WidgetKind::Text);
    BindWidget(LastSeasonLabel, "LastSeasonLabel", WidgetKind::Text);
    BindWidget(WorldRankLabel, "WorldRankLabel", WidgetKind::Text);
    BindWidget(WorldRankContainer, "WorldRankContainer");
    BindWidget(TeamBackground, "TeamBackground", WidgetKind::Image);
    BindWidget(TeamLogo, "TeamLogo", WidgetKind::Image);
    BindWidget(RankLogo, "RankLogo");
    BindWidget(RankedLeagueLogo, "RankedLeagueLogo");
    BindWidget(RankNextProgressBar, "RankNextProgressBar");
    BindWidget(RankNextProgressFrame, "RankNextProgressFrame");
    ConnectClick("TeamTagButton", [this] { OnTagClick(); });
    ConnectClick("CloseProfileButton", [this] { Hide(); });
}

void MpProfilePopup::Show(const PellumUser& shownUser, bool isVisitorMode) {
    // The copy is kept because ShowNextRank and a later tap on the tag read it after the caller's
    // object may be gone.
    user = shownUser;
    ++showCount_;
    if (TeamBackground) TeamBackground->setProperty("city", QString::fromStdString(user.TeamCity));
    if (TeamLogo) {
        TeamLogo->setProperty("logo", QString::fromStdString(user.TeamLogo));
        TeamLogo->setProperty("teamColor", QString::fromStdString(user.TeamColor));
    }
    SetText(TeamName, user.GetTeamName());
    SetText(TeamTag, user.gamerTag);
    // Levels count from 1 and pictures from 0, so level 1 takes picture 0. The league index below
    // is passed on unchanged.
    if (RankLogo) RankLogo->setProperty("picture", AbstractMpScreen::RankPicture(RankLogo, user.PlayerLevel - 1));
    if (RankedLeagueLogo)
        RankedLeagueLogo->setProperty("picture", AbstractMpScreen::RankPicture(RankedLeagueLogo, user.leagueIndex));
    SetText(RankLabel, GetString("mp_rank_hint", {user.PlayerLevel}));
    // With 12 wins and 4 losses the line starts with 12-4, and the winning percentage follows in
    // brackets.
    SetText(WinsLabel,
            DotNetFormat::Format(
                "{0}-{1} ({2})",
                {user.Wins, user.Loses, NumberExtensions::ToPercentageString(user.GetWinningPercentage())}));
    SetText(KobLabel, "*" + std::to_string(user.ContestTitles));
    SetText(WorldLabel, "*" + std::to_string(user.TowerTitles));
    ShowNextRank();
    // A worldwide rank below 1, such as 0, hides the container.
    SetVisible(WorldRankContainer, user.WorldwideRank >= 1);
    SetText(WorldRankLabel, std::to_string(user.WorldwideRank));
    // An index outside the league list gives an empty name, which shows as a dash in place of the
    // season's league and Elo.
    const std::string lastLeague = LeagueName(user.LastSeasonLeagueIndex);
    SetText(LastSeasonLabel,
            lastLeague.empty() ? std::string("-")
                               : GetString("mp_profile_season_formatter", {lastLeague, user.LastSeasonElo}));
    // This has to follow ShowNextRank, which writes the same label: for a visitor the league name
    // replaces the games needed. The other branch shows the frame again, since an earlier visitor
    // showing may have hidden it.
    if (isVisitorMode) {
        SetText(NextRankGamesNeededLabel, LeagueName(user.leagueIndex));
        SetVisible(RankNextProgressFrame, false);
    } else {
        SetVisible(RankNextProgressFrame, true);
    }
    GamePopup::Show();
}

void MpProfilePopup::ShowNextRank() {
    const auto progress =
        MpRankProgress::Compute(PlayfabService::GetInstance().GetTitleDataValue(MP_RANKS_KEY),
                                user.PlayerLevel, user.MpTotalGamesPlayed);
    SetText(NextRankGamesNeededLabel, progress.gamesNeeded
                                          ? GetString("mp_profile_next_rank", {*progress.gamesNeeded})
                                          : std::string());
    if (!RankNextProgressBar) return;
    // No number of games needed means there is no next rank to count towards: the label stays
    // empty and the bar is full at once, without animation.
    if (!progress.gamesNeeded) {
        RankNextProgressBar->setProperty("fill", 1.0);
        return;
    }
    // The bar restarts from empty and grows to the ratio after the delay. If showing 3 is followed
    // by showing 4 before the delay ends, the first callback finds 3 against 4 and leaves the bar
    // alone, so one player's ratio is not drawn on another's profile.
    RankNextProgressBar->setProperty("fill", 0.0);
    const int show = showCount_;
    const double ratio = progress.ratio;
    UiTasks::Delay(this, BAR_DELAY_MS, [this, show, ratio] {
        if (show == showCount_ && RankNextProgressBar)
            AnimationUtils::Tween(RankNextProgressBar, "fill", ratio, BAR_FILL_MS,
                                  QEasingCurve(QEasingCurve::OutCubic));
    });
}

// Gives an empty string for an index outside the list, negative ones included, so callers need no
// range check of their own.
std::string MpProfilePopup::LeagueName(int index) const {
    const auto leagues = GetStringArray("mp_league_levels");
    if (index < 0 || index >= static_cast<int>(leagues.size())) return {};
    return leagues[static_cast<std::size_t>(index)];
}

void MpProfilePopup::OnTagClick() {
    ToastWithTranslation("mp_gamer_tag_copied");
    OsTaskHelper::CopyToClipboard(user.gamerTag);
}

} // namespace xb
