#pragma once
// What the ballpark's tourists think of it: one gauge per need, a spoken
// feedback line, the house specialty and the season's special guest.

#include "ui/stadium/StadiumBaseScreen.h"

#include <vector>

namespace xb {

class GenericStringPickerPopup;
class StadiumFood;
class StadiumPopulationMetadata;

class StadiumTouristsScreen : public StadiumBaseScreen {
    Q_OBJECT

public:
    static constexpr int NEED_FILLED = 50;

    explicit StadiumTouristsScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_STADIUM_TOURISTS"; }

    void UpdateUi(bool shouldPlayInitSound);
    void OnPickSpecialtyClick();

    // The lines of the open picker, in the order shown.
    std::vector<const StadiumFood*> listCandidateFoods;
    // The message list the feedback line came from.
    const std::vector<std::string>* feedbackList = nullptr;

private:
    void UpdateSpecialtyUi();
    void UpdateGuestUi(const StadiumPopulationMetadata& meta);
    void PlayOneOf(const char* listProperty) const;

    QPointer<QQuickItem> MainFeedbackText;
    QPointer<QQuickItem> NeedsContent;
    QPointer<QQuickItem> SpecialityFoodCell;
    QPointer<QQuickItem> NoSpecialtyHint;
    QPointer<QQuickItem> GuestName;
    QPointer<QQuickItem> GuestSubtitle;
    QPointer<QQuickItem> GuestHint;
    GenericStringPickerPopup* SpecialtyFoodPicker = nullptr;
};

} // namespace xb
