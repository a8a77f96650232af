/*
 * Shows the trophies and records of one team, the one named by the arguments or else the user's
 * own. A forward visit picks the team, draws the sections, reports the visit, unlocks achievements
 * and then starts a query over the stored seasons, whose answer redraws just the card of best and
 * worst seasons. A return visit keeps the team and any answer already received and only redraws.
 * The sections share selectedTeam and do not depend on each other's results, so one can be redrawn
 * alone; without a team they leave their texts as they are or hide their card.
 */
#include "ui/history/AwardsScreen.h"

#include "careers/UniversityEngine.h"
#include "franchise/ChallengesEngine.h"
#include "model/DotNetFormat.h"
#include "model/NumberExtensions.h"
#include "model/UniversityData.h"
#include "stadium/StadiumEngine.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/framework/TeamHeaderOrion.h"
#include "ui/history/HistoryTexts.h"

#include <algorithm>

namespace xb {
AwardsScreen::AwardsScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(CoachName, "CoachName", WidgetKind::Text);
    BindWidget(CoachOverallRecord, "CoachOverallRecord", WidgetKind::Text);
    BindWidget(CoachSubtitle, "CoachSubtitle", WidgetKind::Text);
    BindWidget(RoyShelfItem, "RoyShelfItem");
    BindWidget(AwardsBaseballCupChampion, "AwardsBaseballCupChampion", WidgetKind::Text);
    BindWidget(AwardsConferenceChampion, "AwardsConferenceChampion", WidgetKind::Text);
    BindWidget(AwardsConferenceChampionLabel, "AwardsConferenceChampionLabel", WidgetKind::Text);
    BindWidget(AwardsCoachYear, "AwardsCoachYear", WidgetKind::Text);
    BindWidget(AwardsMvpBatters, "AwardsMvpBatters", WidgetKind::Text);
    BindWidget(AwardsMvpPitchers, "AwardsMvpPitchers", WidgetKind::Text);
    BindWidget(AwardsAllStars, "AwardsAllStars", WidgetKind::Text);
    BindWidget(AwardsRoty, "AwardsRoty", WidgetKind::Text);
    BindWidget(AwardsRotyLabel, "AwardsRotyLabel", WidgetKind::Text);
    BindWidget(AwardsCloser, "AwardsCloser", WidgetKind::Text);
    BindWidget(AwardsCoachSeasonsCount, "AwardsCoachSeasonsCount", WidgetKind::Text);
    BindWidget(AwardsCoachPlayoffsRecord, "AwardsCoachPlayoffsRecord", WidgetKind::Text);
    BindWidget(AwardsFolwenAward, "AwardsFolwenAward", WidgetKind::Text);
    BindWidget(AwardsBremmikAward, "AwardsBremmikAward", WidgetKind::Text);
    BindWidget(AwardsBallparkCard, "AwardsBallparkCard");
    BindWidget(AwardsBestBallparkAward, "AwardsBestBallparkAward", WidgetKind::Text);
    BindWidget(AwardsBestFoodBallparkAward, "AwardsBestFoodBallparkAward", WidgetKind::Text);
    BindWidget(AwardsBestShoppingBallparkAward, "AwardsBestShoppingBallparkAward", WidgetKind::Text);
    BindWidget(AwardsBestValueBallparkAward, "AwardsBestValueBallparkAward", WidgetKind::Text);
    BindWidget(AwardsBestTouristBallparkAward, "AwardsBestTouristBallparkAward", WidgetKind::Text);
    BindWidget(AwardsTeamStatsCard, "AwardsTeamStatsCard");
    BindWidget(AwardsTeamStatsWins, "AwardsTeamStatsWins", WidgetKind::Text);
    BindWidget(AwardsTeamStatsLosses, "AwardsTeamStatsLosses", WidgetKind::Text);
    // Each slot is pushed whatever the search returns, so position i here stays position i of the
    // shelf in TeamAwards.
    for (std::size_t i = 0; i < TeamAwards::SHELF_SIZE; ++i)
        AwardsShelfItems.emplace_back(FindNamedItem(root, ("AwardsShelfItem" + std::to_string(i)).c_str()));
    teamHeader = new TeamHeaderOrion(FindNamedItem(root, "TeamHeaderOrion"), this);
    ConnectClick("HistoryButton", [this] { NavigateToScreen("Clubhouse/HistoryScreen"); });
    ConnectClick("HofButton", [this] { NavigateToScreen("Clubhouse/HofScreen"); });
    ConnectClick("RecordsButton", [this] { NavigateToScreen("Clubhouse/LeagueRecords"); });
    ConnectClick("RingsButton", [this] { NavigateToScreen("Clubhouse/CollectableRings"); });
    ConnectClick("LegendsButton", [this] { NavigateToScreen("Clubhouse/LegendsCollection"); });
    ConnectClick("AchievementsButton", [this] { NavigateToScreen("Clubhouse/Achievements"); });
}

void AwardsScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // selectedTeam, bestSeasons and hasHistory still hold what the earlier visit left, so the page
    // can be redrawn without another query.
    if (fromBack) {
        UpdateUi();
        return;
    }
    // Arguments of another type, or none, give a null cast and fall back to the user's team; with
    // no such team either, the id is empty.
    const auto awardsArgs = std::dynamic_pointer_cast<AwardsArgs>(args);
    const std::string teamId = awardsArgs ? awardsArgs->TeamId : coachTeam ? coachTeam->Id : std::string();
    // A team that is not a BaseballTeam also ends as null here, and the section methods accept
    // that.
    selectedTeam = season ? std::dynamic_pointer_cast<BaseballTeam>(season->GetTeamById(teamId)) : nullptr;
    isCoachTeam = selectedTeam && coachTeam && selectedTeam->Id == coachTeam->Id;
    // Cleared before the redraw, so the card of the team seen before is hidden until the new
    // answer arrives.
    bestSeasons.reset();
    hasHistory = false;
    UpdateUi();
    ChallengesEngine::GetInstance().AccomplishStarterChallenge(STARTER_AWARDS_VISITED);
    // Needs selectedTeam and isCoachTeam, both set above.
    UnlockAchievements();
    SetVisible(RoyShelfItem, !IsCollegeMode());
    if (!selectedTeam) return;
    // The first function gets its own copy of the team id and touches nothing of the screen, since
    // it runs on the worker pool. It also reports whether there were any seasons at all. The
    // second function stores both results before it redraws the card that reads them.
    query_.Run<std::pair<TeamBestSeasons, bool>>(
        this,
        [teamId = selectedTeam->Id](StoredSeasonsQuery::Seasons seasons) {
            return std::pair{TeamBestSeasons::Of(seasons, teamId), !seasons.empty()};
        },
        [this](std::pair<TeamBestSeasons, bool> answer) {
            bestSeasons = answer.first;
            hasHistory = answer.second;
            UpdateTeamStatsUi();
        });
}

void AwardsScreen::UpdateUi() {
    UpdateHeaderUi();
    UpdateAwardsShelf();
    UpdateTeamAwardsUi();
    UpdatePlayerAwardsUi();
    UpdateCoachAwardsUi();
    UpdateBallparkAwardsUi();
    UpdateTeamStatsUi();
}

void AwardsScreen::UpdateHeaderUi() {
    if (!selectedTeam) return;
    if (teamHeader) teamHeader->SetTeam(*selectedTeam, false);
    SetText(CoachName, selectedTeam->CoachName);
    // A team with no decided game would divide by zero, so its share is 0. With 90 wins and 60
    // losses the share is 90 / 150 = 0.6.
    const int decided = selectedTeam->OverallWins + selectedTeam->OverallLosses;
    const double share = decided > 0 ? static_cast<double>(selectedTeam->OverallWins) / decided : 0.0;
    SetText(CoachOverallRecord,
            DotNetFormat::Format("{0}-{1} ({2})", {selectedTeam->OverallWins, selectedTeam->OverallLosses,
                                                   NumberExtensions::ToPercentageString(share)}));
    SetText(CoachSubtitle, GetString("awards_subtitle", {selectedTeam->getTeamCompleteName(true)}));
}

void AwardsScreen::UpdateAwardsShelf() {
    if (!selectedTeam || AwardsShelfItems.empty()) return;
    const auto shelf = TeamAwards::Of(*selectedTeam).Shelf;
    // The loop stops at the shorter of the two lists, and a slot whose item was not found or has
    // gone is passed over.
    for (std::size_t i = 0; i < AwardsShelfItems.size() && i < shelf.size(); ++i)
        if (AwardsShelfItems[i]) AwardsShelfItems[i]->setProperty("lit", shelf[i]);
}

void AwardsScreen::UpdateTeamAwardsUi() {
    if (!selectedTeam) return;
    const auto awards = TeamAwards::Of(*selectedTeam);
    SetText(AwardsConferenceChampion, std::to_string(awards.ConferenceTitles));
    const auto conferences = GetStringArray("conferences");
    // A negative conference counts as 0, and one past the end of the list gives an empty name:
    // with two names, -1 takes the first and 2 takes none.
    const auto index = static_cast<std::size_t>(std::max(0, selectedTeam->Conference));
    SetText(AwardsConferenceChampionLabel,
            GetString(IsCollegeMode() ? "awards_conference_champion_college" : "awards_conference_champion",
                      {index < conferences.size() ? conferences[index] : std::string()}));
    SetText(AwardsBaseballCupChampion, std::to_string(awards.CupTitles));
    SetText(AwardsCoachYear, std::to_string(awards.CoachOfYear));
}

