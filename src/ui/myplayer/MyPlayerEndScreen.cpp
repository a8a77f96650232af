/*
 * Fills a closing page from the finished career and starts the next one when the player confirms a
 * choice. OnNavigateTo checks that there is a career before UpdateUi reads the season, team and
 * player without further checks. Both choices run through Continue and differ in popup, start
 * method and event name. The order there matters: the new career is started first, then saved, and
 * then the screen finishes.
 */
#include "ui/myplayer/MyPlayerEndScreen.h"

#include "careers/MyPlayerEngine.h"
#include "sports/baseball/MyPlayerCareerHighlights.h"
#include "state/DataContainer.h"
#include "text/IPostmanEngine.h"
#include "ui/framework/ConfirmPopup.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/PictureCache.h"
#include "ui/framework/TeamUiUtils.h"

#include <QStringList>

namespace xb {

MyPlayerEndScreen::MyPlayerEndScreen(QQuickItem* root) : AbstractMyFranchisePlayerScreen(root) {
    BindWidget(TeamLogo, "TeamLogo");
    BindWidget(PlayerName, "PlayerName", WidgetKind::Text);
    BindWidget(PlayerPosition, "PlayerPosition", WidgetKind::Text);
    static constexpr std::array<const char*, RATINGS> valueNames = {"RatingValue0", "RatingValue1",
                                                                    "RatingValue2", "RatingValue3"};
    static constexpr std::array<const char*, RATINGS> labelNames = {"RatingLabel0", "RatingLabel1",
                                                                    "RatingLabel2", "RatingLabel3"};
    for (std::size_t i = 0; i < RATINGS; ++i) {
        BindWidget(RatingValues[i], valueNames[i], WidgetKind::Text);
        BindWidget(RatingLabels[i], labelNames[i], WidgetKind::Text);
    }
    BindWidget(ScoreLabel, "ScoreLabel");
    BindWidget(AchievementsContent, "AchievementsContent");
    BindWidget(PlayChildConfirmPopup, "PlayChildConfirmPopup");
    BindWidget(PlayManagerConfirmPopup, "PlayManagerConfirmPopup");
    // A layout without one of these items leaves its popup null, and Continue then ignores the
    // click.
    if (PlayChildConfirmPopup) playChildPopup = new ConfirmPopup(PlayChildConfirmPopup, this);
    if (PlayManagerConfirmPopup) playManagerPopup = new ConfirmPopup(PlayManagerConfirmPopup, this);
    ConnectClick("SeePlayerDetailsButton", [this] { OnSeePlayerDetailsClick(); });
    ConnectClick("PlayAsChildButton", [this] { OnPlayAsChildClick(); });
    ConnectClick("PlayAsManagerButton", [this] { OnPlayAsManagerClick(); });
}

void MyPlayerEndScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractMyFranchisePlayerScreen::OnNavigateTo(args, fromBack);
    if (!HasCareer()) {
        CloseForMissingCareer("No franchise player or not in team!", "my_player_end_missing");
        return;
    }
    // Coming back from the player details keeps the page as it was, so the score reveal does not
    // run again.
    if (!fromBack) UpdateUi();
}

void MyPlayerEndScreen::UpdateUi() {
    if (TeamLogo)
        PictureCache::ShowIn(TeamLogo,
                             QStringLiteral("my_player_end/") + QString::fromStdString(coachTeam->Id),
                             TeamUiUtils::GetTeamLogo(*coachTeam));
    SetText(PlayerName, selectedPlayer->Name);
    SetText(PlayerPosition, GetString("my_player_end_hint"));
    // The order ties each stat to its widget by index: Stat1 goes to RatingValue0 and Stat4 to
    // RatingValue3.
    const std::array<int, RATINGS> ratings = {franchisePlayer->Stat1, franchisePlayer->Stat2,
                                              franchisePlayer->Stat3, franchisePlayer->Stat4};
    for (std::size_t i = 0; i < RATINGS; ++i)
        SetText(RatingValues[i], std::to_string(ratings[i]));
    if (ScoreLabel)
        QMetaObject::invokeMethod(ScoreLabel, "reveal",
                                  Q_ARG(QVariant, MyPlayerEngine::GetInstance().GetCareerScore(*season)));

    // A highlight with a value gets it filled into its text; one without is shown as the plain
    // text of its key.
    QStringList rows;
    for (const auto& line : GetCareerHighlights(*season, *selectedPlayer))
        rows.append(
            QString::fromStdString(line.value ? GetString(line.key, {*line.value}) : GetString(line.key)));
    if (AchievementsContent) AchievementsContent->setProperty("rows", rows);

    // A batter keeps the layout's own rating names.
    if (IsPitcher()) {
        const auto names = GetStringArray("my_player_pitcher_ratings");
        // Stops at the shorter of the two, so a translation with three names renames three labels
        // and leaves the fourth as it was.
        for (std::size_t i = 0; i < RATINGS && i < names.size(); ++i)
            SetText(RatingLabels[i], names[i]);
    }
}

void MyPlayerEndScreen::OnSeePlayerDetailsClick() {
    SeePlayerDetails(coachTeam, selectedPlayer, false);
}

void MyPlayerEndScreen::OnPlayAsChildClick() {
    Continue(playChildPopup, &MyPlayerEndScreen::StartAsChild, "EVENT_MY_PLAYER_END_CHILD");
}

void MyPlayerEndScreen::OnPlayAsManagerClick() {
    Continue(playManagerPopup, &MyPlayerEndScreen::StartAsManager, "EVENT_MY_PLAYER_END_MANAGER");
}

void MyPlayerEndScreen::Continue(ConfirmPopup* popup, void (MyPlayerEndScreen::*start)(),
                                 const char* eventName) {
    // Despite its name, isStartingAsChild is set by both choices. Once either is confirmed,
    // further clicks on both buttons end here.
    if (isStartingAsChild || !popup || !franchisePlayer || !selectedPlayer) return;
    QPointer<MyPlayerEndScreen> self(this);
    // The answer comes later, so the lambda keeps its own copy of the event name and reaches the
    // screen through a QPointer, which turns null if the screen is deleted.
    popup->ShowForAnswer().then(this, [self, start, eventName = std::string(eventName)](bool confirmed) {
        // Tested again because the other choice may have been confirmed while this popup waited.
        if (!self || !confirmed || self->isStartingAsChild) return;
        self->isStartingAsChild = true;
        (self.data()->*start)();
        // Saved after start has run, so that what is stored is the new career and not the finished
        // one.
        self->SaveSeasonWith([&self] { self->SavePlayer(); });
        self->SendEvent(eventName);
        FxManager::Play(FxManager::SUCCESS);
        self->Finish(true);
    });
}

void MyPlayerEndScreen::StartAsChild() {
    // The local holds the postman while the engine works with the raw pointer.
    const auto postman = DataContainer::Instance().GetPostmanEngine();
    MyPlayerEngine::GetInstance().PlayWithChild(*season, coachTeam, postman.get());
}

void MyPlayerEndScreen::StartAsManager() {
    const auto postman = DataContainer::Instance().GetPostmanEngine();
    MyPlayerEngine::GetInstance().StartCareerManager(*season, coachTeam, postman.get());
}

} // namespace xb
