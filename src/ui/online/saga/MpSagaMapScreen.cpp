#include "ui/online/saga/MpSagaMapScreen.h"

#include "franchise/ChallengesEngine.h"
#include "model/GlobalPlayerProfile.h"
#include "online/DeviceGame.h"
#include "online/PellumService.h"
#include "online/VelkornApiHelper.h"
#include "online/saga/EconomicsEngine.h"
#include "sports/baseball/BaseballGameScore.h"
#include "sports/baseball/PackagedPlayers.h"
#include "state/DataContainer.h"
#include "state/IAnalyticsSender.h"
#include "ui/framework/AnimationUtils.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/framework/UiTasks.h"
#include "ui/online/saga/MpSagaLevelCell.h"
#include "ui/online/saga/SagaGamePreviewDialog.h"

namespace xb {

MpSagaMapScreen::MpSagaMapScreen(QQuickItem* root) : AbstractMpScreen(root), SagaMaps(PackagedAsset<MpSagaMaps>()) {
    BindWidget(MapBackground, "MapBackground");
    BindWidget(HeaderBackground, "HeaderBackground");
    BindWidget(MapLogo, "MapLogo", WidgetKind::Image);
    BindWidget(MapName, "MapName", WidgetKind::Text);
    BindWidget(SagaTokensLabel, "SagaTokensLabel", WidgetKind::Text);
    BindWidget(StarsLabel, "StarsLabel", WidgetKind::Text);
    BindWidget(EnergyLabel, "EnergyLabel", WidgetKind::Text);
    BindWidget(LevelsContent, "LevelsContent");
    BindWidget(ResultLayout, "ResultLayout");
    BindWidget(ResultMapLogo, "ResultMapLogo", WidgetKind::Image);
    BindWidget(ResultTitle, "ResultTitle", WidgetKind::Text);
    BindWidget(ResultLabel, "ResultLabel", WidgetKind::Text);
    BindWidget(ResultMoneyLayout, "ResultMoneyLayout");
    BindWidget(ResultMoneyBonus, "ResultMoneyBonus", WidgetKind::Text);
    BindWidget(VictoryParticles, "VictoryParticles");
    BindWidget(ResultItemLayout, "ResultItemLayout");
    BindWidget(DroppedItemIcon, "DroppedItemIcon");
    BindWidget(DroppedItemName, "DroppedItemName", WidgetKind::Text);
    if (auto* sheet = qobject_cast<QQuickItem*>(FindObject("SagaGamePreviewDialog")))
        previewDialog = new SagaGamePreviewDialog(sheet, *this);
    ConnectClick("CloseResultButton", [this] { CloseGameResult(); });
    if (root) root->setProperty("controller", QVariant::fromValue<QObject*>(this));
}

void MpSagaMapScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractMpScreen::OnNavigateTo(args, fromBack);
    if (!fromBack && globalPlayerProfile) {
        sagaProgression = &globalPlayerProfile->SagaProgression;
        currentMap = SagaMaps.GetMapById(sagaProgression->CurrentSagaMapId);
    }
    if (!currentMap || !sagaProgression) {
        UiTasks::Delay(this, 16, [this] { Finish(true); });
        return;
    }
    if (fromBack && shouldDisplayResult) {
        shouldDisplayResult = false;
        ShowResultPanel();
    }
    UpdateUi();
}

std::string MpSagaMapScreen::UserTeamName() const { return coachTeam ? coachTeam->Name : std::string(); }

bool MpSagaMapScreen::IsCurrentLevel(const MpSagaMapLevel& level) const {
    return sagaProgression && currentMap && sagaProgression->CurrentSagaMapId == currentMap->Id &&
           sagaProgression->CurrentSagaMapLevelId == level.Id;
}

void MpSagaMapScreen::UpdateUi() {
    if (!EnergyLabel || !currentMap || !sagaProgression) return;
    HideLoading();
    const MpSagaMap& map = *currentMap;
    if (MapBackground) MapBackground->setProperty("color", QColor(QString::fromStdString(map.BackgroundColor)));
    if (HeaderBackground) HeaderBackground->setProperty("color", QColor(QString::fromStdString(map.MainColor)));
    SetText(MapName, map.Name);
    for (QQuickItem* logo : {MapLogo.data(), ResultMapLogo.data()})
        if (logo) {
            logo->setProperty("logo", QString::fromStdString(map.Logo));
            logo->setProperty("teamColor", QString::fromStdString(map.MainColor));
        }
    SetText(EnergyLabel, GetString("mp_energy_label", {GetSagaEnergy()}));
    SetText(SagaTokensLabel,
            std::to_string(EconomicsEngine::GetInstance().GetCurrencyAmount(EconomicsEngine::SAGA_TOKENS)));
    const auto found = sagaProgression->MapSagaIdAndStars.find(map.Id);
    const std::vector<std::int32_t> stars =
        found == sagaProgression->MapSagaIdAndStars.end() ? std::vector<std::int32_t>{} : found->second;
    SetText(StarsLabel, GetString("mp_energy_label_complete", {sagaProgression->GetMapStars(map.Id),
                                                                3 * static_cast<int>(map.ListLevels.size())}));
    QVariantList cells;
    for (std::size_t i = 0; i < map.ListLevels.size(); ++i)
        cells.push_back(MpSagaLevelCell::SetLevel(*this, UserTeamName(), *sagaProgression, map, map.ListLevels[i],
                                                  static_cast<int>(i), stars));
    if (LevelsContent) LevelsContent->setProperty("model", cells);
}

