/*
 * Shows the farm's balances and its three generators, and turns a click on a build button into a
 * purchase. OnNavigateTo loads the farm and the generator catalogue, and UpdateCards merges them
 * into fans, money and training. Those three are copies from the last draw, and Build reads them
 * to check the level cap, so a purchase has to be followed by UpdateCards. The three click
 * handlers differ just in the Kind they pass to Build.
 */
#include "ui/farm/TrainingScreen.h"

#include "model/DotNetFormat.h"
#include "model/IdleGeneratorsData.h"
#include "model/StringExtensions.h"
#include "sports/baseball/BaseballMinorTeam.h"
#include "state/DataContainer.h"
#include "ui/farm/FarmUi.h"
#include "ui/framework/TeamHeaderOrion.h"

#include <QMetaObject>

namespace xb {


TrainingScreen::TrainingScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(TrainingPoints, "TrainingPoints", WidgetKind::Text);
    BindWidget(MoneyPoints, "MoneyPoints", WidgetKind::Text);
    BindWidget(FansPoints, "FansPoints", WidgetKind::Text);
    BindWidget(FansLevel, "FansLevel", WidgetKind::Text);
    BindWidget(MoneyLevel, "MoneyLevel", WidgetKind::Text);
    BindWidget(Traininglevel, "Traininglevel", WidgetKind::Text);
    BindWidget(FansHint, "FansHint", WidgetKind::Text);
    BindWidget(MoneyHint, "MoneyHint", WidgetKind::Text);
    BindWidget(TrainingHint, "TrainingHint", WidgetKind::Text);
    BindWidget(BuildFanButton, "BuildFanButton");
    BindWidget(BuildMoneyButton, "BuildMoneyButton");
    BindWidget(BuildTrainingButton, "BuildTrainingButton");
    BindWidget(BuildFanButtonParticles, "BuildFanButtonParticles");
    BindWidget(BuildMoneyButtonParticles, "BuildMoneyButtonParticles");
    BindWidget(BuildTrainingButtonParticles, "BuildTrainingButtonParticles");
    teamHeader = new TeamHeaderOrion(qobject_cast<QQuickItem*>(FindObject("TeamHeaderOrion")), this);
    ConnectClick("BuildFanButton", [this] { OnBuildFanGeneratorClick(); });
    ConnectClick("BuildMoneyButton", [this] { OnBuildMoneyGeneratorClick(); });
    ConnectClick("BuildTrainingButton", [this] { OnBuildTrainingGeneratorClick(); });
}

void TrainingScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // On a return the farm and catalogue are kept, but the page is drawn again, so balances that
    // changed in the meantime show up.
    if (!fromBack) {
        minorTeam = FarmUi::LoadFarm();
        generatorsData = DataContainer::Instance().GetIdleGeneratorsData();
    }
    UpdateUi();
}

void TrainingScreen::UpdateUi() {
    if (!minorTeam || !coachTeam) return;
    teamHeader->SetTeam(minorTeam->Color, minorTeam->Logo);
    SetText(teamHeader->TeamName, minorTeam->GetTeamCompleteName(*coachTeam));
    UpdatePointsCard();
    UpdateCards();
}

// Needs minorTeam and coachTeam to be set. UpdateUi tests both; Build gets here only with a
// generator that was drawn earlier, which means that test has passed before.
void TrainingScreen::UpdatePointsCard() {
    // Fans and money are shown with one decimal, 12.34 as "12.3". Training points belong to the
    // parent team, not to the farm.
    SetText(FansPoints, DotNetFormat::Format("{0:0.0}", {minorTeam->Fans}));
    SetText(MoneyPoints, DotNetFormat::Format("{0:0.0}", {minorTeam->Money}));
    SetText(TrainingPoints, std::to_string(coachTeam->TrainingPoints()));
}

void TrainingScreen::UpdateCards() {
    if (!generatorsData) return;
    // Each lookup joins a catalogue entry with the level held in the farm's list. An empty result
    // clears the level label and hides the build button.
    fans = MinorTeam::getGeneratorForRevenueType(*generatorsData, minorTeam->ListFansGenerators,
                                                 MinorTeam::REVENUE_TYPE_FANS);
    money = MinorTeam::getGeneratorForRevenueType(*generatorsData, minorTeam->ListMoneyGenerators,
                                                  MinorTeam::REVENUE_TYPE_MONEY);
    training = MinorTeam::getGeneratorForRevenueType(*generatorsData, minorTeam->ListTrainingPointsGenerators,
                                                     MinorTeam::REVENUE_TYPE_TRAINING);
    SetLevelLabel(FansLevel, fans);
    SetLevelLabel(MoneyLevel, money);
    SetLevelLabel(Traininglevel, training);
    SetBuildButtonText(BuildFanButton, "training_upgrade_with_popularity", fans);
    SetBuildButtonText(BuildMoneyButton, "training_upgrade_with_popularity", money);
    SetBuildButtonText(BuildTrainingButton, "training_upgrade_with_money", training);
    // The name is placed inside a sentence, so its first letter is lowered: "The Bears" becomes
    // "the Bears". It is inserted before FromHtml runs, so the conversion covers the name as well.
    const std::string farmName = StringExtensions::LcFirst(minorTeam->GetTeamCompleteName(*coachTeam));
    SetText(FansHint, StringExtensions::FromHtml(GetString("training_fans_hint", {farmName})));
    SetText(MoneyHint, StringExtensions::FromHtml(GetString("training_money_hint", {farmName})));
    SetText(TrainingHint, StringExtensions::FromHtml(GetString("training_training_points_hint")));
}

