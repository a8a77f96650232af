/*
 * Manages the stadium's food menu and leads to its chef. The menu is the list of food ids in
 * stadium->ListFoodItems: adding and removing change it, save, then call UpdateUi, which rebuilds
 * the rows, mood icons and chef from the stadium. Pickers answer later, so the lists behind their
 * lines are kept in members and the answer is checked again on arrival. Changing the menu and
 * recruiting are refused during a game.
 */
#include "ui/stadium/StadiumFoodScreen.h"

#include "franchise/ChallengesEngine.h"
#include "model/RandomExtension.h"
#include "model/StringExtensions.h"
#include "stadium/StadiumEngine.h"
#include "state/DataContainer.h"
#include "text/BaseProceduralTextEngine.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/GenericStringPickerPopup.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/stadium/StadiumChefPortrait.h"

#include <QColor>
#include <QVariantList>
#include <QVariantMap>
#include <algorithm>

namespace xb {
namespace {

// Null when the layout has no such item, which is why the pickers are tested before being shown.
GenericStringPickerPopup* Picker(QObject* found) {
    auto* item = qobject_cast<QQuickItem*>(found);
    return item ? new GenericStringPickerPopup(item, item) : nullptr;
}

} // namespace

StadiumFoodScreen::StadiumFoodScreen(QQuickItem* root) : StadiumBaseScreen(root) {
    BindWidget(Content, "FoodMenuContent");
    BindWidget(FansValueIcon, "FansValueIcon", WidgetKind::Image);
    BindWidget(FamilyValueIcon, "FamilyValueIcon", WidgetKind::Image);
    BindWidget(TouristsValueIcon, "TouristsValueIcon", WidgetKind::Image);
    BindWidget(ChefName, "ChefName", WidgetKind::Text);
    // Stays null without a portrait item, and UpdateUi then fills only the chef's name.
    if (auto* portrait = qobject_cast<QQuickItem*>(FindObject("ChefPortrait")))
        ChefPortrait = new StadiumChefPortrait(portrait);
    AddFoodItemPicker = Picker(FindObject("AddFoodItemPicker"));
    AvailableChefsPicker = Picker(FindObject("AvailableChefsPicker"));
    ConnectClick("AddFoodButton", [this] { OnAddFoodClick(); });
    ConnectClick("ChefButton", [this] { OnChefClick(); });
    ConnectClick("HelpButton", [this] { GoToHelpPage(HELP_VISIT); });
    if (Content) connect(Content, SIGNAL(removeTapped(int)), this, SLOT(OnRemoveTapped(int)));
}

// Refreshes on every arrival, back included, since the chef's screen may have changed who works
// here.
void StadiumFoodScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    StadiumBaseScreen::OnNavigateTo(args, fromBack);
    UpdateUi();
}

// Maps points to one of four moods, each limit belonging to the lower one: 1 gives 0, 8 gives 1, 9
// gives 2, 15 gives 2 and 16 gives 3. Negative points fall into mood 0.
int StadiumFoodScreen::GetMoodIndexFromPoints(int points) {
    if (points <= 1) return 0;
    if (points <= 8) return 1;
    if (points <= 15) return 2;
    return 3;
}

void StadiumFoodScreen::SetMoodIcon(QQuickItem* icon, int points) {
    if (!icon) return;
    const int mood = GetMoodIndexFromPoints(points);
    // The mood number is part of the picture's file name, so a new mood needs a picture
    // food_mood_N.png as well as a limit in GetMoodIndexFromPoints.
    icon->setProperty("source", QStringLiteral("qrc:/assets/Pictures/Stadium/food_mood_%1.png").arg(mood));
    icon->setProperty("mood", mood);
}

