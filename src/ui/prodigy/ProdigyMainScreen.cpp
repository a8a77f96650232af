/*
 * Shows the whole state of the running prodigy and turns taps into engine calls. UpdateUi is the
 * centre: navigation, the dialogs and the successful actions end there, and it rewrites the
 * widgets, lets the engine play the games that are due and then decides whether an event or the
 * end-of-season sheet should appear. OnFrame keeps the countdown moving and calls UpdateUi when a
 * game falls due. The improve dialog works on two shared fields, the skill index and the wanted
 * quantity, which are reset after a purchase.
 */
#include "ui/prodigy/ProdigyMainScreen.h"

#include "careers/ProdigyEngine.h"
#include "careers/ProdigyEventsMetadatas.h"
#include "careers/ProdigyMetadata.h"
#include "model/DotNetFormat.h"
#include "model/FigureFormat.h"
#include "model/Logger.h"
#include "model/StringExtensions.h"
#include "sports/baseball/PlayerUiHelper.h"
#include "state/DataContainer.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/ScreenManager.h"
#include "ui/framework/TranslationService.h"
#include "ui/prodigy/EquipmentCase.h"
#include "ui/prodigy/ProdigyEndSeasonDialog.h"
#include "ui/prodigy/ProdigyItemDetailsDialog.h"
#include "ui/prodigy/ProdigyRandomEventView.h"
#include "ui/prodigy/ProdigyRenameDialog.h"

#include <QVariantList>
#include <algorithm>
#include <chrono>
#include <cmath>

namespace xb {
namespace {

// Gauges 0..10 show pictures 0..4.
int GaugePicture(int gauge) { return std::max(0, static_cast<int>(std::ceil(gauge / 2.0)) - 1); }

} // namespace

ProdigyMainScreen::ProdigyMainScreen(QQuickItem* root) : ProdigyAbstractScreen(root) {
    BindWidget(ProdigyName, "ProdigyName", WidgetKind::Text);
    BindWidget(ProdigyLevel, "ProdigyLevel", WidgetKind::Text);
    BindWidget(ProdigyUniversity, "ProdigyUniversity", WidgetKind::Text);
    BindWidget(ProdigyPopularity, "ProdigyPopularity", WidgetKind::Text);
    BindWidget(ProdigyPosition, "ProdigyPosition", WidgetKind::Text);
    BindWidget(RankIcon, "RankIcon");
    BindWidget(ProdigyPoints, "ProdigyPoints", WidgetKind::Text);
    BindWidget(SkillsPoints, "SkillsPoints", WidgetKind::Text);
    BindWidget(ConfidenceValueImage, "ConfidenceValueImage");
    BindWidget(MoraleValueImage, "MoraleValueImage");
    BindWidget(SkillsValueImage, "SkillsValueImage");
    BindWidget(LastGameResultTitle, "LastGameResultTitle", WidgetKind::Text);
    BindWidget(LastGameResultLine, "LastGameResultLine", WidgetKind::Text);
    BindWidget(NextGameLabel, "NextGameLabel", WidgetKind::Text);
    BindWidget(NextGameLayout, "NextGameLayout");
    BindWidget(LastGameLayout, "LastGameLayout");
    BindWidget(EndProdigyButton, "EndProdigyButton");
    BindWidget(SkillsList, "SkillsList");
    BindWidget(ImproveSkillDialog, "ImproveSkillDialog");
    BindWidget(ImproveSkillPreviousSkillValue, "ImproveSkillPreviousSkillValue", WidgetKind::Text);
    BindWidget(ImproveSkillNextSkillValue, "ImproveSkillNextSkillValue", WidgetKind::Text);
    BindWidget(ImproveSkillValidateButton, "ImproveSkillValidateButton");
    BindWidget(ListEquipmentCases, "ListEquipmentCases");
    BindWidget(TrainingList, "TrainingList");
    BindWidget(PersonalityLoveLevel, "PersonalityLoveLevel", WidgetKind::Text);
    BindWidget(PersonalityTraits, "PersonalityTraits", WidgetKind::Text);
    // The event view, the season sheet and the rename dialog are created only if the layout has
    // their items; the code that opens them tests the pointer first.
    if (auto* view = qobject_cast<QQuickItem*>(FindObject("ProdigyRandomEventView")))
        RandomEventView = new ProdigyRandomEventView(view, *this);
    if (auto* sheet = qobject_cast<QQuickItem*>(FindObject("ProdigyEndSeasonDialog")))
        EndSeasonDialog = new ProdigyEndSeasonDialog(sheet, *this);
    if (auto* popup = qobject_cast<QQuickItem*>(FindObject("ProdigyRenameDialog"))) {
        RenameDialog = new ProdigyRenameDialog(popup, this);
        // A rename changes the character behind the screen's back, so the header is redrawn when
        // the dialog reports it.
        connect(RenameDialog, &ProdigyRenameDialog::renamed, this, &ProdigyMainScreen::UpdateUi);
    }
    if (SkillsList) connect(SkillsList, SIGNAL(rowClicked(int)), this, SLOT(OnSkillRowClicked(int)));
    if (ListEquipmentCases) connect(ListEquipmentCases, SIGNAL(slotClicked(int)), this, SLOT(OnSlotClicked(int)));
    // Tiles missing from the layout are skipped, so the vector may be shorter than
    // EQUIPMENT_SLOTS; UpdateItemSlots goes by its real size.
    for (int slot = 0; slot < EQUIPMENT_SLOTS; ++slot)
        if (auto* tile = qobject_cast<QQuickItem*>(FindObject(("EquipmentCase" + std::to_string(slot)).c_str())))
            EquipmentCases.push_back(new EquipmentCase(tile, this));
    if (TrainingList) connect(TrainingList, SIGNAL(rowClicked(int)), this, SLOT(OnTrainingRowClicked(int)));
    if (ImproveSkillDialog)
        connect(ImproveSkillDialog, SIGNAL(quantityClicked(int)), this, SLOT(OnQuantityClicked(int)));
    // On this screen the sheet's button takes the item off, to match the mode flags OnItemClick
    // passes.
    BindItemDetailsDialog([this] { OnUnequipClick(); });
    ConnectClick("ImproveSkillValidateButton", [this] { OnValidateImproveSkill(); });
    ConnectClick("StatsLineButton", [this] { OnStatsLineClick(); });
    ConnectClick("RenameButton", [this] { OnRenameClick(); });
    ConnectClick("ShopButton", [this] { NavigateToScreen("Prodigy/ProdigyShop"); });
    ConnectClick("EndProdigyButton", [this] { OnEndProdigyClick(); });
}

void ProdigyMainScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    ProdigyAbstractScreen::OnNavigateTo(args, fromBack);
    UpdateUi();
}

