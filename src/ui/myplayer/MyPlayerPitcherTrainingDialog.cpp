/*
 * Offers a choice of training rewards in a popup laid over a host screen: work on one pitch,
 * franchise points or skill points for the club. OpenIfDue decides whether the popup appears,
 * builds it and removes it once answered. Show must load the season, club and player first,
 * because the labels and rewards are worked out from them. The two point rewards close the popup
 * at once, while the pitch option swaps in a second page that closes when a pitch is trained.
 */
#include "ui/myplayer/MyPlayerPitcherTrainingDialog.h"

#include "careers/MyFranchisePlayer.h"
#include "careers/MyPlayerEngine.h"
#include "careers/MyPlayerMetadata.h"
#include "model/Season.h"
#include "sports/baseball/BaseballTeam.h"
#include "ui/framework/AbstractPlayerScreen.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/ScreenRoutes.h"
#include "ui/prodigy/ProdigyAbstractScreen.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QVariantMap>
#include <algorithm>
#include <cmath>

namespace xb {
namespace {

constexpr auto LAYOUT = "myplayer/MyPlayerPitcherTrainingDialogLayout.qml";
constexpr auto OBJECT_NAME = "MyPlayerPitcherTrainingDialog";
// Every pitch wears the ball of the badge pictures.
constexpr auto PITCH_PICTURE = "Pictures/MyPlayer/badge_ball.png";

int PowerLevel(MyFranchisePlayer& player, const MyPlayerPower& power) {
    return player.GetPowerLevel(power.Id);
}

// Levels count from 0, so the last one is MaxLevel - 1: with a MaxLevel of 5, level 4 is the last
// and is shown as "lvl 5".
bool IsAtLastLevel(MyFranchisePlayer& player, const MyPlayerPower& power) {
    return PowerLevel(player, power) + 1 >= power.MaxLevel;
}

} // namespace

bool MyPlayerPitcherTrainingDialog::IsDue(const AbstractPlayerScreen& host) {
    // The mode first: outside it the career's record is never read.
    if (!host.season || !host.coachTeam || !host.IsInMyPlayerMode()) return false;
    const auto myPlayer = MyPlayerEngine::GetInstance().GetPlayer();
    return myPlayer && myPlayer->HasToPitchTrain && !host.HasGameInProgress() &&
           !host.season->IsSeasonComplete() && !host.season->IsOffseason;
}

// Returns true only when a popup was opened. On false, then is not called, so the caller has to go
// on by itself.
bool MyPlayerPitcherTrainingDialog::OpenIfDue(AbstractPlayerScreen& host, QQuickItem* container,
                                              std::function<void()> then) {
    QQmlEngine* engine = container ? qmlEngine(container) : nullptr;
    if (!engine || !IsDue(host)) return false;
    // One at a time: a redraw while it is open leaves it as it is.
    for (const QQuickItem* child : container->childItems())
        if (child->objectName() == QLatin1String(OBJECT_NAME)) return false;
    QQmlComponent layout(engine, ScreenRoutes::ModuleLayout(QString::fromLatin1(LAYOUT)));
    QQuickItem* root = host.InstantiateTemplate(&layout, container, true);
    if (!root) return false;
    root->setObjectName(QLatin1String(OBJECT_NAME));
    // The root item is also the dialog's parent, so deleting the root in the callback takes the
    // dialog with it.
    auto* dialog = new MyPlayerPitcherTrainingDialog(root, root);
    // The answer's value is ignored: then runs whichever way the popup was answered. It is called
    // after deleteLater, which only schedules the deletion for the event loop.
    dialog->Show(host.season, host.coachTeam).then(root, [root, then = std::move(then)](bool) {
        root->deleteLater();
        if (then) then();
    });
    return true;
}

MyPlayerPitcherTrainingDialog::MyPlayerPitcherTrainingDialog(QQuickItem* root, QObject* parent)
    : ConfirmPopup(root, parent) {
    FranchisePointsPerPlayerLevel = root ? root->property("franchisePointsPerPlayerLevel").toInt() : 0;
    SkillPointsPerPlayerLevel = root ? root->property("skillPointsPerPlayerLevel").toDouble() : 0;
    BindWidget(TrainingLayout, "TrainingLayout");
    BindWidget(PitchesLayout, "PitchesLayout");
    BindWidget(PitchesContent, "PitchesContent");
    // The number in the object names is the option index given to OnTrainingOptionPicked. An entry
    // is added to ActionButtonLabels even when a label is missing, so the list has three entries
    // and can be indexed by option.
    for (int i = 0; i < 3; ++i) {
        const std::string label = "ActionButtonLabel" + std::to_string(i);
        QPointer<QQuickItem> field;
        BindWidget(field, label.c_str(), WidgetKind::Text);
        ActionButtonLabels.push_back(field);
        const std::string option = "TrainingOption" + std::to_string(i);
        ConnectClick(option.c_str(), [this, i] { OnTrainingOptionPicked(i); });
    }
    // pitchClicked is declared in QML and has no C++ member to point to, hence the string form of
    // connect. OnPitchClicked has to stay a slot with an int parameter, or the connection fails at
    // run time only.
    if (PitchesContent) connect(PitchesContent, SIGNAL(pitchClicked(int)), this, SLOT(OnPitchClicked(int)));
}

QFuture<bool> MyPlayerPitcherTrainingDialog::Show(std::shared_ptr<Season> shownSeason,
                                                  std::shared_ptr<BaseballTeam> team) {
    season = std::move(shownSeason);
    coachTeam = std::move(team);
    auto& engine = MyPlayerEngine::GetInstance();
    myPlayer = engine.GetPlayer();
    selectedPlayer = season ? engine.GetPlayerFromSeason(*season) : nullptr;
    // Comes after the members are set, since the amounts on the buttons are computed from
    // myPlayer.
    UpdateActionButtonsUi();
    if (Root()) {
        Root()->setX(0);
        Root()->setY(0);
    }
    return ShowForAnswer();
}

// The amounts come from the same two functions that OnTrainingOptionPicked pays out, so a change
// to either formula reaches both the label and the reward.
void MyPlayerPitcherTrainingDialog::UpdateActionButtonsUi() {
    SetText(ActionButtonLabels[FRANCHISE_POINTS_OPTION],
            GetString("my_player_pitcher_training_train", {GetFranchisePointsBonus()}));
    SetText(ActionButtonLabels[SKILL_POINTS_OPTION],
            GetString("my_player_pitcher_training_skills", {GetSkillPointsBonus()}));
    const auto& powers = MyPlayerEngine::GetInstance().Metadata().ListPowers;
    // True for an empty list of powers as well, as all_of is then true, and the option is hidden.
    // Without a player it is false and the option stays.
    const bool everyPitchMastered =
        myPlayer && std::all_of(powers.begin(), powers.end(),
                                [this](const auto& power) { return IsAtLastLevel(*myPlayer, power); });
    if (auto* option = qobject_cast<QQuickItem*>(FindObject("TrainingOption0")))
        option->setVisible(!everyPitchMastered);
}

int MyPlayerPitcherTrainingDialog::GetFranchisePointsBonus() const {
    return myPlayer ? FranchisePointsPerPlayerLevel * myPlayer->GetAverageRating() : 0;
}

int MyPlayerPitcherTrainingDialog::GetSkillPointsBonus() const {
    if (!myPlayer) return 0;
    // Rounds down and adds one, so a small product still earns a point: 0.5 per level at a rating
    // of 7 gives 3.5, then 3, then 4 points.
    return static_cast<int>(std::floor(SkillPointsPerPlayerLevel * myPlayer->GetAverageRating())) + 1;
}

void MyPlayerPitcherTrainingDialog::OnTrainingOptionPicked(int optionIndex) {
    // When no training is due any more, a click only closes the popup and pays nothing.
    if (!myPlayer || !myPlayer->HasToPitchTrain) {
        Hide();
        return;
    }
    auto& engine = MyPlayerEngine::GetInstance();
    // Reported before the option is carried out, so picking the pitch page already counts as
    // having trained, ahead of the click on a pitch.
    engine.OnHasPitchTrained();
    switch (optionIndex) {
    case PITCH_OPTION:
        // Leaves the popup open; OnPowerClick hides it.
        StartPitchSelection();
        return;
    case FRANCHISE_POINTS_OPTION:
        if (season) engine.AddTrainingPoints(*season, GetFranchisePointsBonus());
        ToastWithTranslation("my_player_pitcher_training_success");
        Hide();
        return;
    case SKILL_POINTS_OPTION:
        if (coachTeam) {
            // The club's points wait for the next save of the season.
            if (season) season->Touch();
            coachTeam->AddSkillPoints(GetSkillPointsBonus());
        }
        engine.SaveFranchisePlayer();
        ToastWithTranslation("my_player_pitcher_training_success");
        Hide();
        return;
    default:
        return;
    }
}

void MyPlayerPitcherTrainingDialog::StartPitchSelection() {
    SetVisible(TrainingLayout, false);
    SetVisible(PitchesLayout, true);
    if (PitchesContent) PitchesContent->setProperty("pitches", QVariantList());
    // Each power gets a cell, mastered ones included, in list order. OnPitchClicked relies on
    // this, as it uses the cell's index directly on ListPowers.
    for (const auto& power : MyPlayerEngine::GetInstance().Metadata().ListPowers)
        AddPitchCell(power);
}

void MyPlayerPitcherTrainingDialog::AddPitchCell(const MyPlayerPower& power) {
    if (!PitchesContent || !myPlayer) return;
    const int level = PowerLevel(*myPlayer, power);
    const bool canTrain = level + 1 < power.MaxLevel;
    // toList returns a copy, so the extended list has to be written back to the property below for
    // the layout to see the new cell.
    QVariantList pitches = PitchesContent->property("pitches").toList();
    // The stored level counts from 0 and the shown one from 1. At level 2 with 10 training per
    // level, the cell reads "lvl 3" and its goal is (2 + 1) * 10 = 30.
    pitches.append(QVariantMap{
        {QStringLiteral("name"),
         QStringLiteral("%1 lvl %2").arg(QString::fromStdString(power.Name)).arg(level + 1)},
        {QStringLiteral("difficulty"), level},
        {QStringLiteral("icon"), ProdigyAbstractScreen::Picture(PITCH_PICTURE)},
        {QStringLiteral("showsProgress"), canTrain},
        {QStringLiteral("training"), myPlayer->GetPowerTraining(power.Id)},
        {QStringLiteral("trainingGoal"), (level + 1) * power.TrainingPerLevel},
    });
    PitchesContent->setProperty("pitches", pitches);
}

void MyPlayerPitcherTrainingDialog::OnPitchClicked(int index) {
    const auto& powers = MyPlayerEngine::GetInstance().Metadata().ListPowers;
    if (index >= 0 && index < static_cast<int>(powers.size()))
        OnPowerClick(powers[static_cast<std::size_t>(index)]);
}

void MyPlayerPitcherTrainingDialog::OnPowerClick(const MyPlayerPower& power) {
    // A click on a mastered pitch is ignored and the popup stays open for another pick.
    if (!myPlayer || !season || IsAtLastLevel(*myPlayer, power)) return;
    // Read before TrainPower, which can raise the level; the message needs the old one. From level
    // 2 with a reward of 50 per level it announces (2 + 1) * 50 = 150 points.
    const int level = PowerLevel(*myPlayer, power);
    if (MyPlayerEngine::GetInstance().TrainPower(*season, power))
        Toast(GetString("my_player_pitcher_pitches_level_up",
                        {power.Name, (level + 1) * power.FranchisePointsRewardPerLevel}));
    else
        ToastWithTranslation("my_player_pitcher_training_success");
    Hide();
}

} // namespace xb