void StadiumFoodScreen::UpdateUi() {
    if (!stadium || !stadiumData) return;
    QVariantList rows;
    for (const int id : stadium->ListFoodItems)
        if (const StadiumFood* food = stadiumData->GetFoodById(id))
            rows.append(QVariantMap{
                {QStringLiteral("name"), QString::fromStdString(food->Name)},
                {QStringLiteral("category"), static_cast<int>(food->Category)},
                {QStringLiteral("stars"), food->GetStars(StadiumEngine::GetInstance().AreTouristsEnabled())},
            });
    if (Content) Content->setProperty("model", rows);
    const auto& engine = StadiumEngine::GetInstance();
    // With nothing on the menu the three icons are hidden, as there is no food to have an opinion
    // on.
    const bool hasMenu = !stadium->ListFoodItems.empty();
    SetMoodIcon(FansValueIcon, engine.GetFanPoints(*stadium));
    SetMoodIcon(FamilyValueIcon, engine.GetFamilyPoints(*stadium));
    SetMoodIcon(TouristsValueIcon, engine.GetTouristFoodPoints(*stadium));
    for (QQuickItem* icon : {FansValueIcon.data(), FamilyValueIcon.data(), TouristsValueIcon.data()})
        SetVisible(icon, hasMenu);
    // Without a chef the portrait switches to creation mode and the name turns into the invitation
    // to recruit, matching what OnChefClick does in that state.
    if (ChefPortrait) {
        if (stadium->Chef)
            ChefPortrait->SetChef(*stadium->Chef);
        else
            ChefPortrait->SetCreationMode();
    }
    SetText(ChefName, stadium->Chef ? stadium->Chef->GetCompleteName() : GetString("chef_recruit_title"));
}

// True means that the action is refused and the user has already been told, so the caller just
// returns. Callers test it after their null checks, so the toast appears only when the action was
// otherwise possible.
bool StadiumFoodScreen::RefuseDuringGame() {
    if (!HasGameInProgress()) return false;
    ToastRefusal("stadium_error_game_progress");
    return true;
}

// The clips are listed by the layout's root item, and one is drawn at random. Without clips the
// addition is silent.
void StadiumFoodScreen::PlayFoodAddedSound() const {
    FxManager* fx = FxManager::Instance();
    if (!fx || !Root()) return;
    const QStringList clips = Root()->property("foodAddedSounds").toStringList();
    if (!clips.isEmpty())
        fx->PlaySound(QUrl(clips[RandomExtension::NextInt(static_cast<int>(clips.size()) - 1)]), false);
}

// Offers the foods that the stadium has available and that are not yet on the menu. The picker's
// answer is an index into listCandidateFoods, so the lines must be built in that list's order.
void StadiumFoodScreen::OnAddFoodClick() {
    if (!stadium || !stadiumData || RefuseDuringGame()) return;
    // Checked before the picker opens, to avoid offering a choice that can't be kept.
    if (stadium->ListFoodItems.size() >= static_cast<std::size_t>(StadiumFood::MAX_FOOD_ON_MENU)) {
        ToastWithTranslation("stadium_food_add_error");
        return;
    }
    auto& engine = StadiumEngine::GetInstance();
    const auto available = engine.GetListAvailableFoodItems(*stadium);
    const auto& menu = stadium->ListFoodItems;
    listCandidateFoods.clear();
    // Iterated by reference, because the addresses are kept in listCandidateFoods and used when
    // the picker answers. A copy in the loop would leave them dangling.
    for (const auto& food : stadiumData->ListStadiumFood)
        if (std::find(available.begin(), available.end(), food.Id) != available.end() &&
            std::find(menu.begin(), menu.end(), food.Id) == menu.end())
            listCandidateFoods.push_back(&food);
    // Read once, so the sort and the stars written on the lines follow the same rule.
    const bool tourists = engine.AreTouristsEnabled();
    // Best rated first, with equal ratings left in catalogue order.
    std::stable_sort(listCandidateFoods.begin(), listCandidateFoods.end(),
                     [tourists](const StadiumFood* a, const StadiumFood* b) {
                         return a->GetStars(tourists) > b->GetStars(tourists);
                     });
    // Everything available is already on the menu, or nothing is available.
    if (listCandidateFoods.empty()) {
        ToastWithTranslation("stadium_food_buy_more");
        return;
    }
    std::vector<std::string> lines;
    for (const StadiumFood* food : listCandidateFoods)
        lines.push_back(StringExtensions::Format("{0} ({1}*)", food->Name, food->GetStars(tourists)));
    if (!AddFoodItemPicker) return;
    // The screen can be destroyed while the picker is open. The QPointer then becomes null and the
    // answer is ignored.
    QPointer<StadiumFoodScreen> self(this);
    AddFoodItemPicker->Show(GetString("stadium_food_add"), lines, -1).then([self](int index) {
        if (!self || !self->stadium || index < 0 ||
            static_cast<std::size_t>(index) >= self->listCandidateFoods.size())
            return;
        // The tapped line, whatever the menu became meanwhile.
        const StadiumFood* food = self->listCandidateFoods[static_cast<std::size_t>(index)];
        auto& menu = self->stadium->ListFoodItems;
        // The menu may have changed since the picker opened, so the size limit and the absence of
        // duplicates are checked once more before adding.
        if (menu.size() >= static_cast<std::size_t>(StadiumFood::MAX_FOOD_ON_MENU) ||
            std::find(menu.begin(), menu.end(), food->Id) != menu.end())
            return;
        // The id is added before the save and the refresh, as both read the menu.
        menu.push_back(food->Id);
        self->SaveListStadiums();
        self->Toast(self->GetString("stadium_food_add_success", {food->Name, self->stadium->Name}));
        self->UpdateUi();
        self->PlayFoodAddedSound();
        // One step of progress per food actually added; the refusals above return before it.
        ChallengesEngine::GetInstance().AddProgressToChallengesOfType(
            ChallengesEngine::ChallengeType::STADIUM_MENU, 1, true);
    });
}

