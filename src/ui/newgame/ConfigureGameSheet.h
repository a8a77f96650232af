#pragma once
// The league options of a new career in a bottom sheet: the difficulty and
// the game mode, each picked in a chooser sheet of its own, and the switches.
// The creation screen reads the switches as they stand when the career is made.

#include "state/NewCareer.h"
#include "ui/framework/GameBottomSheet.h"

namespace xb {

class CreateTeamScreen;

class ConfigureGameSheet : public GameBottomSheet {
    Q_OBJECT

public:
    // `screenRoot` holds the two chooser sheets, which rise above this one.
    ConfigureGameSheet(QQuickItem* root, QQuickItem* screenRoot, CreateTeamScreen* owner);

    void Show() override;
    void UpdateUi();
    void OnSelectDifficultyClick();
    void OnSelectGameModeClick();
    void ChangeDifficulty(int difficulty);
    void ChangeGameMode(int mode);
    void OnValidateClick();
    // Copies the switches into the choices of a new career.
    void FillChoices(NewCareer::Choices& choices) const;

    QPointer<QQuickItem> DifficultyLabel;
    QPointer<QQuickItem> GameModeLabel;
    QPointer<QQuickItem> WomenLeagueToggle;
    QPointer<QQuickItem> UseRandomRosterToggle;
    QPointer<QQuickItem> AreLegendsAllowedToggle;
    QPointer<QQuickItem> DefaultAvatarsToggle;
    QPointer<QQuickItem> GodModeToggle;
    QPointer<QQuickItem> FantasyDraftToggle;
    QPointer<QQuickItem> InjuriesToggle;
    QPointer<QQuickItem> ForceSkillsToggle;
    QPointer<QQuickItem> ShortSeasonToggle;
    QPointer<QQuickItem> SmallLeague16TeamsToggle;
    QPointer<GameBottomSheet> SelectDifficultyDialog;
    QPointer<GameBottomSheet> SelectGameModeDialog;
    NewCareer::ConfigurationDifficulty SelectedDifficulty = NewCareer::ConfigurationDifficulty::REGULAR;
    NewCareer::GameMode SelectedGameMode = NewCareer::GameMode::REGULAR;

private:
    static bool IsOn(const QQuickItem* toggle);

    CreateTeamScreen* owner_;
};

} // namespace xb
