#pragma once
// One monument: whom it honours and when, its kind, its section and place in
// it, and its text once built; the neighbours of its section one tap away, and
// its removal after a confirmation.

#include "ui/stadium/StadiumBaseScreen.h"

namespace xb {

class ConfirmPopup;

class StadiumSouvenirDetailsScreen : public StadiumBaseScreen {
    Q_OBJECT

public:
    static constexpr int CLOSE_DELAY_MS = 16;

    explicit StadiumSouvenirDetailsScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_SOUVENIRS_DETAILS"; }

    void UpdateUi();
    // -1 the previous monument of the section, +1 the next; the ends wrap.
    void OnNeighbourClick(int step);
    void OnDeleteClick();

    std::string souvenirId;

private:
    QPointer<QQuickItem> EntityName;
    QPointer<QQuickItem> EntityType;
    QPointer<QQuickItem> EntityYear;
    QPointer<QQuickItem> MonumentType;
    QPointer<QQuickItem> MonumentIcon;
    QPointer<QQuickItem> SouvenirText;
    QPointer<QQuickItem> SouvenirSection;
    QPointer<QQuickItem> SouvenirSectionNumber;
    ConfirmPopup* DeleteSouvenirPopup = nullptr;
};

} // namespace xb
