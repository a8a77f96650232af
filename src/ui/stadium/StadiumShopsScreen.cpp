/*
 * Lists shops or decorations for sale, or shops to look at in visiting mode, and handles a
 * purchase. Two flags from the navigation arguments select the mode; UpdateUi has StadiumShopRules
 * build the list for it, keeps that in listShops and sends the rows in the same order. A tapped
 * row leads to OnShopClick, which asks the rules for a refusal, then builds, saves and gives the
 * rewards before going back with the new shop as the argument.
 */
#include "ui/stadium/StadiumShopsScreen.h"

#include "franchise/ChallengesEngine.h"
#include "model/ListExtensions.h"
#include "model/StringExtensions.h"
#include "model/Strings.h"
#include "stadium/StadiumEngine.h"
#include "state/DataContainer.h"
#include "text/IPersonaEngine.h"
#include "text/OutsideText.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/ScreenManager.h"
#include "ui/framework/UiTasks.h"
#include "ui/stadium/StadiumPictures.h"

#include <QVariantList>
#include <QVariantMap>

namespace xb {
namespace {

QString ImageOf(const StadiumShop& shop) {
    switch (shop.Type) {
    case StadiumShop::ShopType::TYPE_FOOD:
        return StadiumPictures::Of("shop_food.png");
    case StadiumShop::ShopType::TYPE_MEMORABILIA:
        return StadiumPictures::Of("shop_memorabilia.png");
    default:
        return StadiumPictures::Of("shop_decoration.png");
    }
}

// A row's badge: the plate of one of the foods the shop brings, drawn anew
// at each fill, or a flat picture (under the pictures folder, without its
// extension) that the row tints.
struct Badge {
    QString plate;
    QString tinted;
};

// Fills one of the two fields and leaves the other empty. A shop with several foods can show a
// different plate at the next fill; with no food, or an id the data doesn't know, the type
// decides.
Badge BadgeOf(const StadiumShop& shop, const StadiumData& data) {
    if (!shop.ListUnlockedFoods.empty()) {
        if (const StadiumFood* food = data.GetFoodById(ListExtensions::Sample(shop.ListUnlockedFoods)))
            return {StadiumPictures::OfFood(food->Category), {}};
    }
    switch (shop.Type) {
    case StadiumShop::ShopType::TYPE_FOOD:
        return {StadiumPictures::OfFood(StadiumFood::FoodCategory::Misc), {}};
    case StadiumShop::ShopType::TYPE_MEMORABILIA:
        return {{}, QStringLiteral("Stadium/price_shopping")};
    default:
        return {{}, QStringLiteral("Stadium/monument_statue")};
    }
}

} // namespace

StadiumShopsScreen::StadiumShopsScreen(QQuickItem* root) : StadiumBaseScreen(root) {
    BindWidget(ToolbarTitle, "ToolbarTitle", WidgetKind::Text);
    BindWidget(MoneyLabel, "MoneyLabel", WidgetKind::Text);
    BindWidget(Content, "Content");
    if (Content) connect(Content, SIGNAL(rowTapped(int)), this, SLOT(OnRowTapped(int)));
}

void StadiumShopsScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    StadiumBaseScreen::OnNavigateTo(args, fromBack);
    // Arguments of another type, or none, leave the flags as they are, so a return to this screen
    // keeps its mode.
    if (const auto shopsArgs = std::dynamic_pointer_cast<StadiumShopsArgs>(args)) {
        isDecorationMode = shopsArgs->IsDecorationsMode;
        isVisitingMode = shopsArgs->IsVisitingMode;
    }
    UpdateUi();
}

StadiumShopRules::Mode StadiumShopsScreen::CurrentMode() const {
    // Decorations win when both flags are set, as in the title chosen in UpdateUi.
    if (isDecorationMode) return StadiumShopRules::Mode::Decorations;
    return isVisitingMode ? StadiumShopRules::Mode::Visiting : StadiumShopRules::Mode::Shops;
}

