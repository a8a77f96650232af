#pragma once
// The start of a franchise-player career: an introduction, the position, the
// names, hand and career options, then the college years whose answers give
// small starting bonuses. The player joins the user's team (or a random one,
// whose career opens with the college cup) and a short summary closes the screen.

#include "model/UniversityMetadata.h"
#include "ui/framework/AbstractPlayerScreen.h"

#include <QPointer>
#include <array>
#include <optional>
#include <vector>

namespace xb {

class MyFranchisePlayerCreateScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    static constexpr int MIN_NAME_LENGTH = 2;
    static constexpr int SUMMARY_MS = 4000;
    static constexpr int COLLEGE_CHOICES_COUNT = 4;
    static constexpr std::size_t COLLEGE_BUTTONS = 6;
    static constexpr const char* COLLEGE_CUP_ROUTE = "MyPlayer/MyPlayerCollegeCup";

    explicit MyFranchisePlayerCreateScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_MY_PLAYER_CREATE"; }

    void OnIntroStepClick();
    void OnPositionPicked();
    void OnRandomTeamToggleClick();
    void OnChallengeModeToggleClick();
    void OnHandClick(bool isLeft);
    void OnValidateNameClick();
    void OnCollegeButtonClick(int index);

    QPointer<QQuickItem> IntroStep;
    QPointer<QQuickItem> PositionStep;
    QPointer<QQuickItem> NameStep;
    QPointer<QQuickItem> CollegeStep;
    QPointer<QQuickItem> SummaryStep;
    QPointer<QQuickItem> PositionStepComponent;
    QPointer<QQuickItem> NameField;
    QPointer<QQuickItem> NicknameField;
    QPointer<QQuickItem> LeftHandToggle;
    QPointer<QQuickItem> RightHandToggle;
    QPointer<QQuickItem> RandomTeamToggle;
    QPointer<QQuickItem> ChallengeModeToggle;
    QPointer<QQuickItem> StadiumManageToggle;
    QPointer<QQuickItem> CollegeHint;
    std::array<QPointer<QQuickItem>, COLLEGE_BUTTONS> CollegeButtons;
    QPointer<QQuickItem> SummaryHint;
    QPointer<QQuickItem> SummaryTeamLogo;
    QPointer<QQuickItem> SummaryProgressBar;
    QPointer<QQuickItem> IntroTeamLogo;

private:
    void SwitchScreens(QQuickItem* origin, QQuickItem* destination);
    bool IsOn(QQuickItem* toggle) const;
    void ShowTeamLogo(QQuickItem* image) const;
    // The typed name as it is stored and shown.
    std::string CleanedName() const;
    void CreateFranchisePlayer();
    void UpdateCollegeStepUi();
    void ShowCollegeChoices(const std::vector<std::string>& texts, const std::vector<QString>& colors);
    void OnCollegePicked(int index);
    void OnCollegeRolePicked(int index);
    void OnCollegeHobbyPicked(int index);
    void OnCollegeDraftPositionPicked(int index);
    void FinishCollegeIntro();
    void FinishCharacterCreation(const std::string& name);

    bool isCreated = false;
    int currentCollegeStep = 0;
    std::vector<UniversityMetadata> offeredUniversities;
    std::optional<UniversityMetadata> selectedUniversity;
    int selectedCollegeRole = -1;
    int selectedCollegeHobby = -1;
    // Part of his story only: where he expected to go changes nothing.
    int selectedCollegeDraftPosition = -1;
};

} // namespace xb
