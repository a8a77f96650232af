#pragma once
// The base of every ballpark screen: on each navigation, returns included, it
// binds the user's stadium and the stadium catalogue, and it gives its
// screens the save of the league's stadiums, the refusal toasts and the
// labels of monument types and sections.

#include "stadium/Stadium.h"
#include "stadium/StadiumData.h"
#include "stadium/StadiumSouvenir.h"
#include "ui/framework/AbstractPlayerScreen.h"
#include "ui/framework/ItemProperties.h"

#include <memory>
#include <string>
#include <vector>

namespace xb {

class StadiumBaseScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    using AbstractPlayerScreen::AbstractPlayerScreen;

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;

    void SaveListStadiums();
    std::string GetSouvenirMonumentType(StadiumSouvenir::SouvenirMonumentType type) const;
    std::string GetSouvenirSectionLabel(StadiumSouvenir::SouvenirSection section) const;

    std::shared_ptr<Stadium> stadium;
    std::shared_ptr<const StadiumData> stadiumData;

protected:
    // A refusal key as a toast; the game-in-progress one names the ballpark.
    void ToastRefusal(const std::string& key) const;
    void ReportMoneySpent(double money) const;

    // Tab i's selector shows only for the selected tab, fading in; its label
    // takes the selected look.
    static void UpdateTabSelectors(const std::vector<QPointer<QQuickItem>>& selectors,
                                   const std::vector<QPointer<QQuickItem>>& labels, int selectedIndex);
    // The list fades back in after a tab change.
    static void FadeListIn(QQuickItem* list);

    // Dimmed and inert, or full and live.
    static void SetInteractable(QQuickItem* item, bool interactable);
};

} // namespace xb