// May be called at any time, also from within itself by way of SimulateGamesIfNeeded, so it must
// go on rebuilding everything from the character and keep no partial state. Without a character or
// metadata it leaves the screen as it is.
void ProdigyMainScreen::UpdateUi() {
    if (!character || !metadata) return;
    auto& engine = ProdigyEngine::GetInstance();
    SetText(ProdigyName, character->FirstName + " " + character->Name);
    const std::string position = PlayerUiHelper::GetPlayerPositionLabel(*TranslationService::Instance(), *character);
    // The raw position code is shown when no label is found for it.
    SetText(ProdigyPosition, position.empty() ? character->Position : position);
    SetText(ProdigyUniversity, character->University);
    SetText(ProdigyPopularity, GetString("prodigy_popularity", {character->Popularity}));
    // Levels are stored from 0 and shown from 1: a stored level of 0 reads as 1.
    SetText(ProdigyLevel, GetString("prodigy_level_formatter", {character->Level + 1}));
    SetText(ProdigyPoints, std::to_string(character->ProdigyPoints));
    SetText(SkillsPoints, std::to_string(character->SkillPoints));
    if (RankIcon) RankIcon->setProperty("source", Picture(metadata->GetRankIcon(*character)));
    // Gauges come in pairs of values per picture: 7 gives ceil(3.5) - 1 = 3 and 10 gives 4, while
    // 0 would give -1 and is raised to 0.
    if (ConfidenceValueImage) ConfidenceValueImage->setProperty("level", GaugePicture(character->LevelConfidence));
    if (MoraleValueImage) MoraleValueImage->setProperty("level", GaugePicture(character->LevelMorale));
    if (SkillsValueImage) SkillsValueImage->setProperty("level", GaugePicture(character->LevelSkills));
    SetText(PersonalityLoveLevel, GetString("prodigy_personality_love_level", {character->LoveLevel}));
    std::string traits;
    // The separator is put before a trait only if the text already holds something, so a single
    // trait stands without a comma.
    for (const auto& trait : character->ListPersonalityTraits) traits += (traits.empty() ? "" : ", ") + trait;
    SetText(PersonalityTraits, traits.empty() ? GetString("prodigy_personality_no_traits")
                                              : GetString("prodigy_personality_traits", {traits}));
    if (const auto& result = character->LastGameResult) {
        SetText(LastGameResultTitle, GetString(result->WasProdigyHome ? "prodigy_last_game_result_home_team"
                                                                      : "prodigy_last_game_result_visitor_team",
                                               {result->OpponentTeamName}));
        SetText(LastGameResultLine, result->ProdigyScoringLine);
        if (LastGameLayout) {
            // The visitor's score comes first, whichever side the prodigy's team played on.
            LastGameLayout->setProperty("score", QStringLiteral("%1 - %2").arg(result->VisitorScore).arg(result->HomeScore));
            LastGameLayout->setProperty("won", result->HasPlayerWon());
            LastGameLayout->setProperty("reward", QString::fromStdString(GetString(
                "prodigy_last_game_reward", {result->ProdigyPointsReward, result->ProdigySkillsReward})));
        }
    } else {
        // The score and reward are emptied as well, or the card would go on showing a previous
        // game beside the text saying there is none.
        SetText(LastGameResultTitle, GetString("prodigy_last_game_none"));
        SetText(LastGameResultLine, "");
        if (LastGameLayout) {
            LastGameLayout->setProperty("score", QString());
            LastGameLayout->setProperty("reward", QString());
        }
    }
    const auto titles = GetSkillTitles();
    QVariantList skills;
    // The four rows are read by index, so GetSkillTitles must supply at least four titles. A bonus
    // of 0 becomes an empty string, which spares the row a "+0".
    for (int i = 0; i < 4; ++i) {
        const int bonus = engine.GetItemsBonus(*character, i);
        const int value = ProdigyEngine::GetSkillLevel(*character, i);
        skills.append(QVariantMap{{QStringLiteral("title"), QString::fromStdString(titles[static_cast<std::size_t>(i)])},
                                  {QStringLiteral("value"), value},
                                  {QStringLiteral("max"), ProdigyEngine::GetMaxSkillLevel(character->Level)},
                                  {QStringLiteral("bonus"), bonus == 0 ? QString() : QStringLiteral("+%1").arg(bonus)}});
    }
    if (SkillsList) SkillsList->setProperty("skills", skills);
    UpdateItemSlots();

    // Due games are played before the season is judged, because one of them may be the last of the
    // year. If some were played, a nested UpdateUi has already redrawn the parts above.
    SimulateGamesIfNeeded();

    const bool seasonOver = engine.IsSeasonOver();
    const bool careerOver = engine.IsProdigyCareerOver();
    SetVisible(NextGameLayout, !careerOver);
    SetVisible(LastGameLayout, !careerOver);
    SetVisible(EndProdigyButton, careerOver);
    // The season sheet opens by itself below level 3; at the career's end the player opens it with
    // the button made visible above. With the season over and the sheet open the first branch does
    // nothing, since GenerateRandomEventIfNeeded checks the season itself.
    if (!seasonOver || IsEndSeasonDialogOpen())
        GenerateRandomEventIfNeeded();
    else if (character->Level < 3)
        ShowEndSeasonDialog();

    QVariantList trainings;
    // Stops at the shorter of the two lists, so a price without its skill points gives no row.
    // Rows unlock with the level: at level 1 row 0 is open and row 1 is locked, the same rule
    // OnTrainingClick applies.
    for (std::size_t i = 0; i < metadata->ListTrainingPrices.size() && i < metadata->ListTrainingSkillsPoints.size(); ++i)
        trainings.append(QVariantMap{
            {QStringLiteral("label"), QStringLiteral("%1->%2").arg(metadata->ListTrainingPrices[i]).arg(metadata->ListTrainingSkillsPoints[i])},
            {QStringLiteral("locked"), static_cast<int>(i) >= character->Level}});
    if (TrainingList) TrainingList->setProperty("trainings", trainings);
    SetText(NextGameLabel, NextGameCountdown());
}