void MpSagaMapScreen::OnShowLevelPreview(int levelIndex) {
    if (!currentMap || !sagaProgression || !previewDialog || levelIndex < 0 ||
        levelIndex >= static_cast<int>(currentMap->ListLevels.size()))
        return;
    if (sagaProgression->CurrentSagaMapLevelId < levelIndex) return;
    selectedLevel = &currentMap->ListLevels[static_cast<std::size_t>(levelIndex)];
    previewDialog->Show(*currentMap, *selectedLevel, *sagaProgression);
}

void MpSagaMapScreen::PlaySagaLevel() {
    if (!selectedLevel || !IsCurrentLevel(*selectedLevel)) return;
    if (GetSagaEnergy() < 1) {
        ToastWithTranslation("mp_energy_error");
        return;
    }
    StartLoading(GetString("mp_play_loading", {UserTeamName()}));
    const QPointer<MpSagaMapScreen> self(this);
    const MpSagaMapLevel* level = selectedLevel;
    const bool started = StartRequest([&] {
        VelkornApiHelper::PlaySagaLevel(GetSessionId().value_or(""),
                                        [self, level](const VelkornApiHelper::Task<MpApiResponse>& task) {
                                            if (!self) return;
                                            try {
                                                const auto reply = task.get();
                                                if (!reply || !reply->success) {
                                                    self->HideLoading();
                                                    if (reply)
                                                        self->DisplayMpError(reply);
                                                    else
                                                        self->ToastWithTranslation("mp_play_game_error");
                                                    return;
                                                }
                                                if (self->currentMpProfile) {
                                                    self->currentMpProfile->SagaEnergy =
                                                        static_cast<int>(reply->Points);
                                                    PellumService::SaveUserAccount(self->currentMpProfile);
                                                }
                                                self->PlayGame(*level);
                                            } catch (const std::exception& e) {
                                                Logger::LogException(e);
                                                self->HideLoading();
                                                self->DisplayRefusal(std::current_exception(), "mp_play_game_error");
                                            }
                                        });
    });
    if (!started) {
        HideLoading();
        ToastWithTranslation("mp_play_game_error");
    }
}

void MpSagaMapScreen::PlayGame(const MpSagaMapLevel& level) {
    const auto opponent = level.GetTeam();
    if (!opponent || !coachTeam) throw std::runtime_error("The saga game has no teams");
    const bool withLegend = hasUsedLegendItem;
    const auto result = DeviceGame::Play(*coachTeam, *opponent, level.GameConfig, hasUsedEasyModeItem,
                                         [withLegend](BaseballTeam& user) {
                                             if (withLegend) DeviceGame::AddLegendBatter(user, *PackagedPlayers::Shared());
                                         });
    if (previewDialog) previewDialog->Hide(false);
    ProcessSagaGameResult(level, result.isWin);
    auto args = std::make_shared<GameScoreArgs>(result.opponent, result.score);
    args->IsSagaMode = true;
    NavigateToScreen("Game/GameScore", args);
    const QPointer<MpSagaMapScreen> self(this);
    LoadUserInfo([self](bool) {
        if (self) self->UpdateUi();
    });
}

void MpSagaMapScreen::ProcessSagaGameResult(const MpSagaMapLevel& level, bool isWin) {
    const SagaGameOutcome outcome =
        SagaSeries::RecordGame(*sagaProgression, *currentMap, level, isWin, EconomicsEngine::GetInstance());
    using Series = SagaGameOutcome::Series;
    if (outcome.series == Series::Running) {
        SendEvent("EVENT_SAGA_MAP_LEVEL_GAME_END");
        if (isWin) SendEvent("EVENT_SAGA_MAP_LEVEL_GAME_WIN");
    } else if (outcome.series == Series::Won) {
        SetVisible(VictoryParticles, outcome.isMapCompleted);
        DisplayReward(outcome.Margin(), outcome.reward, outcome.droppedItemId);
        SendAnalyticsEvent("EVENT_SAGA_MAP_LEVEL_SERIES");
        SendAnalyticsEvent("EVENT_SAGA_MAP_LEVEL_SERIES_" + std::to_string(currentMap->Id));
        if (auto sender = DataContainer::Instance().AnalyticsSender)
            sender->OnSagaPointsEarned(static_cast<int>(outcome.reward), "Game");
        SendEvent("EVENT_SAGA_MAP_LEVEL_GAME_END");
        SendEvent("EVENT_SAGA_MAP_LEVEL_GAME_WIN");
    } else {
        SetText(ResultTitle, GetString("mp_saga_loss"));
        SetText(ResultLabel, GetString("mp_saga_map_lost"));
        SetVisible(ResultMoneyLayout, false);
        SetVisible(ResultItemLayout, false);
        SetVisible(VictoryParticles, false);
        if (ResultLayout) ResultLayout->setProperty("stars", 0);
        shouldDisplayResult = true;
        SendAnalyticsEvent("EVENT_SAGA_MAP_LEVEL_SERIES");
        SendAnalyticsEvent("EVENT_SAGA_MAP_LEVEL_SERIES_" + std::to_string(currentMap->Id));
        SendEvent("EVENT_SAGA_MAP_LEVEL_GAME_END");
    }
    hasUsedEasyModeItem = false;
    hasUsedLegendItem = false;
    DataContainer::Instance().SaveGlobalPlayerProfile();
    ChallengesEngine::GetInstance().AddProgressToChallengesOfType(ChallengeModel::ChallengeType::PLAY_SAGA_MODE, 1,
                                                                  false);
    UpdateUi();
}

