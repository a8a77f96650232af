#pragma once
// The ballpark's monuments: five sections of up to five monuments each, an add
// cell where there is room, and the bar of the monument being built with the
// time it still needs.

#include "stadium/StadiumSouvenir.h"
#include "ui/stadium/StadiumBaseScreen.h"

namespace xb {

class FrameTicker;

// The section a new monument will stand in.
struct SouvenirCreateArgs : INavigationArgs {
    explicit SouvenirCreateArgs(StadiumSouvenir::SouvenirSection section) : Section(section) {}
    StadiumSouvenir::SouvenirSection Section;
};

class StadiumSouvenirsScreen : public StadiumBaseScreen {
    Q_OBJECT

public:
    static constexpr int SECTIONS = 5;
    static constexpr int MAX_SOUVENIRS = 5;

    explicit StadiumSouvenirsScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_SOUVENIRS_LIST"; }

    void UpdateUi();
    // Once a second while a monument is being built.
    void OnSecond();

    std::string buildingSouvenirId;

public slots:
    void OnSouvenirTapped(int section, int index);
    void OnAddTapped(int section);

private:
    QPointer<QQuickItem> ListSections;
    QPointer<QQuickItem> BuildingBottom;
    QPointer<QQuickItem> BuildingTeamLogo;
    QPointer<QQuickItem> BuildingDecorations;
    QPointer<QQuickItem> BuildingStadiumName;
    QPointer<QQuickItem> BuildingLabel;
    QPointer<QQuickItem> BuildingEndTimeLabel;
    FrameTicker* ticker = nullptr;
    double sinceLabelUpdate = 1;
};

} // namespace xb
