/*
 * Runs the ballpark hub, which shows the stadium's state section by section and leads to the
 * screens for shops, events, retired numbers, souvenirs and expeditions. Navigation and successful
 * purchases end in one full refresh that reads everything again from the stadium. Purchases made
 * here take two steps: a click opens a sheet or picker with the price, and a second handler checks
 * the conditions again before it changes and saves anything. Scrolling is handled apart from this
 * and only recolours the toolbar.
 */
#include "ui/stadium/StadiumMainScreen.h"

#include "model/Logger.h"
#include "model/StringExtensions.h"
#include "model/Strings.h"
#include "stadium/ExpeditionEngine.h"
#include "stadium/RetiredNumberRules.h"
#include "stadium/StadiumEngine.h"
#include "stadium/StadiumShopRules.h"
#include "state/DataContainer.h"
#include "text/BaseProceduralTextEngine.h"
#include "ui/framework/AnimationUtils.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/GameBottomSheet.h"
#include "ui/framework/GenericStringPickerPopup.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/UiTasks.h"
#include "ui/stadium/StadiumRenameDialog.h"

#include <algorithm>

namespace xb {
namespace {

// Sums the squared differences of the four channels, each from 0 to 1. The root is left out, so a
// threshold compared with the result must be squared too.
double SquaredDistance(const QColor& a, const QColor& b) {
    const double r = a.redF() - b.redF(), g = a.greenF() - b.greenF(), bl = a.blueF() - b.blueF(),
                 al = a.alphaF() - b.alphaF();
    return r * r + g * g + bl * bl + al * al;
}

// Mixes each channel linearly, alpha included: k = 0 gives the first colour and k = 1 the second.
// A channel going from 0.2 to 0.6 at k = 0.25 becomes 0.3. The caller keeps k between 0 and 1.
QColor Blend(const QColor& from, const QColor& to, double k) {
    return QColor::fromRgbF(static_cast<float>(from.redF() + (to.redF() - from.redF()) * k),
                            static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * k),
                            static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * k),
                            static_cast<float>(from.alphaF() + (to.alphaF() - from.alphaF()) * k));
}

} // namespace

