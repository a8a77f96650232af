/*
 * Shows the stadium in figures and carries out two changes to it: the next extension and the price
 * levels. Entry redraws the attendance, the rankings, the funds and the extension card in turn.
 * Both changes are refused while a game is in progress, checked at the click that builds or that
 * opens the prices sheet; both modify the stadium in memory first and then save. Building ends by
 * leaving the screen, whereas validating prices just closes the sheet.
 */
#include "ui/stadium/StadiumReportScreen.h"

#include "model/DotNetFormat.h"
#include "model/Strings.h"
#include "stadium/StadiumEngine.h"
#include "stadium/StadiumExtensionCard.h"
#include "stadium/StadiumRankingRules.h"
#include "ui/stadium/StadiumPriceRangeCell.h"
#include "ui/stadium/StadiumPricesSheet.h"

namespace xb {

StadiumReportScreen::StadiumReportScreen(QQuickItem* root) : StadiumBaseScreen(root) {
    BindWidget(AttendanceLastGame, "AttendanceLastGame", WidgetKind::Text);
    BindWidget(AttendanceAverage, "AttendanceAverage", WidgetKind::Text);
    BindWidget(AttendanceSeasonTicketHolders, "AttendanceSeasonTicketHolders", WidgetKind::Text);
    BindWidget(MoneyEarned, "MoneyEarned", WidgetKind::Text);
    BindWidget(MoneyOpinion, "MoneyOpinion", WidgetKind::Text);
    BindWidget(RankingsAttendanceLabel, "RankingsAttendanceLabel", WidgetKind::Text);
    BindWidget(RankingsFoodLabel, "RankingsFoodLabel", WidgetKind::Text);
    BindWidget(FamilyLabel, "FamilyLabel", WidgetKind::Text);
    BindWidget(RankingsShoppingLabel, "RankingsShoppingLabel", WidgetKind::Text);
    BindWidget(StadiumExtensionLabel, "StadiumExtensionLabel", WidgetKind::Text);
    BindWidget(StadiumExtensionCard, "StadiumExtensionCard");
    BindWidget(StadiumExtensionBuildButton, "StadiumExtensionBuildButton");
    if (QQuickItem* sheet =
            root ? root->findChild<QQuickItem*>(QStringLiteral("StadiumPricesSheet")) : nullptr)
        PricesSheet = new StadiumPricesSheet(sheet);
    ConnectClick("StadiumExtensionBuildButton", [this] { OnExtensionBuildClick(); });
    ConnectClick("RankingsButton", [this] { OnRankingsClick(); });
    ConnectClick("EditPricesButton", [this] { OnEditPricesClick(); });
    ConnectClick("ValidatePricesButton", [this] { OnValidatePricesClick(); });
}

void StadiumReportScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    StadiumBaseScreen::OnNavigateTo(args, fromBack);
    updateUi();
    // The funds and the extension card are drawn on entry too, so the card
    // never shows a stale state.
    UpdateMoneyUi();
    UpdateExtensionUi();
}

void StadiumReportScreen::updateUi() {
    UpdateAttendanceUi();
    UpdateRankingsUi();
}

// Without a season the answer is false, as if play were under way.
bool StadiumReportScreen::IsOffseason() const {
    return season && season->IsOffseason;
}

void StadiumReportScreen::UpdateAttendanceUi() {
    if (!stadium) return;
    // The last game is at the back of the list; while the list is empty, 0 is shown.
    const int last = stadium->ListSeasonAttendances.empty() ? 0 : stadium->ListSeasonAttendances.back();
    SetText(AttendanceLastGame, GetString("stadium_attendance_last_game_formatter", {last}));
    SetText(AttendanceAverage,
            GetString("stadium_attendance_average_formatter", {stadium->GetAverageAttendance()}));
    SetText(AttendanceSeasonTicketHolders,
            GetString("stadium_season_ticket_holders_formatter", {stadium->SeasonTicketHolders}));
}