void MpSagaMapScreen::DisplayReward(int margin, std::int64_t reward, const std::optional<std::string>& droppedItemId) {
    SetText(ResultTitle, GetString("mp_saga_win"));
    SetText(ResultLabel, GetString("mp_saga_map_series_win"));
    SetVisible(ResultMoneyLayout, true);
    if (ResultMoneyBonus) ResultMoneyBonus->setProperty("target", QVariant::fromValue<qlonglong>(reward));
    const InventoryItemDefinition* item =
        droppedItemId ? EconomicsEngine::GetInstance().GetItemById(*droppedItemId) : nullptr;
    SetVisible(ResultItemLayout, item != nullptr);
    if (item) {
        if (DroppedItemIcon) DroppedItemIcon->setProperty("itemId", QString::fromStdString(item->Id));
        SetText(DroppedItemName, item->IsNameResKey ? GetString(item->Name) : item->Name);
    }
    if (ResultLayout) ResultLayout->setProperty("stars", margin);
    shouldDisplayResult = true;
}

void MpSagaMapScreen::ShowResultPanel() {
    AnimationUtils::FadeIn(ResultLayout, true);
    if (ResultMoneyBonus) QMetaObject::invokeMethod(ResultMoneyBonus, "run");
}

void MpSagaMapScreen::CloseGameResult() {
    if (sagaProgression && sagaProgression->CurrentSagaMapId == -1) {
        Finish(true);
        return;
    }
    AnimationUtils::FadeOut(ResultLayout);
    SetVisible(VictoryParticles, false);
}

void MpSagaMapScreen::OnAutoWinClick() {
    auto& economics = EconomicsEngine::GetInstance();
    if (!selectedLevel || economics.GetItemsCount(SagaGamePreviewDialog::SAGA_AUTO_WIN_ITEM) < 1) return;
    if (!IsCurrentLevel(*selectedLevel)) return;
    if (selectedLevel->GameConfig.IsHardMode || selectedLevel->GameConfig.IsExtremeMode ||
        selectedLevel->IsBossLevel()) {
        ToastWithTranslation("saga_item_autowin_error");
        return;
    }
    if (!economics.UseItem(SagaGamePreviewDialog::SAGA_AUTO_WIN_ITEM)) return;
    if (previewDialog) previewDialog->Hide(true);
    ProcessSagaGameResult(*selectedLevel, true);
    if (shouldDisplayResult) {
        shouldDisplayResult = false;
        ShowResultPanel();
    }
    ToastWithTranslation("saga_item_autowin_used");
    SendEvent("EVENT_SAGA_ITEM_USED");
    SendEvent("EVENT_SAGA_ITEM_USED_AUTO_WIN");
}

void MpSagaMapScreen::OnEasyModeClick() {
    auto& economics = EconomicsEngine::GetInstance();
    if (!selectedLevel || hasUsedEasyModeItem ||
        economics.GetItemsCount(SagaGamePreviewDialog::SAGA_EASY_MODE_ITEM) < 1)
        return;
    if (selectedLevel->GameConfig.IsHardMode || selectedLevel->GameConfig.IsExtremeMode ||
        selectedLevel->IsBossLevel()) {
        ToastWithTranslation("saga_item_easy_mode_error");
        return;
    }
    if (!economics.UseItem(SagaGamePreviewDialog::SAGA_EASY_MODE_ITEM)) return;
    hasUsedEasyModeItem = true;
    if (previewDialog) previewDialog->OnEasyModeItemUsed();
    ToastWithTranslation("saga_item_easy_mode_used");
}

void MpSagaMapScreen::OnUseLegendItemClick() {
    auto& economics = EconomicsEngine::GetInstance();
    if (hasUsedLegendItem || economics.GetItemsCount(SagaGamePreviewDialog::SAGA_LEGEND_ITEM) < 1) return;
    if (!economics.UseItem(SagaGamePreviewDialog::SAGA_LEGEND_ITEM)) return;
    hasUsedLegendItem = true;
    if (previewDialog) previewDialog->OnLegendItemUsed();
    ToastWithTranslation("saga_item_legends_used");
}

} // namespace xb
