/*
 * Runs the sheet of league options. A click opens one of two chooser sheets, and an entry there
 * stores its value, closes the chooser and refreshes the labels. Difficulty and mode live in
 * fields, while the switches keep their state in their own "checked" property until FillChoices
 * reads it. The sheet reports to the creation screen in two places: a picked mode calls
 * OnModeSelected, and the validate button sets hasSelectedGameMode.
 */
#include "ui/newgame/ConfigureGameSheet.h"

#include "ui/framework/ClickRelay.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/newgame/CreateTeamScreen.h"

namespace xb {
namespace {

QQuickItem* FindItem(QQuickItem* root, const QString& name) {
    return qobject_cast<QQuickItem*>(ObjectTreeUtils::FindDeepChild(root, name));
}

// A chooser sheet whose entries "<prefix><index>" each pick that value.
GameBottomSheet* BindChooser(QQuickItem* screenRoot, const char* name, const QString& prefix, int count,
                             std::function<void(int)> pick) {
    QQuickItem* sheet = FindItem(screenRoot, QString::fromLatin1(name));
    if (!sheet) return nullptr;
    // With the prefix "DifficultyEntry" and a count of 4 this connects DifficultyEntry0 to
    // DifficultyEntry3, and a click on DifficultyEntry2 calls pick(2).
    for (int i = 0; i < count; ++i)
        ClickRelay::Connect(
            ObjectTreeUtils::FindDeepChild(sheet, prefix + QString::number(i)), [pick, i] { pick(i); },
            sheet);
    return new GameBottomSheet(sheet, sheet);
}

} // namespace

ConfigureGameSheet::ConfigureGameSheet(QQuickItem* root, QQuickItem* screenRoot, CreateTeamScreen* owner)
    : GameBottomSheet(root, root), owner_(owner) {
    BindWidget(DifficultyLabel, "DifficultyLabel", WidgetKind::Text);
    BindWidget(GameModeLabel, "GameModeLabel", WidgetKind::Text);
    BindWidget(WomenLeagueToggle, "WomenLeagueToggle");
    BindWidget(UseRandomRosterToggle, "UseRandomRosterToggle");
    BindWidget(AreLegendsAllowedToggle, "AreLegendsAllowedToggle");
    BindWidget(DefaultAvatarsToggle, "DefaultAvatarsToggle");
    BindWidget(GodModeToggle, "GodModeToggle");
    BindWidget(FantasyDraftToggle, "FantasyDraftToggle");
    BindWidget(InjuriesToggle, "InjuriesToggle");
    BindWidget(ForceSkillsToggle, "ForceSkillsToggle");
    BindWidget(ShortSeasonToggle, "ShortSeasonToggle");
    BindWidget(SmallLeague16TeamsToggle, "SmallLeague16TeamsToggle");
    SelectDifficultyDialog =
        BindChooser(screenRoot, "SelectDifficultyDialog", QStringLiteral("DifficultyEntry"), 4,
                    [this](int value) { ChangeDifficulty(value); });
    SelectGameModeDialog = BindChooser(screenRoot, "SelectGameModeDialog", QStringLiteral("GameModeEntry"), 6,
                                       [this](int value) { ChangeGameMode(value); });
    ConnectClick("SelectDifficultyButton", [this] { OnSelectDifficultyClick(); });
    ConnectClick("SelectGameModeButton", [this] { OnSelectGameModeClick(); });
    ConnectClick("ConfigureValidateButton", [this] { OnValidateClick(); });
}

// The labels are refreshed at every opening because SelectedGameMode can also be set from outside,
// as CreateTeamScreen does for the MY_PLAYER mode.
void ConfigureGameSheet::Show() {
    GameBottomSheet::Show();
    UpdateUi();
}

void ConfigureGameSheet::UpdateUi() {
    const auto difficulties = GetStringArray("create_team_difficulties");
    const auto modes = GetStringArray("create_team_modes");
    // One number names the chooser entry, the enumerator and the place in the string array:
    // DifficultyEntry1 stores the enumerator of value 1, shown as difficulties[1]. The three
    // orders have to stay in step.
    const auto difficulty = static_cast<std::size_t>(SelectedDifficulty);
    const auto mode = static_cast<std::size_t>(SelectedGameMode);
    // An index past the end leaves the label as it was. A negative value would become a huge
    // std::size_t and fail the same test.
    if (DifficultyLabel && difficulty < difficulties.size())
        DifficultyLabel->setProperty("text", QString::fromStdString(difficulties[difficulty]));
    if (GameModeLabel && mode < modes.size())
        GameModeLabel->setProperty("text", QString::fromStdString(modes[mode]));
}

void ConfigureGameSheet::OnSelectDifficultyClick() {
    if (SelectDifficultyDialog) SelectDifficultyDialog->Show();
}

void ConfigureGameSheet::OnSelectGameModeClick() {
    if (SelectGameModeDialog) SelectGameModeDialog->Show();
}

void ConfigureGameSheet::ChangeDifficulty(int difficulty) {
    SelectedDifficulty = static_cast<NewCareer::ConfigurationDifficulty>(difficulty);
    if (SelectDifficultyDialog) SelectDifficultyDialog->Hide(true);
    UpdateUi();
}

void ConfigureGameSheet::ChangeGameMode(int mode) {
    SelectedGameMode = static_cast<NewCareer::GameMode>(mode);
    if (SelectGameModeDialog) SelectGameModeDialog->Hide(true);
    UpdateUi();
    // This comes last because the screen may be waiting for the pick and then goes straight on to
    // validate, which reads SelectedGameMode through FillChoices.
    if (owner_) owner_->OnModeSelected();
}

// Leaving by this button counts as a choice of mode even when the default was left alone, so the
// screen no longer asks for one.
void ConfigureGameSheet::OnValidateClick() {
    if (owner_) owner_->hasSelectedGameMode = true;
    Hide(true);
}

// A toggle the layout lacks reads as off. For the legends switch, which FillChoices inverts, that
// means legends are allowed.
bool ConfigureGameSheet::IsOn(const QQuickItem* toggle) {
    return toggle && toggle->property("checked").toBool();
}

void ConfigureGameSheet::FillChoices(NewCareer::Choices& choices) const {
    choices.difficulty = SelectedDifficulty;
    choices.mode = SelectedGameMode;
    choices.isWomenLeague = IsOn(WomenLeagueToggle);
    choices.useFullyRandomRoster = IsOn(UseRandomRosterToggle);
    // The switch reads "no legends", so on means not allowed.
    choices.areLegendsAllowed = !IsOn(AreLegendsAllowedToggle);
    choices.areDefaultAvatarsOn = IsOn(DefaultAvatarsToggle);
    choices.isGodMode = IsOn(GodModeToggle);
    choices.isUsingFantasyDraft = IsOn(FantasyDraftToggle);
    choices.areInjuriesOn = IsOn(InjuriesToggle);
    choices.areSkillsForced = IsOn(ForceSkillsToggle);
    choices.isShortSeason = IsOn(ShortSeasonToggle);
    choices.isSmallLeague = IsOn(SmallLeague16TeamsToggle);
}

} // namespace xb