StadiumMainScreen::StadiumMainScreen(QQuickItem* root) : StadiumBaseScreen(root) {
    BindWidget(StadiumName, "StadiumName", WidgetKind::Text);
    BindWidget(MoneyCellLabel, "MoneyCellLabel", WidgetKind::Text);
    static constexpr const char* STAR_NAMES[STARS] = {"LevelStar0", "LevelStar1", "LevelStar2", "LevelStar3",
                                                      "LevelStar4"};
    for (int i = 0; i < STARS; ++i)
        BindWidget(LevelStars[static_cast<std::size_t>(i)], STAR_NAMES[i]);
    BindWidget(ToolbarBackground, "ToolbarBackground");
    if (ToolbarBackground) {
        // The resting colour and the scroll distance of the fade come from the layout, so they can
        // be tuned there without touching the code.
        ToolbarBaseBackgroundColor = ToolbarBackground->property("baseColor").value<QColor>();
        ToolbarScrollThreshold = ToolbarBackground->property("scrollThreshold").toFloat();
    }
    BindWidget(UpgradeButton, "UpgradeButton");
    BindWidget(UpgradeValidateButton, "UpgradeValidateButton");
    BindWidget(AttendanceLabel, "AttendanceLabel", WidgetKind::Text);
    BindWidget(LastGameMoneyLabel, "LastGameMoneyLabel", WidgetKind::Text);
    BindWidget(ShopSubtitle, "ShopSubtitle", WidgetKind::Text);
    BindWidget(UnlockSpotButton, "UnlockSpotButton");
    BindWidget(UnlockSpotHint, "UnlockSpotHint", WidgetKind::Text);
    BindWidget(UnlockSpotValidateButton, "UnlockSpotValidateButton");
    BindWidget(AddShopButton, "AddShopButton");
    BindWidget(EventsHint, "EventsHint", WidgetKind::Text);
    BindWidget(AddEventButton, "AddEventButton");
    BindWidget(RetiredNumbersSubtitle, "RetiredNumbersSubtitle", WidgetKind::Text);
    BindWidget(TouristToast, "TouristToast");
    BindWidget(TouristToastLabel, "TouristToastLabel", WidgetKind::Text);

    if (QQuickItem* sheet = FindNamedItem(root, "UpgradeDialog"))
        UpgradeDialog = new GameBottomSheet(sheet, sheet);
    if (QQuickItem* sheet = FindNamedItem(root, "UnlockSpotSheet"))
        UnlockSpotSheet = new GameBottomSheet(sheet, sheet);
    if (QQuickItem* picker = FindNamedItem(root, "RetirePlayerPicker"))
        RetirePlayerPicker = new GenericStringPickerPopup(picker, picker);
    if (QQuickItem* sheet = FindNamedItem(root, "StadiumRenameDialog")) {
        RenameDialog = new StadiumRenameDialog(sheet, this);
        // A new name appears in the header only, so the other sections need no refresh.
        connect(RenameDialog, &StadiumRenameDialog::Renamed, this, [this] { UpdateHeaderUi(); });
    }

    ConnectClick("UpgradeButton", [this] { OnUpgradeClick(); });
    ConnectClick("UpgradeValidateButton", [this] { OnValidateUpgradeClick(); });
    ConnectClick("ReportButton", [this] { OnReportClick(); });
    ConnectClick("AddShopButton", [this] { OnAddShopClick(); });
    ConnectClick("SeeShopsButton", [this] { OnSeeShopsClick(); });
    ConnectClick("AddDecorationButton", [this] { OnAddDecorationClick(); });
    ConnectClick("UnlockSpotButton", [this] { OnUnlockShopSpotClick(); });
    ConnectClick("UnlockSpotValidateButton", [this] { OnValidateUnlockShopSpotClick(); });
    ConnectClick("AddEventButton", [this] { OnAddEventClick(); });
    ConnectClick("SeeRetiredPlayersButton", [this] { OnSeeRetiredPlayersClick(); });
    ConnectClick("RetirePlayerButton", [this] { OnRetirePlayerClick(); });
    ConnectClick("SouvenirsButton", [this] { OnSouvenirsClick(); });
    ConnectClick("ExpeditionsButton", [this] { OnExpeditionsClick(); });
    ConnectClick("RenameButton", [this] {
        OnRenameClick();
        if (RenameDialog) RenameDialog->Show();
    });
    // The food, tourists and jersey-sales buttons carry their routes in the layout.
    for (const char* name : {"FoodButton", "TouristsButton", "JerseySalesButton"}) {
        QQuickItem* button = FindNamedItem(root, name);
        // The route is read once, while the screen is built, and captured by value. Changing the
        // property later has no effect on the click, and a button without a route does nothing.
        const std::string route = button ? button->property("route").toString().toStdString() : std::string();
        ConnectClick(name, [this, route] {
            if (!route.empty()) NavigateToScreen(route);
        });
    }
    if (QQuickItem* content = FindNamedItem(root, "ScrollContent"))
        connect(content, SIGNAL(scrollValueChanged(QPointF)), this, SLOT(OnScrollValueChanged(QPointF)));
}

void StadiumMainScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    StadiumBaseScreen::OnNavigateTo(args, fromBack);
    if (!stadium) {
        Logger::LogError("The ballpark hub found no stadium for the user's team");
        return;
    }
    // The club's colour is parsed on forward entry and kept when the user comes back.
    if (!fromBack && coachTeam) toolbarScrolledBackgroundColor = ColorUtils::ParseColor(coachTeam->Color);
    // A return may carry arguments of some other type or none at all. The cast then gives null and
    // no shop is announced, while the refresh below still runs.
    if (fromBack)
        if (const auto created = std::dynamic_pointer_cast<StadiumShopCreatedArgs>(args);
            created && created->BuiltShop)
            OnShopBuilt(*created->BuiltShop);
    UpdateUi();
    UnlockAchievements();
}

