/*
 * Pages through the session-map templates, takes the entry price in training points and starts a
 * run. Paging moves selectedMapMetadata and redraws through UpdateUi. Entering charges the team,
 * generates the map and stores it, then launches at once or, for a map played before, first offers
 * the difficulty choice. The stored map is the handover between the steps: the difficulty click
 * loads it, changes it and saves it again before the launch.
 */
#include "ui/online/saga/SessionLevelSelectionScreen.h"

#include "model/PlayerProfile.h"
#include "sports/baseball/BaseballTeam.h"
#include "state/DataContainer.h"
#include "state/IAnalyticsSender.h"
#include "ui/framework/AnimationUtils.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/ScreenManager.h"
#include "ui/framework/UiTasks.h"
#include "ui/online/saga/Paging.h"
#include "ui/online/saga/SessionMaps.h"

#include <algorithm>

namespace xb {
SessionLevelSelectionScreen::SessionLevelSelectionScreen(QQuickItem* root)
    : AbstractPlayerScreen(root), sessionMapMetadatas(SessionMaps::Templates()) {
    BindWidget(Background, "Background");
    BindWidget(MapCard, "MapCard");
    BindWidget(MapLogo, "MapLogo", WidgetKind::Image);
    BindWidget(MapName, "MapName", WidgetKind::Text);
    BindWidget(MapDescription, "MapDescription", WidgetKind::Text);
    BindWidget(EnterButton, "EnterButton");
    BindWidget(EnterButtonBackground, "EnterButtonBackground");
    BindWidget(EnterPriceLabel, "EnterPriceLabel", WidgetKind::Text);
    BindWidget(LockIcon, "LockIcon", WidgetKind::Image);
    BindWidget(DifficultyLayout, "DifficultyLayout");
    ConnectClick("NextButton", [this] { OnNextClick(); });
    ConnectClick("PreviousButton", [this] { OnPreviousClick(); });
    ConnectClick("EnterButton", [this] { OnEnterClick(); });
    // Wires DifficultyButton0 to DifficultyButton2. The index is captured by value because the
    // loop variable is gone by the time a click comes.
    for (int difficulty = 0; difficulty < 3; ++difficulty)
        ConnectClick(QStringLiteral("DifficultyButton%1").arg(difficulty).toLatin1().constData(),
                     [this, difficulty] { OnSelectDifficultyClick(difficulty); });
}

void SessionLevelSelectionScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // Coming back keeps the template that was selected and does not look for a stored run again.
    if (fromBack) return;
    if (DataContainer::Instance().LoadSessionMap<BaseballTeam>()) {
        // LaunchSessionMap closes this screen, so it is put off until this navigation callback has
        // returned.
        UiTasks::Delay(this, 16, [this] { LaunchSessionMap(); });
        return;
    }
    // Points into the shared template list, which this screen refers to but does not own. With no
    // templates it stays null, and UpdateUi and OnEnterClick then do nothing.
    if (!sessionMapMetadatas.ListMetadatas.empty()) selectedMapMetadata = &sessionMapMetadatas.ListMetadatas.front();
    UpdateUi();
}

// A map is locked while the template that names it in UnlockedMetadataId has not been played. If A
// names B, B opens once the profile has played A, and A is open from the start if no template
// names it. Only the first template naming the map is asked, and without a profile such a map
// counts as locked.
bool SessionLevelSelectionScreen::IsLocked(const SessionMapMetadata& metadata) const {
    for (const auto& other : sessionMapMetadatas.ListMetadatas)
        if (other.UnlockedMetadataId == metadata.Id)
            return !playerProfile || !playerProfile->HasPlayedSessionMap(other.Id);
    return false;
}

void SessionLevelSelectionScreen::ChangeSelectedMap(int step) {
    selectedMapMetadata = PagedEntry(sessionMapMetadatas.ListMetadatas, selectedMapMetadata, step);
    UpdateUi();
}

void SessionLevelSelectionScreen::UpdateUi() {
    if (!selectedMapMetadata) return;
    const SessionMapMetadata& metadata = *selectedMapMetadata;
    const QColor color(QString::fromStdString(metadata.MapColor));
    if (Background)
        AnimationUtils::Tween(Background, "color", color, AnimationUtils::MEDIUM_ANIMATION_TIME_MS,
                              AnimationUtils::GetShowEase());
    if (MapCard) MapCard->setProperty("picture", QString::fromStdString(metadata.Background));
    if (MapLogo) {
        MapLogo->setProperty("logo", QString::fromStdString(metadata.Logo));
        MapLogo->setProperty("teamColor", QString::fromStdString(metadata.MapColor));
    }
    SetText(MapName, metadata.Name);
    SetText(MapDescription, metadata.Description);
    if (EnterButtonBackground) EnterButtonBackground->setProperty("color", color);
    SetText(EnterPriceLabel, GetString("session_games_levels_price", {sessionMapMetadatas.EntryPrice}));
    const bool locked = IsLocked(metadata);
    SetVisible(LockIcon, locked);
    if (EnterButton) EnterButton->setProperty("enabled", !locked);
}

void SessionLevelSelectionScreen::OnEnterClick() {
    // isEntering stays set once the price is paid, so further clicks cannot pay again while the
    // difficulty choice is open. The lock is checked here too, not just through the button's
    // enabled state.
    if (isEntering || !selectedMapMetadata || IsLocked(*selectedMapMetadata) || !coachTeam || !playerProfile)
        return;
    const int price = sessionMapMetadatas.EntryPrice;
    // A balance equal to the price is enough: at a price of 50, 50 points enter and 49 get the
    // toast.
    if (coachTeam->TrainingPoints() < price) {
        ToastWithTranslation("session_games_levels_enter_error");
        FxManager::Play(FxManager::MENU_CLICK);
        return;
    }
    isEntering = true;
    coachTeam->AddTrainingPoints(-price);
    if (auto sender = DataContainer::Instance().AnalyticsSender) sender->OnTrainingPointsSpent(price, "Session");
    SaveSeason(false);
    auto& hub = DataContainer::Instance();
    const auto map = selectedMapMetadata->GenerateSessionMap<BaseballTeam>(*hub.GetTeamData());
    // The map must be stored before either way on from here, since the difficulty click and the
    // opened session both load it from the hub.
    hub.SaveSessionMap(map);
    playerProfile->StartSessionMap(map->InitialLives);
    hub.SavePlayer();
    // The first run of a map skips the choice and keeps the difficulty the generated map came
    // with.
    if (!playerProfile->HasPlayedSessionMap(selectedMapMetadata->Id)) {
        LaunchSessionMap();
        return;
    }
    FxManager::Play(FxManager::SUCCESS);
    AnimationUtils::FadeIn(DifficultyLayout, true);
}

void SessionLevelSelectionScreen::OnSelectDifficultyClick(int difficulty) {
    auto& hub = DataContainer::Instance();
    const auto map = hub.LoadSessionMap<BaseballTeam>();
    if (!map) return;
    // The clamp keeps the index within 0 to 2 before it is cast to the enum.
    map->Difficulty = static_cast<SessionMapDifficulty>(std::clamp(difficulty, 0, 2));
    hub.SaveSessionMap(map);
    LaunchSessionMap();
}

void SessionLevelSelectionScreen::LaunchSessionMap() {
    // Asked of the stack itself: this screen is closed first.
    const QPointer<xb::ScreenManager> screens = ScreenManager;
    Finish(false);
    if (screens) screens->LoadScreen("Session/SessionMain", nullptr, true);
    FxManager::Play(FxManager::CLICK);
}

} // namespace xb