void AwardsScreen::UpdatePlayerAwardsUi() {
    if (!selectedTeam) return;
    const auto awards = TeamAwards::Of(*selectedTeam);
    SetText(AwardsMvpBatters, std::to_string(awards.MvpBatters));
    SetText(AwardsMvpPitchers, std::to_string(awards.MvpPitchers));
    SetText(AwardsAllStars, std::to_string(awards.AllStars));
    // In college mode this pair of widgets shows how many players of the user's university were
    // drafted, 0 when no university is found, under a label of its own. Otherwise the label keeps
    // the text it has and the number counts rookies of the year.
    if (IsCollegeMode()) {
        const auto myUniversity = UniversityEngine::GetInstance().GetMyUniversityData();
        const auto university =
            myUniversity ? UniversityEngine::GetInstance().GetUniversityById(myUniversity->UniversityId)
                         : nullptr;
        SetText(AwardsRoty, std::to_string(university ? university->TotalDraftedPlayers : 0));
        SetText(AwardsRotyLabel, GetString("awards_college_roty_drafted"));
    } else {
        SetText(AwardsRoty, std::to_string(awards.RookiesOfYear));
    }
    SetText(AwardsCloser, std::to_string(awards.Closers));
}

void AwardsScreen::UpdateCoachAwardsUi() {
    if (!selectedTeam) return;
    const auto awards = TeamAwards::Of(*selectedTeam);
    // The count comes from the user's profile and is 1 when there is no profile.
    SetText(AwardsCoachSeasonsCount, std::to_string(playerProfile ? playerProfile->SeasonsCount : 1));
    SetText(AwardsCoachPlayoffsRecord, std::to_string(selectedTeam->OverallPlayoffsWins) + "-" +
                                           std::to_string(selectedTeam->OverallPlayoffsLosses));
    // These two words stay as they are in every language.
    SetText(AwardsFolwenAward, awards.HasFolwenAward ? "YES" : "NO");
    SetText(AwardsBremmikAward, awards.HasBremmikAward ? "YES" : "NO");
}

void AwardsScreen::UpdateBallparkAwardsUi() {
    const auto& container = StadiumEngine::GetInstance().StadiumContainer;
    // No team or no container gives null, which hides the card just as an empty award list does.
    const auto stadium =
        selectedTeam && container ? container->GetStadiumByTeamId(selectedTeam->Id) : nullptr;
    // A ballpark that never won anything has no shelf to show.
    const bool hasAwards = stadium && !stadium->ListAwards.empty();
    SetVisible(AwardsBallparkCard, hasAwards);
    if (!hasAwards) return;
    // The list holds one id per award won, so repeats add up: {3, 0, 3} reads 2 for best ballpark,
    // 1 for food and 0 for the other three.
    const auto count = [&](int award) {
        return std::to_string(std::count(stadium->ListAwards.begin(), stadium->ListAwards.end(), award));
    };
    SetText(AwardsBestBallparkAward, count(BALLPARK_BEST_BALLPARK));
    SetText(AwardsBestFoodBallparkAward, count(BALLPARK_BEST_FOOD));
    SetText(AwardsBestShoppingBallparkAward, count(BALLPARK_BEST_SHOPPING));
    SetText(AwardsBestValueBallparkAward, count(BALLPARK_BEST_VALUE));
    SetText(AwardsBestTouristBallparkAward, count(BALLPARK_BEST_TOURIST));
}

void AwardsScreen::UpdateTeamStatsUi() {
    // The card needs all three: stored seasons were found, the answer has arrived and it has a
    // mark for most wins. The mark for most losses is optional, and its text is left empty without
    // one.
    const bool isShown = hasHistory && bestSeasons && bestSeasons->MostWins;
    SetVisible(AwardsTeamStatsCard, isShown);
    if (!isShown) return;
    // Joins a mark with the calendar year of its season: a value of 98 in a season that falls in
    // 2031 reads "98  ·  2031".
    const auto mark = [this](const TeamBestSeasons::Mark& value) {
        return std::to_string(value.value) + "  ·  " +
               std::to_string(HistoryTexts::CalendarYear(season.get(), value.year));
    };
    SetText(AwardsTeamStatsWins, mark(*bestSeasons->MostWins));
    SetText(AwardsTeamStatsLosses, bestSeasons->MostLosses ? mark(*bestSeasons->MostLosses) : std::string());
}

void AwardsScreen::UnlockAchievements() {
    // Looking at another team's room must not reward the user. A forward visit to the user's own
    // room asks again for each of these awards it holds, so one won since the last visit is picked
    // up here.
    if (!isCoachTeam || !selectedTeam) return;
    const auto awards = TeamAwards::Of(*selectedTeam);
    if (awards.HasFolwenAward) UnlockAchievement(ACHIEVEMENT_FOLWEN_AWARD, true);
    if (awards.HasBremmikAward) UnlockAchievement(ACHIEVEMENT_BREMMIK_AWARD, true);
    if (awards.CoachOfYear > 0) UnlockAchievement(ACHIEVEMENT_COACH_YEAR, true);
}

} // namespace xb