// A game time already past counts as zero instead of giving a negative countdown. The number shown
// is that of the coming game: after 4 games played it reads 5.
std::string ProdigyMainScreen::NextGameCountdown() const {
    if (!character || !metadata) return {};
    const auto remaining = std::max<std::int64_t>(0, character->NextGameTime - ProdigyEngine::Now());
    const std::string countdown = DotNetFormat::Format(DAY_FORMATTER, {std::chrono::milliseconds(remaining)});
    return GetString("prodigy_next_game_formatter",
                     {character->GamesPlayedThisSeason + 1, metadata->DaysInSeason, countdown});
}

// Just the countdown label is rewritten on an ordinary frame; the full refresh waits until a game
// is due. Without the season test, a past game time at the end of a year would trigger that
// refresh on every frame.
void ProdigyMainScreen::OnFrame() {
    ProdigyAbstractScreen::OnFrame();
    if (!character) return;
    SetText(NextGameLabel, NextGameCountdown());
    auto& engine = ProdigyEngine::GetInstance();
    // Games wait while the year is over; the year's end is shown by UpdateUi.
    if (character->NextGameTime < ProdigyEngine::Now() && !engine.IsSeasonOver()) UpdateUi();
}

// The nested UpdateUi comes back here, and the recursion ends when the engine reports no further
// game played.
void ProdigyMainScreen::SimulateGamesIfNeeded() {
    if (ProdigyEngine::GetInstance().SimulateGamesIfNeeded() > 0) UpdateUi();
}