// The rename dialog gets the current stadium before the sections are drawn, so that it works on
// the same object the header shows.
void StadiumMainScreen::UpdateUi() {
    if (!stadium) return;
    if (RenameDialog) RenameDialog->SetStadium(stadium);
    UpdateHeaderUi();
    UpdateBonusUi();
    UpdateAttendanceUi();
    UpdateShopsUi();
    UpdateEventsUi();
    UpdateRetiredNumbersUi();
}

void StadiumMainScreen::UpdateHeaderUi() {
    if (!stadium) return;
    SetText(StadiumName, stadium->Name);
    SetText(MoneyCellLabel, Strings::FormatKNumber(stadium->Money));
    // Size counts from zero, so a stadium of size 0 shows one star and one of size 4 shows all
    // five.
    for (int i = 0; i < STARS; ++i)
        SetVisible(LevelStars[static_cast<std::size_t>(i)], i < stadium->Size + 1);
}

void StadiumMainScreen::UpdateBonusUi() {
    SetVisible(UpgradeButton, stadium && stadium->CanBuildExtension());
}

void StadiumMainScreen::UnlockAchievements() {
    // The count serves as a test for presence: one such award or several give the same result.
    if (stadium &&
        std::count(stadium->ListAwards.begin(), stadium->ListAwards.end(), Stadium::AWARD_BEST_BALLPARK))
        UnlockAchievement(ACHIEVEMENT_BEST_BALLPARK, true);
}

