/*
 * Lets the coach spend the club's training points on one player. Navigation picks the player from
 * the club or the minor team, and UpdateUi then builds or refreshes the cards. A card click stores
 * the chosen kind in selectedTrainingType and opens the sheet, whose button runs
 * OnValidateTrainingClick for that stored kind. The sixth star skips the sheet and closes the
 * screen once bought. Both purchases check price and eligibility again, since the widgets only
 * reflect the last refresh.
 */
#include "ui/player/PlayerTrainingScreen.h"

#include "franchise/ChallengesEngine.h"
#include "model/GlobalPlayerProfile.h"
#include "sports/baseball/BaseballMinorTeam.h"
#include "sports/baseball/BaseballPlayerProgression.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballSeasonTraining.h"
#include "state/DataContainer.h"
#include "state/IAnalyticsSender.h"
#include "ui/framework/ClickRelay.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/GamePopup.h"
#include "ui/player/PlayerTrainingCard.h"
#include "ui/player/PlayerTrainingDialog.h"
#include "ui/player/TrainingStarsView.h"
#include "ui/shell/TutorialView.h"

#include <QTimer>

namespace xb {
namespace {

using TrainingType = BaseballPlayer::TrainingType;

constexpr int LEAVE_DELAY_MS = 16;
// The order here is the order of the cards on screen, and a kind's position is also its index in
// listCards.
constexpr TrainingType KINDS[] = {TrainingType::MainTraining, TrainingType::Power,
                                  TrainingType::SpeedOrCommand, TrainingType::Defense};

// These names end up in the card's object name and in the spending report, as in
// "TrainingCard_Power" and "training_Power", so renaming one changes both.
const char* KindName(TrainingType type) {
    switch (type) {
    case TrainingType::MainTraining:
        return "MainTraining";
    case TrainingType::Power:
        return "Power";
    case TrainingType::SpeedOrCommand:
        return "SpeedOrCommand";
    case TrainingType::Defense:
        break;
    }
    return "Defense";
}

// Does nothing when no analytics sender is set.
void ReportSpending(int price, const std::string& item) {
    if (const auto& analytics = DataContainer::Instance().AnalyticsSender)
        analytics->OnTrainingPointsSpent(price, item);
}

} // namespace

PlayerTrainingScreen::PlayerTrainingScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(TrainingPointsLabel, "TrainingPointsLabel", WidgetKind::Text);
    BindWidget(LevelLabel, "LevelLabel", WidgetKind::Text);
    BindWidget(EpicSkillsButton, "EpicSkillsButton");
    BindWidget(Content, "Content");
    BindWidget(SixthStarCard, "SixthStarCard");
    BindWidget(SixthStarHint, "SixthStarHint", WidgetKind::Text);
    BindWidget(SixthStarValidateButton, "SixthStarValidateButton");
    BindWidget(LevelUpPlayerName, "LevelUpPlayerName", WidgetKind::Text);
    BindWidget(LevelUpPlayerStars, "LevelUpPlayerStars");
    BindWidget(TutorialDialogCursor, "TutorialDialogCursor");
    if (root) {
        PlayerTrainingCardTemplate = root->property("playerTrainingCardTemplate").value<QQmlComponent*>();
        SpacerTemplate = root->property("spacerTemplate").value<QQmlComponent*>();
    }
    if (auto* sheet = qobject_cast<QQuickItem*>(FindObject("TrainingDialog"))) {
        // The dialog is a child of its own sheet item and goes away with it. When the item isn't
        // found, trainingDialog stays null, which is why later uses test it.
        trainingDialog = new PlayerTrainingDialog(sheet, sheet);
        ClickRelay::Connect(
            trainingDialog->TrainButton, [this] { OnValidateTrainingClick(); }, this);
    }
    if (auto* popup = qobject_cast<QQuickItem*>(FindObject("LevelUpDialog")))
        levelUpDialog = new GamePopup(popup, popup);
    ConnectClick("SixthStarValidateButton", [this] { OnEpicTrainingClick(); });
    ConnectClick("EpicSkillsButton", [this] { OnSkillsClick(); });
    ConnectClick("LevelUpCloseButton", [this] {
        if (levelUpDialog) levelUpDialog->Hide();
    });
}

void PlayerTrainingScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // Without new arguments the current player is kept and only redrawn, which picks up points or
    // levels changed on another screen.
    if (!args || fromBack) {
        if (selectedPlayer) UpdateUi();
        return;
    }
    const auto details = std::dynamic_pointer_cast<PlayerDetailsArgs>(args);
    // A player sent to the farm leaves the club's roster for the minor team's.
    if (details && details->IsMinorTeam) {
        // Remembered for later: it decides whether the minor team is saved after a training, and
        // it is passed on to the skills screen.
        isMinorTeam = true;
        if (const auto minorTeam = DataContainer::Instance().GetMinorTeam<BaseballMinorTeam>())
            selectedPlayer = std::dynamic_pointer_cast<BaseballPlayer>(minorTeam->GetPlayerById(details->PlayerId));
    } else if (details && coachTeam) {
        selectedPlayer = std::dynamic_pointer_cast<BaseballPlayer>(coachTeam->getPlayerById(details->PlayerId));
    }
    // Null covers an unknown id, a missing team or arguments of another kind, and also a player
    // who is not a BaseballPlayer, since the casts above then fail.
    if (!selectedPlayer) {
        Leave();
        return;
    }
    if (TutorialDialogCursor) {
        const auto global = DataContainer::Instance().GetGlobalPlayerProfile();
        TutorialDialogCursor->setVisible(global && global->IsTutorialInProgress());
    }
    UpdateUi();
}

void PlayerTrainingScreen::Leave() {
    // The timer is tied to this screen, so it does not fire if the screen is destroyed first.
    QTimer::singleShot(LEAVE_DELAY_MS, this, [this] { Finish(true); });
}

// Runs on arrival and again after each training, so everything it does must be repeatable.
void PlayerTrainingScreen::UpdateUi() {
    if (!selectedPlayer || !coachTeam) return;
    const BaseballPlayer& player = *selectedPlayer;
    // Skills need a season that has them enabled, and the button is also withheld while a game is
    // in progress.
    if (EpicSkillsButton)
        EpicSkillsButton->setVisible(season && season->AreSkillsEnabled() && !HasGameInProgress());
    if (LevelLabel)
        LevelLabel->setProperty("text", QString::fromStdString(GetString(
                                            "training_level_formatter", {player.GetGeneralTrainingLevel()})));
    if (TrainingPointsLabel)
        TrainingPointsLabel->setProperty("text", QString::number(coachTeam->TrainingPoints()));
    if (player.CanReceiveSixthStarTraining() && SixthStarCard) {
        const int price = player.GetSixthStarTrainingPrice();
        SixthStarCard->setVisible(true);
        if (SixthStarValidateButton)
            SixthStarValidateButton->setProperty("enabled", coachTeam->TrainingPoints() >= price);
        if (SixthStarHint)
            SixthStarHint->setProperty(
                "text", QString::fromStdString(GetString("training_sixth_star_hint", {player.Name, price})));
    }
    for (std::size_t i = 0; i < std::size(KINDS); ++i)
        AddTrainingCell(i, KINDS[i]);
}

// Builds the card on the first pass and only refills it afterwards: with listCards empty, index 0
// creates a card; on a later refresh with four cards, index 0 reuses the first. This keeps
// repeated UpdateUi calls from adding cards or connecting clicks twice.
void PlayerTrainingScreen::AddTrainingCell(std::size_t index, TrainingType trainingType) {
    if (index >= listCards.size()) {
        InstantiateTemplate(SpacerTemplate, Content, true);
        QQuickItem* item = InstantiateTemplate(PlayerTrainingCardTemplate, Content, true);
        if (!item) return;
        item->setObjectName(QStringLiteral("TrainingCard_") + KindName(trainingType));
        auto* card = new PlayerTrainingCard(item, item);
        // The kind is captured by value, so each button keeps its own, and the connection is tied
        // to the card's item.
        ClickRelay::Connect(
            card->TrainButton, [this, trainingType] { OnTrainingPlayerClick(trainingType); }, item);
        listCards.push_back(card);
    }
    listCards[index]->SetTraining(*coachTeam, *selectedPlayer, trainingType);
}

