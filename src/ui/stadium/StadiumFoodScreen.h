#pragma once
// The ballpark's food menu: up to five foods of the built shops, how fans,
// families and tourists like it, and the kitchen's chef or the hiring of one.

#include "ui/stadium/StadiumBaseScreen.h"

#include <vector>

namespace xb {

class GenericStringPickerPopup;
class StadiumChef;
class StadiumChefPortrait;
class StadiumFood;

class StadiumFoodScreen : public StadiumBaseScreen {
    Q_OBJECT

public:
    static constexpr int HELP_VISIT = 23;

    explicit StadiumFoodScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_STADIUM_FOOD"; }

    void UpdateUi();
    // 0 (worst) to 3 (best).
    static int GetMoodIndexFromPoints(int points);
    void OnAddFoodClick();
    void OnRemoveFoodClick(int foodId);
    void OnChefClick();

    // Drawn at the first chef click of a visit, kept until the screen closes.
    std::vector<std::shared_ptr<StadiumChef>> listAvailableChefs;
    // The lines of the open picker, in the order shown.
    std::vector<const StadiumFood*> listCandidateFoods;

public slots:
    void OnRemoveTapped(int row);

private:
    void SetMoodIcon(QQuickItem* icon, int points);
    bool RefuseDuringGame();
    void PlayFoodAddedSound() const;

    QPointer<QQuickItem> Content;
    QPointer<QQuickItem> FansValueIcon;
    QPointer<QQuickItem> FamilyValueIcon;
    QPointer<QQuickItem> TouristsValueIcon;
    QPointer<QQuickItem> ChefName;
    StadiumChefPortrait* ChefPortrait = nullptr;
    GenericStringPickerPopup* AddFoodItemPicker = nullptr;
    GenericStringPickerPopup* AvailableChefsPicker = nullptr;
};

} // namespace xb
