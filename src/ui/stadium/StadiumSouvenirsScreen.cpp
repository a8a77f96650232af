/*
 * Lists the monuments by section and counts down the one being built. UpdateUi rebuilds the whole
 * section model and starts or stops the ticker, which calls OnSecond about once a second. OnSecond
 * finds the monument through buildingSouvenirId and goes back to UpdateUi when no time remains.
 * Taps arrive as plain numbers and are checked for range before another screen opens.
 */
#include "ui/stadium/StadiumSouvenirsScreen.h"

#include "model/TimeUtils.h"
#include "stadium/StadiumEngine.h"
#include "ui/framework/FrameTicker.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/framework/TintedPictures.h"
#include "ui/season/SeasonTeamVisuals.h"

#include <QVariantList>
#include <QVariantMap>

namespace xb {

StadiumSouvenirsScreen::StadiumSouvenirsScreen(QQuickItem* root) : StadiumBaseScreen(root) {
    BindWidget(ListSections, "ListSections");
    BindWidget(BuildingBottom, "BuildingBottom");
    BindWidget(BuildingTeamLogo, "BuildingTeamLogo", WidgetKind::Image);
    BindWidget(BuildingDecorations, "BuildingDecorations", WidgetKind::Image);
    BindWidget(BuildingStadiumName, "BuildingStadiumName", WidgetKind::Text);
    BindWidget(BuildingLabel, "BuildingLabel", WidgetKind::Text);
    BindWidget(BuildingEndTimeLabel, "BuildingEndTimeLabel", WidgetKind::Text);
    if (ListSections) {
        // The connection is made by signal name at run time, since the signals belong to the
        // scene's item. A changed name or argument list would still compile and only fail when the
        // screen is created.
        connect(ListSections, SIGNAL(souvenirTapped(int, int)), this, SLOT(OnSouvenirTapped(int, int)));
        connect(ListSections, SIGNAL(addTapped(int)), this, SLOT(OnAddTapped(int)));
    }
    ticker = new FrameTicker(
        [this](double seconds) {
            // Frame times add up to a full second before the label is refreshed. The surplus is
            // dropped on reset, which does not make the countdown drift, because OnSecond reads
            // the remaining time from EndBuilding and not from the ticks.
            sinceLabelUpdate += seconds;
            if (sinceLabelUpdate < 1) return;
            sinceLabelUpdate = 0;
            OnSecond();
        },
        this);
}

void StadiumSouvenirsScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    StadiumBaseScreen::OnNavigateTo(args, fromBack);
    // Runs on a return too, as the screens opened from here can change the list, for instance by
    // deleting a monument.
    UpdateUi();
}

void StadiumSouvenirsScreen::UpdateUi() {
    if (!stadium) return;
    auto& engine = StadiumEngine::GetInstance();
    QVariantList sections;
    // The loop index is cast to the section, and the tap handlers cast their number the same way,
    // so the model has to keep the enum's order.
    for (int section = 0; section < SECTIONS; ++section) {
        const auto value = static_cast<StadiumSouvenir::SouvenirSection>(section);
        QVariantList monuments;
        for (const StadiumSouvenir* monument : engine.GetListSouvenirsBySection(value))
            monuments.append(QVariantMap{{QStringLiteral("type"), static_cast<int>(monument->MonumentType)},
                                         {QStringLiteral("building"), monument->IsBuilding()}});
        sections.append(
            QVariantMap{{QStringLiteral("label"), QString::fromStdString(GetSouvenirSectionLabel(value))},
                        {QStringLiteral("monuments"), monuments},
                        {QStringLiteral("canAdd"), monuments.size() < MAX_SOUVENIRS}});
    }
    if (ListSections) ListSections->setProperty("model", sections);
    const StadiumSouvenir* building = engine.GetCurrentlyBuildingSouvenir();
    // Keeping the id and not the pointer lets OnSecond notice that the monument has gone.
    buildingSouvenirId = building ? building->Id : std::string();
    SetVisible(BuildingBottom, building);
    if (!building) {
        ticker->stop();
        return;
    }
    if (coachTeam) {
        if (BuildingTeamLogo) BuildingTeamLogo->setProperty("source", SeasonTeamVisuals::LogoSource(*coachTeam));
        if (BuildingDecorations)
            BuildingDecorations->setProperty(
                "source", TintedPictures::SourceOf(QStringLiteral("Stadium/souvenir_bunting"),
                                                   SeasonTeamVisuals::Color(*coachTeam)));
    }
    SetText(BuildingStadiumName, stadium->Name);
    SetText(BuildingLabel, GetString("souvenir_building", GetSouvenirMonumentType(building->MonumentType)));
    // Starting from 1 makes the ticker's first frame refresh the label again; the direct call
    // below fills it before any frame has passed.
    sinceLabelUpdate = 1;
    OnSecond();
    ticker->start();
}

void StadiumSouvenirsScreen::OnSecond() {
    const StadiumSouvenir* building = StadiumEngine::GetInstance().GetSouvenirById(buildingSouvenirId);
    // A countdown that would read below zero means the building is over.
    const auto remaining =
        building ? TimeUtils::GetRemainingDuration(building->EndBuilding, TimeUtils::DAY_FORMATTER)
                 : std::nullopt;
    // A monument that no longer exists ends up here as well as one whose time is over. UpdateUi
    // then looks for the current building again and hides the bar if there is none.
    if (!remaining) {
        UpdateUi();
        return;
    }
    SetText(BuildingEndTimeLabel, GetString("souvenir_building_end_time", *remaining));
}

void StadiumSouvenirsScreen::OnSouvenirTapped(int section, int index) {
    const auto monuments = StadiumEngine::GetInstance().GetListSouvenirsBySection(
        static_cast<StadiumSouvenir::SouvenirSection>(section));
    // The index belongs to the model as it was drawn, while the list is read afresh, so a tap on a
    // cell that has no monument any more is ignored.
    if (index >= 0 && static_cast<std::size_t>(index) < monuments.size())
        NavigateToScreen(
            "Stadium/StadiumSouvenirDetails",
            std::make_shared<SouvenirDetailsArgs>(monuments[static_cast<std::size_t>(index)]->Id));
}

void StadiumSouvenirsScreen::OnAddTapped(int section) {
    if (section >= 0 && section < SECTIONS)
        NavigateToScreen(
            "Stadium/StadiumCreateSouvenir",
            std::make_shared<SouvenirCreateArgs>(static_cast<StadiumSouvenir::SouvenirSection>(section)));
}

} // namespace xb