void StadiumReportScreen::UpdateRankingsUi() {
    const auto& store = StadiumEngine::GetInstance().StadiumContainer;
    const auto stadiums = store ? store->GetListStadiums() : nullptr;
    if (!stadium || !stadiumData || !stadiums) return;
    // Ranks this stadium among all of them on one measure and words its place as an ordinal.
    const auto place = [&](int tab) {
        return Strings::getOrdinalFor(StadiumRankingRules::PlaceOf(*stadiums, *stadium, tab, *stadiumData));
    };
    SetText(RankingsAttendanceLabel,
            GetString("stadium_rankings_attendance", place(StadiumRankingRules::ATTENDANCE)));
    SetText(RankingsFoodLabel, GetString("stadium_rankings_food", place(StadiumRankingRules::FOOD)));
    SetText(FamilyLabel, GetString("stadium_rankings_ticket_holders", place(StadiumRankingRules::FAMILY)));
    SetText(RankingsShoppingLabel,
            GetString("stadium_rankings_shopping", place(StadiumRankingRules::SHOPPING)));
}

void StadiumReportScreen::UpdateMoneyUi() {
    if (stadium)
        SetText(MoneyEarned, GetString("stadium_budgect_available", DotNetFormat::ToString(stadium->Money)));
}

void StadiumReportScreen::UpdateExtensionUi() {
    if (!stadium) return;
    // One card value decides visibility, text and button, so the three can't disagree.
    const auto card = StadiumExtensionCard::Of(*stadium, IsOffseason());
    SetVisible(StadiumExtensionCard, card.IsShown);
    // A hidden card keeps its old label and button state; they are set again when it next shows.
    if (!card.IsShown) return;
    SetText(StadiumExtensionLabel, GetString(card.TextKey, {stadium->Name, card.PriceText}));
    SetVisible(StadiumExtensionBuildButton, card.ShowsBuildButton);
}

void StadiumReportScreen::OnExtensionBuildClick() {
    if (!stadium) return;
    // Checked before the build rule so that the player gets a reason; a refusal by CanBuild below
    // is silent.
    if (HasGameInProgress()) {
        ToastRefusal("stadium_error_game_progress");
        return;
    }
    if (!StadiumExtensionCard::CanBuild(*stadium, IsOffseason())) return;
    // Price and size are read before the build: the price is the amount reported as spent, and the
    // size tells whether anything was built.
    const double price = stadium->GetExtensionPrice();
    const int sizeBefore = stadium->Size;
    stadium->BuildExtension();
    // An unchanged size means no extension was made, so nothing is saved, reported or announced.
    if (stadium->Size == sizeBefore) return;
    SaveListStadiums();
    UpdateMoneyUi();
    UpdateExtensionUi();
    ReportMoneySpent(price);
    Toast(GetString("stadium_extension_success", stadium->Name));
    // Last: finishing destroys this screen.
    Finish(true);
}

void StadiumReportScreen::OnEditPricesClick() {
    if (!stadium || !PricesSheet) return;
    if (HasGameInProgress()) {
        ToastRefusal("stadium_error_game_progress");
        return;
    }
    PricesSheet->Show(*stadium);
}

void StadiumReportScreen::OnValidatePricesClick() {
    if (!stadium || !PricesSheet) return;
    // Turns a cell's Selection back into a price level, the reverse of the cast in the sheet's
    // Show: a level that went in as 1 and wasn't touched comes out as 1. A missing cell leaves the
    // current price.
    const auto level = [](const StadiumPriceRangeCell* cell, Stadium::StadiumPrice current) {
        return cell ? static_cast<Stadium::StadiumPrice>(cell->Selection) : current;
    };
    stadium->TicketsPrice = level(PricesSheet->TicketPriceCell, stadium->TicketsPrice);
    stadium->FoodPrice = level(PricesSheet->FoodPriceCell, stadium->FoodPrice);
    stadium->ShoppingPrice = level(PricesSheet->ShoppingPriceCell, stadium->ShoppingPrice);
    // One save covers the three levels; clicks inside the cells had not touched the stadium until
    // now.
    SaveListStadiums();
    PricesSheet->Hide(true);
}

} // namespace xb
