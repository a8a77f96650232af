/*
 * Shows one monument and lets the player step through its section or delete it. The screen keeps
 * only the monument's id: OnNavigateTo, UpdateUi and OnNeighbourClick each look it up in
 * StadiumEngine again and stop when nothing is found. Moving to a neighbour does not redraw this
 * screen but finishes it and loads a new one with the neighbour's id. A deletion waits for the
 * popup's answer, then changes the engine's list, saves and closes the screen.
 */
#include "ui/stadium/StadiumSouvenirDetailsScreen.h"

#include "model/Season.h"
#include "model/SportsPlayer.h"
#include "model/StringExtensions.h"
#include "stadium/StadiumEngine.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/ConfirmPopup.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/framework/ScreenManager.h"
#include "ui/framework/UiTasks.h"

#include <algorithm>

namespace xb {

StadiumSouvenirDetailsScreen::StadiumSouvenirDetailsScreen(QQuickItem* root) : StadiumBaseScreen(root) {
    BindWidget(EntityName, "EntityName", WidgetKind::Text);
    BindWidget(EntityType, "EntityType", WidgetKind::Text);
    BindWidget(EntityYear, "EntityYear", WidgetKind::Text);
    BindWidget(MonumentType, "MonumentType", WidgetKind::Text);
    BindWidget(MonumentIcon, "MonumentIcon", WidgetKind::Image);
    BindWidget(SouvenirText, "SouvenirText", WidgetKind::Text);
    BindWidget(SouvenirSection, "SouvenirSection", WidgetKind::Text);
    BindWidget(SouvenirSectionNumber, "SouvenirSectionNumber", WidgetKind::Text);
    // Without this item in the scene the popup pointer stays null, and OnDeleteClick then does
    // nothing.
    if (auto* popup = qobject_cast<QQuickItem*>(FindObject("DeleteSouvenirPopup")))
        DeleteSouvenirPopup = new ConfirmPopup(popup, popup);
    ConnectClick("PreviousButton", [this] { OnNeighbourClick(-1); });
    ConnectClick("NextButton", [this] { OnNeighbourClick(1); });
    ConnectClick("DeleteButton", [this] { OnDeleteClick(); });
}

void StadiumSouvenirDetailsScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    StadiumBaseScreen::OnNavigateTo(args, fromBack);
    // On a return the id and the texts from the first entry still stand, so nothing is read or
    // drawn again.
    if (fromBack) return;
    const auto details = std::dynamic_pointer_cast<SouvenirDetailsArgs>(args);
    souvenirId = details ? details->SouvenirId : std::string();
    if (!StadiumEngine::GetInstance().GetSouvenirById(souvenirId)) {
        // The close is delayed so that Finish does not run in the middle of the navigation call
        // that is still opening this screen.
        UiTasks::Delay(this, CLOSE_DELAY_MS, [this] { Finish(true); });
        return;
    }
    UpdateUi();
}

void StadiumSouvenirDetailsScreen::UpdateUi() {
    auto& engine = StadiumEngine::GetInstance();
    const StadiumSouvenir* monument = engine.GetSouvenirById(souvenirId);
    if (!monument || !stadiumData || !coachTeam) return;
    std::string name = monument->EntityName;
    // A cup or a conference title honours the club, so the team's full name replaces the stored
    // one. Other kinds prefer the player's name from the season; the stored name remains when
    // there is no season, no entity id or no such player.
    if (monument->SouvenirType == Souvenir::SouvenirType::CUP ||
        monument->SouvenirType == Souvenir::SouvenirType::CONFERENCE_TITLE)
        name = coachTeam->getTeamCompleteName(false);
    else if (season && !monument->EntityId.empty())
        if (const auto player = season->GetPlayerById(monument->EntityId))
            name = player->FirstName + " " + player->Name;
    SetText(EntityName, name);
    if (EntityName) QMetaObject::invokeMethod(EntityName, "reveal");
    const SouvenirMetadata* meta = stadiumData->GetSouvenirMetadataByType(monument->SouvenirType);
    SetText(EntityType, meta ? meta->Label : std::string());
    const int originYear = season && season->SeasonConfig ? season->SeasonConfig->OriginYear : 0;
    // Year counts from 1, and year 1 is the origin year itself: with an origin of 2020, year 3
    // gives 3 + 2020 - 1 = 2022. A year below 1 leaves the label blank.
    SetText(EntityYear, monument->Year < 1
                            ? std::string()
                            : GetString("history_player_year", {monument->Year + originYear - 1}));
    SetText(SouvenirText,
            monument->IsBuilding() ? GetString("souvenir_building_progress") : monument->Description);
    SetText(MonumentType, GetSouvenirMonumentType(monument->MonumentType));
    if (MonumentIcon) MonumentIcon->setProperty("type", static_cast<int>(monument->MonumentType));
    SetText(SouvenirSection, GetSouvenirSectionLabel(monument->Section));
    if (meta && Root()) Root()->setProperty("honourColor", ColorUtils::ParseColor(meta->Color));
    const auto inSection = engine.GetListSouvenirsBySection(monument->Section);
    // The search compares pointers, so it relies on the engine handing out the same object here as
    // in GetSouvenirById. Position 2, counted from zero, among 5 monuments reads "3/5".
    const auto at = std::find(inSection.begin(), inSection.end(), monument) - inSection.begin();
    SetText(SouvenirSectionNumber, StringExtensions::Format("{0}/{1}", at + 1, inSection.size()));
}

void StadiumSouvenirDetailsScreen::OnNeighbourClick(int step) {
    auto& engine = StadiumEngine::GetInstance();
    const StadiumSouvenir* monument = engine.GetSouvenirById(souvenirId);
    if (!monument) return;
    const auto inSection = engine.GetListSouvenirsBySection(monument->Section);
    const auto count = static_cast<int>(inSection.size());
    const int at =
        static_cast<int>(std::find(inSection.begin(), inSection.end(), monument) - inSection.begin());
    // A C++ remainder keeps the sign of its dividend, hence the added count: from position 0 of 5,
    // step -1 gives -1 % 5 = -1, then (-1 + 5) % 5 = 4, the last monument. A lone monument leads
    // to itself.
    const std::string neighbour =
        inSection[static_cast<std::size_t>(((at + step) % count + count) % count)]->Id;
    // The neighbour opens in this screen's place; closing may destroy this screen.
    QPointer<::xb::ScreenManager> manager = ScreenManager;
    Finish(true);
    if (manager)
        manager->LoadScreen("Stadium/StadiumSouvenirDetails",
                            std::make_shared<SouvenirDetailsArgs>(neighbour), true);
}

void StadiumSouvenirDetailsScreen::OnDeleteClick() {
    if (!DeleteSouvenirPopup) return;
    if (QQuickItem* popup = DeleteSouvenirPopup->Root()) {
        popup->setProperty("title", QString::fromStdString(GetString("souvenir_delete_title")));
        popup->setProperty("hint", QString::fromStdString(GetString("souvenir_delete_hint")));
    }
    // The answer arrives later, when the screen may already be destroyed; the QPointer then reads
    // null and the callback leaves at once.
    QPointer<StadiumSouvenirDetailsScreen> self(this);
    DeleteSouvenirPopup->ShowForAnswer().then([self](bool yes) {
        if (!self || !yes) return;
        auto& engine = StadiumEngine::GetInstance();
        // The removal comes before the saving, so that SaveListSouvenirs works on the list without
        // this monument.
        engine.DeleteSouvenir(self->souvenirId);
        engine.StadiumContainer->SaveListSouvenirs();
        self->SaveListStadiums();
        self->Finish(true);
    });
}

} // namespace xb
