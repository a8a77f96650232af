#pragma once
// Builds a monument in a section from one of the user's souvenirs: the
// souvenirs newest year first, a year filter, and the sheet that picks the
// monument's kind and pays for it.

#include "stadium/Souvenir.h"
#include "stadium/StadiumSouvenir.h"
#include "ui/stadium/StadiumBaseScreen.h"

#include <array>
#include <optional>
#include <vector>

namespace xb {

class GameBottomSheet;
class GenericStringPickerPopup;

class StadiumCreateSouvenirScreen : public StadiumBaseScreen {
    Q_OBJECT

public:
    static constexpr int MONUMENT_TYPES = StadiumSouvenir::LAST_MONUMENT_TYPE + 1;

    explicit StadiumCreateSouvenirScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_SOUVENIRS_CREATE"; }

    void UpdateUi();
    void SelectSouvenir(const Souvenir& souvenir);
    void SelectType(StadiumSouvenir::SouvenirMonumentType type);
    void OnValidateClick();
    void OnFiltersClick();
    // The honoured name as the cards and the monument show it.
    std::string HonouredName(const Souvenir& souvenir) const;

    StadiumSouvenir::SouvenirSection section = StadiumSouvenir::SouvenirSection::Outdoor;
    std::optional<Souvenir> selectedSouvenir;
    StadiumSouvenir::SouvenirMonumentType selectedType = StadiumSouvenir::SouvenirMonumentType::Statue;
    // -1 shows every year.
    int selectedYear = -1;
    // The cards in the order shown.
    std::vector<Souvenir> listShown;

public slots:
    void OnCardTapped(int row);

private:
    int OriginYear() const;

    QPointer<QQuickItem> Content;
    QPointer<QQuickItem> EmptySouvenirCard;
    QPointer<QQuickItem> CreatePopupTitle;
    QPointer<QQuickItem> ValidateButtonText;
    std::array<QPointer<QQuickItem>, MONUMENT_TYPES> MonumentTypeButtons;
    GameBottomSheet* CreatePopup = nullptr;
    GenericStringPickerPopup* FiltersPopup = nullptr;
};

} // namespace xb