void TrainingScreen::SetLevelLabel(QQuickItem* label, const std::optional<IdleGenerator>& generator) {
    if (!generator) {
        SetText(label, std::string());
        return;
    }
    // Count is the current level. With a cap of 10, level 9 shows its number, and 10 or more shows
    // the text for the maximum.
    SetText(label, generator->Count >= generator->maxLevel ? GetString("training_level_max")
                                                           : GetString("training_level_formatter", {generator->Count}));
}

// The label is the button itself: it disappears at the cap or without a generator. The price is
// asked for only below the cap, where a next level exists.
void TrainingScreen::SetBuildButtonText(QQuickItem* label, const char* key,
                                        const std::optional<IdleGenerator>& generator) {
    const bool canBuild = generator && generator->Count < generator->maxLevel;
    SetVisible(label, canBuild);
    if (canBuild) SetText(label, GetString(key, {generator->getNextLevelPrice()}));
}

// Returns a reference to the member, so its content changes with the next UpdateCards. A value
// other than fans or money means training.
const std::optional<IdleGenerator>& TrainingScreen::Generator(int revenueType) const {
    switch (revenueType) {
    case MinorTeam::REVENUE_TYPE_FANS: return fans;
    case MinorTeam::REVENUE_TYPE_MONEY: return money;
    default: return training;
    }
}

// False as well when the generator is empty, so nothing can be built before the first draw.
bool TrainingScreen::HasNotReachMaxLevel(int revenueType) const {
    const auto& generator = Generator(revenueType);
    return generator && generator->Count < generator->maxLevel;
}

// Runs one purchase: check the cap, buy, save, redraw, then play the effect and report the event.
// A click at the cap ends here without a message.
void TrainingScreen::Build(const Kind& kind) {
    if (!minorTeam || !generatorsData || !HasNotReachMaxLevel(kind.revenueType)) return;
    bool built = false;
    switch (kind.revenueType) {
    case MinorTeam::REVENUE_TYPE_FANS: built = minorTeam->addFanGenerator(*generatorsData); break;
    case MinorTeam::REVENUE_TYPE_MONEY: built = minorTeam->addMoneyGenerator(*generatorsData); break;
    default: built = minorTeam->addTrainingGenerator(*generatorsData); break;
    }
    // The farm's add method decides whether the purchase goes through. On a refusal nothing is
    // saved or redrawn, and the toast names the balance that pays for this kind.
    if (!built) {
        ToastWithTranslation(kind.refusal);
        return;
    }
    // The price comes out of the farm's own balances, so saving the farm is enough and the season
    // is left alone.
    DataContainer::Instance().SaveMinorTeam();
    UpdatePointsCard();
    UpdateCards();
    // The effect is called by name, so the QML item needs a "play" method. The pointer is null if
    // the page has no such item, and the purchase counts all the same.
    if (kind.particles) QMetaObject::invokeMethod(kind.particles, "play");
    SendEvent(kind.event);
}

void TrainingScreen::OnBuildFanGeneratorClick() {
    // The values follow the order of Kind's fields: revenue type, refusal, event, particles.
    // Refusal and event are both plain strings, so swapping them would still compile.
    Build({MinorTeam::REVENUE_TYPE_FANS, "training_error_fans", "EVENT_TRAINING_FANS", BuildFanButtonParticles});
}

void TrainingScreen::OnBuildMoneyGeneratorClick() {
    // Fans pay for money generators, so the refusal names them.
    Build({MinorTeam::REVENUE_TYPE_MONEY, "training_error_fans", "EVENT_TRAINING_MONEY", BuildMoneyButtonParticles});
}

void TrainingScreen::OnBuildTrainingGeneratorClick() {
    Build({MinorTeam::REVENUE_TYPE_TRAINING, "training_error_money", "EVENT_TRAINING_TRAINING",
           BuildTrainingButtonParticles});
}

} // namespace xb