// An event already on view is left alone, so a refresh cannot replace it before the player has
// answered.
void ProdigyMainScreen::GenerateRandomEventIfNeeded() {
    // Without a game since the last draw there is nothing to roll for.
    if (!character || !metadata || !RandomEventView || RandomEventView->IsShown() ||
        character->GamesSinceLastPotentialEvent <= 0)
        return;
    // No events are drawn for a player whose profile already has a finished prodigy, nor between
    // seasons.
    if (ProdigyEngine::GetInstance().IsSeasonOver() || (playerProfile && playerProfile->HasPlayedProdigy)) return;
    auto drawn =
        ProdigyEventsMetadatas::GenerateEventIfNeeded(metadata->ListEventsMetadata, *metadata, *character);
    // Saved before the result is looked at, so the character's state after the draw is stored also
    // when no event came of it.
    ProdigyEngine::GetInstance().SaveProdigy();
    if (!drawn) return;
    // Ownership of the event passes to the view; drawn must not be used after this line.
    RandomEventView->Show(coachTeam.get(), *character, std::move(drawn));
    SendEvent("EVENT_PRODIGY_RANDOM_EVENT");
}

// Called by the season sheet once the player confirms. Without a coach's team or a profile it
// returns before anything is ended or sent.
void ProdigyMainScreen::EndProdigy() {
    if (!coachTeam || !playerProfile) return;
    // Ending the career marks the profile, so a further prodigy is told apart first.
    const bool wasFurtherProdigy = playerProfile->HasPlayedProdigy;
    // An exception from the engine is logged and goes no further, so the events below are still
    // sent and the screen still closes.
    try {
        ProdigyEngine::GetInstance().EndProdigy(season, *coachTeam, *playerProfile);
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
    SendEvent("EVENT_PRODIGY_END_PRODIGY");
    if (wasFurtherProdigy) SendEvent("EVENT_PRODIGY_END_FABULOUS");
    Finish(true);
}

void ProdigyMainScreen::OnRenameClick() {
    if (character && RenameDialog) RenameDialog->Show(*character);
}

// Shows the season's figures as a passing message, with innings, strikeouts and ERA for a pitcher,
// or at-bats, home runs, AVG and OPS for a batter.
void ProdigyMainScreen::OnStatsLineClick() {
    if (!character) return;
    const auto& c = *character;
    std::string line;
    if (c.IsPitcher())
        line = StringExtensions::Format("{0}IP {1}H {2}R {3}BB {4}K", c.Innings, c.Hits, c.Runs, c.Walks, c.Strikeouts) +
               " " + FigureFormat::WithUnit(FigureFormat::Era(c.GetEra()), "ERA");
    else
        line = StringExtensions::Format("{0}AB {1}H {2}HR {3}BB {4}SB", c.AtBat, c.Hits, c.Homeruns, c.Walks, c.Steals) +
               " " + FigureFormat::WithUnit(FigureFormat::Average(c.GetBattingAverage()), "AVG") + " " +
               FigureFormat::WithUnit(FigureFormat::Average(c.GetOps()), "OPS");
    Toast(line);
}

void ProdigyMainScreen::OnSkillRowClicked(int index) { OnImproveSkillClick(index); }

// A skill at the absolute maximum does not open the dialog. The lower maximum of the current level
// is left to UpdateUpgradePriceUi, which opens the dialog but keeps its button disabled.
void ProdigyMainScreen::OnImproveSkillClick(int index) {
    if (!character || ProdigyEngine::GetSkillLevel(*character, index) >= ProdigyCharacter::MAX_SKILL) return;
    upgradeSkillQuantity = 1;
    const auto titles = GetSkillTitles();
    // The clamp protects just the title lookup; the index itself is stored unchanged below.
    if (ImproveSkillDialog)
        ImproveSkillDialog->setProperty("title", QString::fromStdString(titles[static_cast<std::size_t>(std::clamp(index, 0, 3))]));
    // Stored before the dialog opens, because the quantity buttons and the validate button act on
    // this field and not on an index of their own.
    ImprovedSkillIndex = index;
    UpdateUpgradePriceUi(index);
    if (ImproveSkillDialog) QMetaObject::invokeMethod(ImproveSkillDialog, "open");
}

void ProdigyMainScreen::OnQuantityClicked(int quantity) { OnUpgradeChangeQuantityClick(quantity); }

// The quantity is kept as tapped and cut to what is possible only when the price is worked out, so
// the dialog still marks the button the player chose.
void ProdigyMainScreen::OnUpgradeChangeQuantityClick(int quantity) {
    upgradeSkillQuantity = quantity;
    UpdateUpgradePriceUi(ImprovedSkillIndex);
}

// Called again after each change of quantity. A negative index means no skill is being improved,
// and nothing is updated.
void ProdigyMainScreen::UpdateUpgradePriceUi(int index) {
    if (!character || index < 0) return;
    auto& engine = ProdigyEngine::GetInstance();
    const int skill = ProdigyEngine::GetSkillLevel(*character, index);
    const int max = ProdigyEngine::GetMaxSkillLevel(character->Level);
    // Price, button state and preview all use the cut quantity, so they agree with one another
    // even if the player asked for more.
    const int quantity = ProdigyEngine::CutUpgradeQuantity(skill, upgradeSkillQuantity, character->Level);
    const int price = engine.GetUpgradePrice(index, quantity, character->Level);
    // A cut down to 0 or a price below 1 disables the button, besides a lack of points or a result
    // above the level's maximum.
    const bool canBuy = quantity > 0 && price >= 1 && character->SkillPoints >= price && skill + quantity <= max;
    if (ImproveSkillDialog) {
        ImproveSkillDialog->setProperty("validateText", QString::fromStdString(GetString("prodigy_skill_improve_validate", {price})));
        ImproveSkillDialog->setProperty("hint", QString::fromStdString(GetString("prodigy_skill_improve_hint", {max})));
        ImproveSkillDialog->setProperty("quantity", upgradeSkillQuantity);
    }
    if (ImproveSkillValidateButton) ImproveSkillValidateButton->setProperty("enabled", canBuy);
    SetText(ImproveSkillPreviousSkillValue, std::to_string(skill));
    // The preview is capped at 99: a skill of 98 with 3 more would read 99, not 101.
    SetText(ImproveSkillNextSkillValue, std::to_string(std::min(99, skill + quantity)));
}

// TrainPlayer has the last word, whatever the button showed. If it refuses, the dialog stays open
// with its index and quantity, so the player can pick another amount.
void ProdigyMainScreen::OnValidateImproveSkill() {
    if (ImprovedSkillIndex < 0 || !character) return;
    if (!ProdigyEngine::GetInstance().TrainPlayer(*character, ImprovedSkillIndex, upgradeSkillQuantity)) {
        ToastWithTranslation("prodigy_skill_improve_error");
        return;
    }
    if (ImproveSkillDialog) QMetaObject::invokeMethod(ImproveSkillDialog, "close");
    FxManager::Play(FxManager::SUCCESS);
    // The row is celebrated before the index is reset, as the call needs it.
    if (SkillsList) QMetaObject::invokeMethod(SkillsList, "celebrate", Q_ARG(QVariant, ImprovedSkillIndex));
    // With the index at -1, a second tap while the dialog closes ends at the guard above and buys
    // nothing more.
    ImprovedSkillIndex = -1;
    upgradeSkillQuantity = 1;
    SendEvent("EVENT_PRODIGY_SKILL_IMPROVE");
    UpdateUi();
}

// Slots follow the order of the worn ids: the first id fills slot 0, and slots beyond the list are
// set to their empty look, which also clears an item just taken off.
void ProdigyMainScreen::UpdateItemSlots() {
    if (!character || !metadata) return;
    const auto& worn = character->ListEquipedItems;
    for (std::size_t slot = 0; slot < EquipmentCases.size(); ++slot) {
        // A worn id the catalogue lost is an empty slot, as its tap treats it.
        const auto* item = slot < worn.size() ? metadata->GetEquipmentById(worn[slot]) : nullptr;
        if (item)
            EquipmentCases[slot]->SetItem(*item);
        else
            EquipmentCases[slot]->SetNoItemMode();
    }
}

// A filled slot opens its item's details, an empty one the picker. An index outside the worn list
// counts as an empty slot.
void ProdigyMainScreen::OnSlotClicked(int index) {
    if (!character || !metadata) return;
    const auto& worn = character->ListEquipedItems;
    const auto* item = index >= 0 && index < static_cast<int>(worn.size())
                           ? metadata->GetEquipmentById(worn[static_cast<std::size_t>(index)]) : nullptr;
    if (item)
        OnItemClick(*item);
    else
        OpenItemSelector();
}

void ProdigyMainScreen::OpenItemSelector() { NavigateToScreen("Prodigy/ProdigyItemPicker"); }

void ProdigyMainScreen::OnItemClick(const ProdigyEquipment& item) {
    // Neither shop nor picker mode, so the sheet's button offers to unequip.
    ShowItemDetails(item, false, false);
}

// The selection is cleared before the sheet hides, so another tap during the animation finds no
// item and returns.
void ProdigyMainScreen::OnUnequipClick() {
    const auto* item = ItemDetailsDialog ? ItemDetailsDialog->SelectedItem : nullptr;
    if (!item) return;
    ProdigyEngine::GetInstance().UnequipItem(item->Id);
    ItemDetailsDialog->SelectedItem = nullptr;
    ItemDetailsDialog->Hide(true);
    UpdateUi();
}

void ProdigyMainScreen::OnTrainingRowClicked(int index) { OnTrainingClick(index); }

// The level is tested first so that a locked row says it is locked and not that points are
// lacking: at level 1, index 1 stops here even if the points would do.
void ProdigyMainScreen::OnTrainingClick(int index) {
    if (!character || !metadata) return;
    if (index >= character->Level) {
        ToastWithTranslation("prodigy_training_not_available");
        return;
    }
    // The range tests stand before the price lookup and keep it inside the list. A negative index
    // passes the level test above and is caught here.
    if (index < 0 || index >= static_cast<int>(metadata->ListTrainingPrices.size()) ||
        character->ProdigyPoints < metadata->ListTrainingPrices[static_cast<std::size_t>(index)]) {
        ToastWithTranslation("prodigy_training_error_price");
        return;
    }
    // The engine may still refuse; then there is no message and the screen stays as it was.
    if (!ProdigyEngine::GetInstance().DoTraining(index)) return;
    ToastWithTranslation("prodigy_training_success");
    FxManager::Play(FxManager::SUCCESS);
    SendEvent("EVENT_PRODIGY_TRAINING");
    UpdateUi();
}

// The career cannot be ended while a game is in progress; the player gets a message instead of the
// sheet.
void ProdigyMainScreen::OnEndProdigyClick() {
    if (HasGameInProgress()) {
        ToastWithTranslation("coaching_team_name_edit_error");
        return;
    }
    ShowEndSeasonDialog();
}

bool ProdigyMainScreen::IsEndSeasonDialogOpen() const {
    return EndSeasonDialog && EndSeasonDialog->IsShown();
}

// An open sheet is not shown again: Show would clear the decision already taken and draw new
// choices. This matters because UpdateUi can run while it is open.
void ProdigyMainScreen::ShowEndSeasonDialog() {
    if (!EndSeasonDialog || !character || !metadata || IsEndSeasonDialogOpen()) return;
    EndSeasonDialog->Show(coachTeam.get(), *metadata, *character);
}

} // namespace xb
