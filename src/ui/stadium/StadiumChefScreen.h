#pragma once
// One chef: portrait, name, biography, ingredients, specialties, contest titles
// and course skills. The ballpark's own chef can be renamed or dismissed; a
// candidate can be hired for training points.

#include "ui/stadium/StadiumBaseScreen.h"

namespace xb {

class ConfirmPopup;
class GameBottomSheet;
class StadiumChef;
class StadiumChefPortrait;

class StadiumChefScreen : public StadiumBaseScreen {
    Q_OBJECT

public:
    static constexpr int CLOSE_DELAY_MS = 8;

    explicit StadiumChefScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_CHEF"; }

    void UpdateUi();
    void OnRecruitClick();
    void OnRenameClick();
    void OnValidateRenameClick();
    void OnFireChefClick();

    std::shared_ptr<StadiumChef> chef;

private:
    bool IsOwnChef() const;
    bool RefuseDuringGame();
    int Price() const;

    StadiumChefPortrait* ChefPortrait = nullptr;
    QPointer<QQuickItem> ChefName;
    QPointer<QQuickItem> ChefBio;
    QPointer<QQuickItem> BrilmontChefTitles;
    QPointer<QQuickItem> SpecialtiesLabel;
    QPointer<QQuickItem> UnskilledLabel;
    QPointer<QQuickItem> MenuButton;
    QPointer<QQuickItem> StarterProgressBar;
    QPointer<QQuickItem> MainDishProgressBar;
    QPointer<QQuickItem> DessertProgressBar;
    QPointer<QQuickItem> SpecialtiesContainer;
    QPointer<QQuickItem> RecruitChefButton;
    QPointer<QQuickItem> FirstNameField;
    QPointer<QQuickItem> NameField;
    QPointer<QQuickItem> BioField;
    GameBottomSheet* RenameDialog = nullptr;
    ConfirmPopup* FireConfirmPopup = nullptr;
};

} // namespace xb