void StadiumShopsScreen::UpdateUi() {
    if (!stadium || !stadiumData) return;
    const StadiumShopRules rules(StadiumEngine::GetInstance(), *stadiumData, *stadium);
    SetText(MoneyLabel, Strings::FormatKNumber(stadium->Money));
    SetText(ToolbarTitle, GetString(isDecorationMode ? "stadium_new_decoration"
                                    : isVisitingMode ? "stadium_shops"
                                                     : "stadium_new_shop"));
    listShops = rules.ListFor(CurrentMode());
    QVariantList rows;
    for (const auto& shop : listShops) {
        // The row's stars are Level + 1, so a level 0 shop shows one star.
        const Badge badge = BadgeOf(shop, *stadiumData);
        rows.append(QVariantMap{
            {QStringLiteral("name"), QString::fromStdString(shop.Name)},
            {QStringLiteral("description"), QString::fromStdString(shop.Description)},
            {QStringLiteral("price"), QString::fromStdString(Strings::FormatKNumber(rules.PriceOf(shop)))},
            {QStringLiteral("picture"), ImageOf(shop)},
            {QStringLiteral("plate"), badge.plate},
            {QStringLiteral("tintedIcon"), badge.tinted},
            {QStringLiteral("showsLevel"), !shop.IsDecoration()},
            {QStringLiteral("stars"), shop.Level + 1},
            {QStringLiteral("isVisiting"), isVisitingMode},
        });
    }
    if (Content) Content->setProperty("model", rows);
    SendEvent(isDecorationMode ? "SCREEN_STADIUM_DECORATIONS" : "SCREEN_STADIUM_SHOPS");
    // With nothing to list, a toast says so and the screen closes after a delay, so that the close
    // doesn't run inside the navigation call that led here.
    if (listShops.empty()) {
        ToastWithTranslation(isVisitingMode ? "stadium_shops_no_shop" : "stadium_shops_no_more");
        UiTasks::Delay(this, CLOSE_DELAY_MS, [this] { Finish(true); });
    }
}

void StadiumShopsScreen::OnRowTapped(int row) {
    if (row >= 0 && row < static_cast<int>(listShops.size()))
        OnShopClick(listShops[static_cast<std::size_t>(row)]);
}

// The shop is a reference into listShops, so that list must not be refilled before the copy for
// the previous screen is made at the end.
void StadiumShopsScreen::OnShopClick(const StadiumShop& shop) {
    if (isVisitingMode || !stadium || !stadiumData) return;
    const StadiumShopRules rules(StadiumEngine::GetInstance(), *stadiumData, *stadium);
    // An empty string means the purchase may go ahead; otherwise it is the key of the message to
    // show.
    const std::string refusal = rules.PurchaseRefusal(shop);
    if (!refusal.empty()) {
        ToastWithTranslation(refusal);
        return;
    }
    // Price and achievements are worked out on the stadium as it stands before the purchase, since
    // the rules were given the same stadium that BuildShop is about to change.
    const double price = rules.PriceOf(shop);
    const std::vector<int> achievements = rules.AchievementsOfPurchase(shop);
    stadium->BuildShop(shop, price);
    SaveListStadiums();
    // Posts a fan message when there is an engine and the shop has a text, with the park token
    // replaced by the stadium's name.
    if (const auto persona = DataContainer::Instance().GetPersonaEngine();
        persona && !shop.PersonaText.empty())
        persona->AddArbitraryFanMessage(StringExtensions::ReplaceEvery(
            shop.PersonaText, Stadium::PARK_NAME_TOKEN, OutsideText::Seal(stadium->Name)));
    ChallengesEngine::GetInstance().AccomplishStarterChallenge(STARTER_CHALLENGE_SHOP);
    for (int achievement : achievements)
        UnlockAchievement(achievement, true);
    FxManager::Play(FxManager::PURCHASE);
    ReportMoneySpent(price);
    SendEvent(shop.IsDecoration() ? "EVENT_STADIUM_DECORATION_CREATION" : "EVENT_STADIUM_SHOP_CREATION");
    // Last: going back destroys this screen.
    if (ScreenManager)
        ScreenManager->GoBack(true,
                              std::make_shared<StadiumShopCreatedArgs>(std::make_shared<StadiumShop>(shop)));
}

} // namespace xb
