/*
 * Fills the two starters' halves of the next-game card and answers the taps on them. UpdateUi
 * looks up both teams, hands each one's first pitcher to SetStarterUi and settles which special
 * mark applies. It keeps the teams and the mark as members, because the click handlers, connected
 * once in the constructor, read them later. Before the first UpdateUi there is no team and no
 * mark, so a tap does nothing.
 */
#include "ui/hub/NextGameCardDetails.h"

#include "model/StringExtensions.h"
#include "sports/baseball/BaseballGameScore.h"
#include "sports/baseball/BaseballPitcher.h"
#include "sports/baseball/BaseballSeason.h"
#include "ui/framework/ColorUtils.h"
#include "ui/hub/NextGameScreen.h"

namespace xb {

NextGameCardDetails::NextGameCardDetails(QQuickItem* root, NextGameScreen* hub)
    : VelkornComponent(root, hub), hub_(hub) {
    BindWidget(HomeTeamStarterIcon, "HomeTeamStarterIcon");
    BindWidget(HomeTeamStarterName, "HomeTeamStarterName", WidgetKind::Text);
    BindWidget(HomeTeamStarterStats, "HomeTeamStarterStats", WidgetKind::Text);
    BindWidget(AwayTeamStarterIcon, "AwayTeamStarterIcon");
    BindWidget(AwayTeamStarterName, "AwayTeamStarterName", WidgetKind::Text);
    BindWidget(AwayTeamStarterStats, "AwayTeamStarterStats", WidgetKind::Text);
    BindWidget(NextGameSpecialIcon, "NextGameSpecialIcon");
    BindWidget(NextGameSpecialButton, "NextGameSpecialButton");
    ConnectClick("HomeTeamStarterButton", [this] { OnStarterClick(true); });
    ConnectClick("AwayTeamStarterButton", [this] { OnStarterClick(false); });
    // Reads special_ at the tap, so it follows the latest UpdateUi; with Special::None neither
    // line applies.
    ConnectClick("NextGameSpecialButton", [this] {
        if (special_ == Special::Playoffs) OnSpecialIconPlayoffsClick();
        if (special_ == Special::Rivalry) OnSpecialIconRivalryClick();
    });
}

void NextGameCardDetails::UpdateUi(BaseballSeason& season, const BaseballGameScore& gameScore,
                                   const BaseballTeam& coachTeam) {
    homeTeam = season.GetBaseballTeamById(gameScore.homeTeamId);
    awayTeam = season.GetBaseballTeamById(gameScore.visitorTeamId);
    if (!homeTeam || !awayTeam) return;
    // The front of the list counts as the starter. The plain pointer is borrowed from the team's
    // list and used only during this call; a team without pitchers gives null.
    const auto firstPitcher = [](const BaseballTeam& team) {
        return team.listPitchers.empty() ? nullptr : team.listPitchers.front().get();
    };
    SetStarterUi(HomeTeamStarterIcon, HomeTeamStarterName, HomeTeamStarterStats, *homeTeam, firstPitcher(*homeTeam));
    SetStarterUi(AwayTeamStarterIcon, AwayTeamStarterName, AwayTeamStarterStats, *awayTeam, firstPitcher(*awayTeam));

    // An empty rival id means no rival and is ruled out first, so that it cannot match a team.
    const bool isRivalry = !coachTeam.RivalTeamId.empty() &&
                           (homeTeam->Id == coachTeam.RivalTeamId || awayTeam->Id == coachTeam.RivalTeamId);
    // Playoffs win over rivalry: a playoff game against the rival gets the playoff mark.
    special_ = season.IsInPlayoffs() ? Special::Playoffs : isRivalry ? Special::Rivalry : Special::None;
    if (NextGameSpecialIcon) {
        NextGameSpecialIcon->setVisible(special_ != Special::None);
        NextGameSpecialIcon->setProperty("kind", special_ == Special::Playoffs ? QStringLiteral("playoffs")
                                                                              : QStringLiteral("rivalry"));
    }
}

// Each item is tested by itself. Without a pitcher the badge keeps the club's colour at level 0
// and both texts are cleared, so no line of an earlier game stays.
void NextGameCardDetails::SetStarterUi(QQuickItem* icon, QQuickItem* name, QQuickItem* stats,
                                       const BaseballTeam& team, const BaseballPitcher* pitcher) {
    if (icon) {
        icon->setProperty("color", ColorUtils::ParseColor(team.Color));
        icon->setProperty("level", pitcher ? pitcher->PlayerLevel : 0);
    }
    if (name) name->setProperty("text", pitcher ? QString::fromStdString(pitcher->Name) : QString());
    if (!stats) return;
    if (!pitcher) {
        stats->setProperty("text", QString());
        return;
    }
    const std::string hand =
        GetString(pitcher->hand == BaseballPlayer::HAND_LEFT ? "pitcher_hand_left" : "pitcher_hand_right");
    // Before his first outing a line of zeros says nothing, so the card says so in words.
    const std::string facts = pitcher->SeasonInningsPlayed > 0 ? pitcher->GetNotableFactsAboutPlayer()
                                                               : GetString("next_game_starter_no_outing");
    // The facts and the hand are joined as HTML, so FromHtml has to run on the whole and not on
    // the facts alone.
    stats->setProperty("text", QString::fromStdString(StringExtensions::FromHtml(facts + "<br/>" + hand)));
}

void NextGameCardDetails::OnStarterClick(bool isHomeStarter) {
    // The pitcher is read from the list again at the tap, so a list reordered since the last
    // drawing opens its new first pitcher.
    const auto& team = isHomeStarter ? homeTeam : awayTeam;
    if (!team || team->listPitchers.empty() || !hub_) return;
    hub_->SeePlayerDetails(team, team->listPitchers.front(), false);
}

void NextGameCardDetails::OnSpecialIconPlayoffsClick() {
    ToastWithTranslation("next_game_special_playoffs");
}

void NextGameCardDetails::OnSpecialIconRivalryClick() {
    ToastWithTranslation("next_game_special_rivalry");
}

} // namespace xb
