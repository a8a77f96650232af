/*
 * Chooses which saga map to show and derives the card, the stars and the join button from the
 * player's progression. Navigation picks the map of the run under way or else an unlocked one, the
 * arrows then move currentMap, and each change goes through UpdateUi. Joining relies on the
 * enabled flag that UpdateUi last wrote to the button, starts a run only if there is none, and
 * opens the map screen.
 */
#include "ui/online/saga/MpSagasScreen.h"

#include "model/GlobalPlayerProfile.h"
#include "online/saga/EconomicsEngine.h"
#include "state/DataContainer.h"
#include "ui/framework/AnimationUtils.h"
#include "ui/framework/ItemProperties.h"
#include "ui/online/saga/Paging.h"

namespace xb {

MpSagasScreen::MpSagasScreen(QQuickItem* root)
    : AbstractMpScreen(root), sagaMaps(PackagedAsset<MpSagaMaps>()) {
    BindWidget(SagaTokensLabel, "SagaTokensLabel", WidgetKind::Text);
    BindWidget(EnergyLabel, "EnergyLabel", WidgetKind::Text);
    BindWidget(Background, "Background");
    BindWidget(MapCard, "MapCard");
    BindWidget(MapLogo, "MapLogo", WidgetKind::Image);
    BindWidget(MapName, "MapName", WidgetKind::Text);
    BindWidget(MapSubtitle, "MapSubtitle", WidgetKind::Text);
    BindWidget(MapCurrentStars, "MapCurrentStars", WidgetKind::Text);
    BindWidget(JoinSagaButton, "JoinSagaButton");
    BindWidget(JoinSagaButtonText, "JoinSagaButtonText", WidgetKind::Text);
    BindWidget(LockIcon, "LockIcon", WidgetKind::Image);
    ConnectClick("NextButton", [this] { OnNextClick(); });
    ConnectClick("PreviousButton", [this] { OnPreviousClick(); });
    ConnectClick("JoinSagaButton", [this] { OnJoinClick(); });
    ConnectClick("ShopButton", [this] { NavigateToScreen("MP/Saga/MpSagaShop"); });
}

void MpSagasScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractMpScreen::OnNavigateTo(args, fromBack);
    if (!globalPlayerProfile) return;
    if (!sagaProgression) sagaProgression = &globalPlayerProfile->SagaProgression;
    currentMap = nullptr;
    // A negative id means that no run is under way. Otherwise the id is used as a list position,
    // while UpdateUi compares it with the map's Id, so the two must agree: the map with Id 2 has
    // to be third in the list.
    if (sagaProgression->CurrentSagaMapId >= 0) {
        const auto position = static_cast<std::size_t>(sagaProgression->CurrentSagaMapId);
        if (position < sagaMaps.ListMaps.size()) currentMap = &sagaMaps.ListMaps[position];
    } else {
        // The loop does not stop at the first match, so the last unlocked map wins: with maps 0, 1
        // and 3 unlocked, map 3 is shown.
        for (const auto& map : sagaMaps.ListMaps)
            if (map.IsUnlocked(*globalPlayerProfile)) currentMap = &map;
    }
    // Covers a run id beyond the list and a profile with nothing unlocked. With an empty list
    // currentMap stays null and UpdateUi returns early.
    if (!currentMap && !sagaMaps.ListMaps.empty()) currentMap = &sagaMaps.ListMaps.front();
    UpdateUi();
    // The QPointer turns null if the screen is destroyed before the callback runs, and the refresh
    // is then skipped.
    const QPointer<MpSagasScreen> self(this);
    LoadUserInfo([self](bool) {
        if (self) self->UpdateUi();
    });
}

void MpSagasScreen::ChangeSelectedMap(int step) {
    // Wraps at both ends: with 5 maps, a step of 1 from position 4 gives 0, and a step of -1 from
    // 0 gives 4.
    currentMap = PagedEntry(sagaMaps.ListMaps, currentMap, step);
    UpdateUi();
}

void MpSagasScreen::UpdateUi() {
    if (!Background || !currentMap || !sagaProgression || !globalPlayerProfile) return;
    const MpSagaMap& map = *currentMap;
    AnimationUtils::Tween(Background, "color", QColor(QString::fromStdString(map.BackgroundColor)),
                          AnimationUtils::MEDIUM_ANIMATION_TIME_MS, AnimationUtils::GetShowEase());
    AnimationUtils::Tween(MapCard, "color", QColor(QString::fromStdString(map.MainColor)),
                          AnimationUtils::MEDIUM_ANIMATION_TIME_MS, AnimationUtils::GetShowEase());
    if (MapLogo) {
        MapLogo->setProperty("logo", QString::fromStdString(map.Logo));
        MapLogo->setProperty("teamColor", QString::fromStdString(map.MainColor));
    }
    SetText(MapName, map.Name);
    SetText(MapSubtitle, map.Description);

    const int running = sagaProgression->CurrentSagaMapId;
    const bool unlocked = map.IsUnlocked(*globalPlayerProfile);
    const bool isRunMap = running == map.Id;
    // With no run, an unlocked map can be started. With a run on map 1, map 1 can be entered if it
    // is unlocked, and map 2 reads as locked even when the player has unlocked it.
    const bool enabled = unlocked && (isRunMap || running < 0);
    const char* text = isRunMap ? "saga_enter_map" : (unlocked && running < 0 ? "saga_start_map" : "saga_locked");
    if (JoinSagaButton) JoinSagaButton->setProperty("enabled", enabled);
    SetText(JoinSagaButtonText, GetString(text));
    SetVisible(LockIcon, !enabled && !isRunMap);

    // The total counts three stars a level, so a map of 12 levels shows 36.
    SetText(MapCurrentStars,
            GetString("saga_total_stars", {sagaProgression->GetMapStars(map.Id),
                                           3 * static_cast<int>(map.ListLevels.size())}));
    SetText(EnergyLabel, GetString("mp_energy_label", {GetSagaEnergy()}));
    SetText(SagaTokensLabel,
            std::to_string(EconomicsEngine::GetInstance().GetCurrencyAmount(EconomicsEngine::SAGA_TOKENS)));
}

void MpSagasScreen::OnJoinClick() {
    if (!currentMap || !sagaProgression) return;
    if (JoinSagaButton && !JoinSagaButton->property("enabled").toBool()) return;
    // Only a new run is started and saved; for a run under way this is skipped, which leaves its
    // progress as it is.
    if (sagaProgression->CurrentSagaMapId < 0) {
        sagaProgression->StartMap(currentMap->Id);
        DataContainer::Instance().SaveGlobalPlayerProfile();
    }
    NavigateToScreen("MP/Saga/MpSaga");
}

} // namespace xb