void PlayerTrainingScreen::OnTrainingPlayerClick(TrainingType trainingType) {
    if (!selectedPlayer || !coachTeam || !trainingDialog) return;
    SendEvent("EVENT_TRAINING_PLAYER_CLICK");
    if (TutorialDialogCursor) TutorialDialogCursor->setVisible(false);
    // Must be stored before the sheet opens, because the sheet's button passes no kind and
    // OnValidateTrainingClick reads it from here.
    selectedTrainingType = trainingType;
    trainingDialog->Show(*selectedPlayer, *coachTeam, trainingType);
}

void PlayerTrainingScreen::OnValidateTrainingClick() {
    if (!selectedPlayer || !coachTeam) return;
    BaseballPlayer& player = *selectedPlayer;
    // Read before training, since the price depends on the player's progress; reading it
    // afterwards would report the cost of the following step.
    const int price = BaseballPlayerProgression::GetNextTrainingLevelPrice(player, selectedTrainingType);
    // Exactly enough points pass: 5 points buy a step priced at 5.
    if (coachTeam->TrainingPoints() < price || !player.CanTrain(selectedTrainingType)) return;
    // A baseball season trains through its own method; without one the static helper does the
    // work. Both are handed the club, and this method takes no points itself, unlike
    // OnEpicTrainingClick.
    if (const auto league = std::dynamic_pointer_cast<BaseballSeason>(season))
        league->TrainPlayer(player, *coachTeam, selectedTrainingType);
    else
        BaseballSeasonTraining::TrainPlayerFromTeam(player, *coachTeam, selectedTrainingType);
    ChallengesEngine::GetInstance().AddProgressToChallengesOfType(
        ChallengesEngine::ChallengeType::TRAIN_PLAYER, 1, true);
    ReportSpending(price, std::string("training_") + KindName(selectedTrainingType));
    SaveSeason(false);
    // A farm player was fetched from the minor team, which has its own save besides the season's.
    if (isMinorTeam) DataContainer::Instance().SaveMinorTeam();
    if (trainingDialog) trainingDialog->Hide(true);
    FxManager::Play(FxManager::TRAINING);
    UpdateUi();
    SendEvent("EVENT_TRAINING_PLAYER");
    if (player.IsLegendary()) SendEvent("EVENT_TRAINING_LEGENDARY");
    // Read after the training, so this is the level just reached.
    const int level = player.GetTrainingLevel(selectedTrainingType);
    TrainingStarsView::Show(LevelUpPlayerStars, level);
    // Only the step from 0 to 1 opens the popup; later steps just update the stars.
    if (level == 1 && levelUpDialog) {
        if (LevelUpPlayerName) LevelUpPlayerName->setProperty("text", QString::fromStdString(player.Name));
        levelUpDialog->Show();
    }
    if (TutorialView* tutorial = TutorialOverlay())
        tutorial->OnTutorialConditionComplete(*coachTeam, TutorialView::ScreenName(*this),
                                              TutorialStep::ConditionType::Training);
}

// Applies the upgrade and takes the points directly, then saves so that both land in the same
// save. With 50 points and a price of 40 the club keeps 10. The screen closes afterwards, so no
// refresh is needed.
void PlayerTrainingScreen::OnEpicTrainingClick() {
    if (!selectedPlayer || !coachTeam) return;
    BaseballPlayer& player = *selectedPlayer;
    const int price = player.GetSixthStarTrainingPrice();
    if (!player.CanReceiveSixthStarTraining() || coachTeam->TrainingPoints() < price) return;
    player.UpgradeSixthStarTraining();
    coachTeam->AddTrainingPoints(-price);
    SaveSeason(false);
    Toast(GetString("training_sixth_star_success", player.Name));
    ReportSpending(price, "training_epic");
    SendEvent("EVENT_TRAINING_EPIC");
    Finish(true);
}

// Checks the skills setting again but not a game in progress, which only governs the button's
// visibility.
void PlayerTrainingScreen::OnSkillsClick() {
    if (!selectedPlayer || !coachTeam || !season || !season->AreSkillsEnabled()) return;
    NavigateToScreen(
        "Lineup/PlayerSkillsTree",
        std::make_shared<PlayerDetailsArgs>(coachTeam->Id, selectedPlayer->Id, false, isMinorTeam, false));
}

} // namespace xb