void StadiumMainScreen::UpdateAttendanceUi() {
    if (!stadium) return;
    try {
        // This exit protects the call to back() further down, which is undefined on an empty
        // vector. The money label is hidden because there is no game to report on.
        if (stadium->ListSeasonAttendances.empty()) {
            SetText(AttendanceLabel, GetString("stadium_attendance_no_game"));
            SetVisible(LastGameMoneyLabel, false);
            return;
        }
        SetText(AttendanceLabel,
                StringExtensions::FromHtml(
                    GetString("stadium_attendance_formatter", {stadium->ListSeasonAttendances.back()})));
        SetVisible(LastGameMoneyLabel, true);
        // The last earnings are shown only while the stadium has money; at zero or below a fixed
        // text replaces them.
        if (stadium->Money > 0) {
            // Money without a recorded earning counts as inconsistent data. The exception goes no
            // further than the catch below, which logs it, so the remaining sections are still
            // drawn.
            if (stadium->ListSeasonEarnings.empty()) throw std::out_of_range("No earning behind the money");
            SetText(LastGameMoneyLabel, StringExtensions::FromHtml(GetString(
                                            "stadium_money_formatter",
                                            {Strings::FormatKNumber(stadium->ListSeasonEarnings.back())})));
        } else {
            SetText(LastGameMoneyLabel, GetString("stadium_money_zero"));
        }
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

void StadiumMainScreen::UpdateShopsUi() {
    if (!stadium || !stadiumData) return;
    const StadiumShopRules rules(StadiumEngine::GetInstance(), *stadiumData, *stadium);
    if (stadium->ListShops.empty()) {
        SetText(ShopSubtitle, GetString("stadium_shops_subtitle_no_shop"));
        // The offer of an extra spot stays hidden until a first shop exists, whatever the rules
        // would say.
        SetVisible(UnlockSpotButton, false);
    } else {
        SetText(ShopSubtitle,
                GetString("stadium_shops_subtitle", {rules.BuiltShopsCount(), stadium->GetMaxShopsCount()}));
        SetVisible(UnlockSpotButton, rules.ShowsUnlockSpot());
    }
    SetInteractable(AddShopButton, !stadium->IsBuilding);
}

void StadiumMainScreen::UpdateEventsUi() {
    if (!stadium) return;
    // An upcoming event takes precedence over the last one, and it also blocks planning another,
    // hence the disabled and dimmed button below.
    if (stadium->UpcomingEvent)
        SetText(EventsHint,
                StringExtensions::FromHtml(
                    GetString("stadium_events_hint_coming_up", stadium->UpcomingEvent->EventAttractionName)));
    else if (stadium->LastEvent)
        SetText(EventsHint, StringExtensions::FromHtml(
                                GetString("stadium_events_hint", stadium->LastEvent->EventAttractionName)));
    else
        SetText(EventsHint, GetString("stadium_events_hint_no_last_event"));
    const bool isFree = !stadium->UpcomingEvent;
    SetInteractable(AddEventButton, isFree);
    if (AddEventButton) AddEventButton->setOpacity(isFree ? 1.0 : ALPHA_DISABLED);
}

void StadiumMainScreen::UpdateRetiredNumbersUi() {
    const auto retired = RetiredNumberRules::Retired(DataContainer::Instance().GetListRetiredPlayers());
    SetText(RetiredNumbersSubtitle,
            GetString("stadium_retired_subtitle", {static_cast<int>(retired.size())}));
}

// Announces a new shop with the tourist's line when the shop has one, the toast exists and the
// text engine can fill in its placeholders. Otherwise a plain success message is shown, so the
// user gets feedback either way.
void StadiumMainScreen::OnShopBuilt(const StadiumShop& shop) {
    const auto& procedural = DataContainer::Instance().ProceduralTextEngine;
    if (shop.TouristText.empty() || !TouristToast || !procedural) {
        Toast(GetString("stadium_new_shop_success", shop.Name));
        return;
    }
    ShowTouristToast(procedural->ReplaceAllProceduralText(shop.TouristText));
}

void StadiumMainScreen::ShowTouristToast(const std::string& text) {
    SetText(TouristToastLabel, text);
    AnimationUtils::FadeIn(TouristToast, true);
    // Each toast takes a new number, and its timer hides the toast only if that number is still
    // current. If a second text arrives while the first is showing, the counter goes from 1 to 2,
    // the first timer finds 1 and does nothing, and the second text keeps its full time.
    const int generation = ++touristToastGeneration;
    UiTasks::Delay(this, TOURIST_TOAST_MS, [this, generation] {
        if (generation == touristToastGeneration && TouristToast) AnimationUtils::FadeOut(TouristToast);
    });
}

void StadiumMainScreen::OnUpgradeClick() {
    if (!stadium || !UpgradeDialog) return;
    if (HasGameInProgress()) {
        ToastRefusal("stadium_error_game_progress");
        return;
    }
    const double price = stadium->GetExtensionPrice();
    // The comparison is strict: with a price of 500, funds of exactly 500 leave the button
    // disabled. The validation handler applies the same rule.
    SetInteractable(UpgradeValidateButton, stadium->Money > price);
    SetText(UpgradeValidateButton, GetString("stadium_upgrade_price", Strings::FormatKNumber(price)));
    UpgradeDialog->Show();
}

// Repeats the checks made when the sheet opened, since a game may have started or the funds
// changed in the meantime.
void StadiumMainScreen::OnValidateUpgradeClick() {
    if (!stadium || !stadium->CanBuildExtension()) return;
    if (HasGameInProgress()) {
        ToastRefusal("stadium_error_game_progress");
        return;
    }
    // The sheet's rule: the funds must exceed the price, as they must for the button.
    if (!(stadium->Money > stadium->GetExtensionPrice())) return;
    // The size is the evidence that the extension was built. If it hasn't changed, the handler
    // stops before saving, closing the sheet, unlocking the achievement or reporting success.
    const int sizeBefore = stadium->Size;
    stadium->BuildExtension();
    if (stadium->Size == sizeBefore) return;
    SaveListStadiums();
    if (UpgradeDialog) UpgradeDialog->Hide(true);
    UpdateUi();
    FxManager::Play(FxManager::TRAINING);
    UnlockAchievement(ACHIEVEMENT_EXTENSION, true);
    SendEvent("EVENT_STADIUM_BUILD_EXTENSION");
    Toast(GetString("stadium_upgrade_success", stadium->Name));
}

void StadiumMainScreen::OnAddShopClick() {
    if (!stadium || !stadiumData) return;
    // The rules answer with the key of the message to show, and an empty string means a new shop
    // is allowed. The game state is passed in because the rules are built from the engine, the
    // data and the stadium only.
    const std::string refusal = StadiumShopRules(StadiumEngine::GetInstance(), *stadiumData, *stadium)
                                    .NewShopRefusal(HasGameInProgress());
    if (!refusal.empty()) {
        ToastRefusal(refusal);
        return;
    }
    NavigateToScreen("Stadium/StadiumShopsScreen");
}

// Looking at the shops changes nothing, so unlike adding one it is open during a game and needs no
// approval from the rules.
void StadiumMainScreen::OnSeeShopsClick() {
    auto args = std::make_shared<StadiumShopsArgs>(false);
    args->IsVisitingMode = true;
    NavigateToScreen("Stadium/StadiumShopsScreen", args);
}

void StadiumMainScreen::OnAddDecorationClick() {
    if (!stadium || !stadiumData) return;
    const std::string refusal = StadiumShopRules(StadiumEngine::GetInstance(), *stadiumData, *stadium)
                                    .NewDecorationRefusal(HasGameInProgress());
    if (!refusal.empty()) {
        ToastRefusal(refusal);
        return;
    }
    // The argument is true for decorations, while the visiting mode above passes false; both lead
    // to the same screen.
    NavigateToScreen("Stadium/StadiumShopsScreen", std::make_shared<StadiumShopsArgs>(true));
}

void StadiumMainScreen::OnUnlockShopSpotClick() {
    if (!stadium || !UnlockSpotSheet) return;
    if (HasGameInProgress()) {
        ToastRefusal("stadium_error_game_progress");
        return;
    }
    const int price = StadiumEngine::GetInstance().GetShopExtraSpotPrice(*stadium);
    SetText(UnlockSpotHint, GetString("stadium_unlock_shop_spot_hint", Strings::FormatKNumber(price)));
    // Funds equal to the price are enough here, unlike for the extension: 500 buys a spot that
    // costs 500.
    SetInteractable(UnlockSpotValidateButton, stadium->Money >= price);
    UnlockSpotSheet->Show();
}

void StadiumMainScreen::OnValidateUnlockShopSpotClick() {
    if (!stadium) return;
    if (HasGameInProgress()) {
        ToastRefusal("stadium_error_game_progress");
        return;
    }
    StadiumEngine& engine = StadiumEngine::GetInstance();
    // The price is read before the purchase, because the engine computes it from the stadium that
    // the purchase changes. Reading it afterwards could report a different amount from the one
    // paid.
    const int price = engine.GetShopExtraSpotPrice(*stadium);
    // The engine has the last word on whether the spot can be bought. On failure the sheet stays
    // open and nothing is saved or reported.
    if (!engine.BuyExtraSpot(*stadium)) {
        ToastWithTranslation("stadium_unlock_shop_spot_error");
        return;
    }
    if (UnlockSpotSheet) UnlockSpotSheet->Hide(true);
    UpdateUi();
    ReportMoneySpent(price);
    SaveListStadiums();
}

void StadiumMainScreen::OnAddEventClick() {
    if (!stadium) return;
    if (HasGameInProgress()) {
        ToastRefusal("stadium_error_game_progress");
        return;
    }
    // Stops silently, as the button is already disabled while an event is planned.
    if (stadium->UpcomingEvent) return;
    NavigateToScreen("Stadium/StadiumEventsScreen");
}

void StadiumMainScreen::OnSeeRetiredPlayersClick() {
    if (RetiredNumberRules::Retired(DataContainer::Instance().GetListRetiredPlayers()).empty()) {
        ToastWithTranslation("stadium_retired_none");
        return;
    }
    NavigateToScreen("Stadium/StadiumRetiredNumbers");
}

void StadiumMainScreen::OnRetirePlayerClick() {
    if (!stadium || !RetirePlayerPicker) return;
    DataContainer& hub = DataContainer::Instance();
    auto players = hub.GetListRetiredPlayers();
    const std::string refusal = RetiredNumberRules::Refusal(IsInMyPlayerMode() || IsCollegeMode(),
                                                            HasGameInProgress(), *stadium, players);
    if (!refusal.empty()) {
        ToastRefusal(refusal);
        return;
    }
    const auto candidates = RetiredNumberRules::Candidates(players);
    std::vector<std::string> lines;
    // The lines keep the order of the candidates, so the index returned by the picker can be used
    // directly on the candidates.
    for (const auto& candidate : candidates)
        lines.push_back(RetiredNumberRules::PickerLine(*candidate));
    // The picker answers later, when this screen may be gone. The guarded pointer turns null in
    // that case, and the captured copies of the lists outlive this function.
    QPointer<StadiumMainScreen> self(this);
    RetirePlayerPicker->Show(GetString("stadium_retired_pick_title"), lines, -1)
        .then(this, [self, players, candidates](int chosen) {
            // A negative index means no choice. With three candidates, 2 is the last valid answer
            // and 3 is rejected.
            if (!self || !self->stadium || chosen < 0 || chosen >= static_cast<int>(candidates.size()))
                return;
            // The stadium's money may have changed while the picker was open.
            if (self->stadium->Money < RetiredNumberRules::PRICE) {
                self->ToastWithTranslation("stadium_retired_money_error");
                return;
            }
            const auto& player = candidates[static_cast<std::size_t>(chosen)];
            // Nothing is changed before the funds have been checked. The player is marked first
            // and the list saved, then the price is deducted and the stadium saved, and the
            // refresh comes last so that it shows both the new balance and the new count.
            player->IsNumberRetired = true;
            DataContainer::Instance().SaveListRetiredPlayers(players);
            self->stadium->AddMoney(-RetiredNumberRules::PRICE, false);
            self->SaveListStadiums();
            self->Toast(
                self->GetString("stadium_retired_pick_success", {player->Name, player->JerseyNumber}));
            self->UpdateUi();
        });
}

void StadiumMainScreen::OnSouvenirsClick() {
    // Career mode is tested first because it has its own message; the other two modes share one.
    if (season && season->SeasonConfig && season->SeasonConfig->IsCoachCareerMode) {
        ToastWithTranslation("career_mode_feature_disabled");
        return;
    }
    if (IsInMyPlayerMode() || IsCollegeMode()) {
        ToastWithTranslation("my_player_feature_locked");
        return;
    }
    NavigateToScreen("Stadium/StadiumSouvenirs");
}

void StadiumMainScreen::OnScrollValueChanged(QPointF scroll) {
    if (!ToolbarBackground) return;
    // The vertical value is 1 at the top of the content, so s is the distance scrolled from the
    // top, as a fraction.
    const double s = 1.0 - scroll.y();
    const double t = ToolbarScrollThreshold;
    const QColor current = ToolbarBackground->property("color").value<QColor>();
    if (s > t) {
        // Scroll events arrive in quick succession, so the property is written only when the
        // colour differs. The limit of 1e-10 is a squared distance and matches a difference of
        // 0.00001 in a single channel.
        if (SquaredDistance(current, toolbarScrolledBackgroundColor) >= 1e-10)
            ToolbarBackground->setProperty("color", toolbarScrolledBackgroundColor);
        return;
    }
    if (s < t) {
        // With a threshold of 0.2 and a vertical value of 0.9, s is 0.1 and the blend is halfway.
        // Overscrolling past the top makes s negative, which the clamp turns into the resting
        // colour. The test on t avoids a division by zero.
        const double k = t > 0 ? std::clamp(s / t, 0.0, 1.0) : 1.0;
        ToolbarBackground->setProperty("color",
                                       Blend(ToolbarBaseBackgroundColor, toolbarScrolledBackgroundColor, k));
    }
}

// The season hub calls only while a crew waits for an answer; the ballpark
// opens the expeditions whatever their state, the first one included.
void StadiumMainScreen::OnExpeditionsClick() {
    // Only this mode is turned away; college and coach career, which the souvenirs refuse, may
    // enter here.
    if (IsInMyPlayerMode()) {
        ToastWithTranslation("my_player_feature_locked");
        return;
    }
    NavigateToScreen(ExpeditionEngine::MAIN_ROUTE);
}

} // namespace xb