// Turns the row into a food id at once, so the removal itself works on the id and not on a
// position.
void StadiumFoodScreen::OnRemoveTapped(int row) {
    if (stadium && row >= 0 && static_cast<std::size_t>(row) < stadium->ListFoodItems.size())
        OnRemoveFoodClick(stadium->ListFoodItems[static_cast<std::size_t>(row)]);
}

// Removes one entry and keeps the order of the rest. An id that is not on the menu changes nothing
// and saves nothing.
void StadiumFoodScreen::OnRemoveFoodClick(int foodId) {
    if (!stadium || RefuseDuringGame()) return;
    auto& menu = stadium->ListFoodItems;
    const auto found = std::find(menu.begin(), menu.end(), foodId);
    if (found == menu.end()) return;
    menu.erase(found);
    SaveListStadiums();
    UpdateUi();
}

// Opens the page of the stadium's own chef, or the list of candidates when there is none.
void StadiumFoodScreen::OnChefClick() {
    if (!stadium || !stadiumData) return;
    // Comes before the game check, so the current chef can be looked at during a game while
    // recruiting can't start.
    if (stadium->Chef) {
        NavigateToScreen("Stadium/Chef/StadiumChef");
        return;
    }
    if (RefuseDuringGame()) return;
    const auto& textEngine = DataContainer::Instance().ProceduralTextEngine;
    // Candidates are drawn only while the list is empty, then kept. Closing the picker and tapping
    // again shows the same chefs, not a new draw.
    if (listAvailableChefs.empty() && textEngine) {
        listAvailableChefs = StadiumEngine::GetInstance().GetListAvailableChefs(*textEngine);
        const int basePrice = stadiumData->StadiumChefData.PriceToRecruit;
        // Most expensive first. Sorting once here is enough, as the list keeps its order between
        // taps.
        std::stable_sort(listAvailableChefs.begin(), listAvailableChefs.end(),
                         [basePrice](const auto& a, const auto& b) {
                             return a->GetPrice(basePrice) > b->GetPrice(basePrice);
                         });
        ToastWithTranslation("chef_recruit_one");
    }
    if (listAvailableChefs.empty() || !AvailableChefsPicker) return;
    std::vector<std::string> lines;
    // Lines follow the order of listAvailableChefs, which turns the picked index back into a chef.
    // A chef priced at 30 ends with "(30 TP)".
    for (const auto& chef : listAvailableChefs)
        lines.push_back(
            StringExtensions::Format("{0} {1} ({2} TP)", chef->FirstName, chef->Name,
                                     chef->GetPrice(stadiumData->StadiumChefData.PriceToRecruit)));
    QPointer<StadiumFoodScreen> self(this);
    AvailableChefsPicker->Show(GetString("chef_recruit_title"), lines, -1).then([self](int index) {
        if (!self || index < 0 || static_cast<std::size_t>(index) >= self->listAvailableChefs.size()) return;
        // Picking a line recruits nobody yet: the candidate is passed to the chef's screen, where
        // the hiring is done.
        self->NavigateToScreen(
            "Stadium/Chef/StadiumChef",
            std::make_shared<StadiumChefArgs>(self->listAvailableChefs[static_cast<std::size_t>(index)]));
    });
}

} // namespace xb
