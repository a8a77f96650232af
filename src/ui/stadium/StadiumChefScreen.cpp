/*
 * Shows one chef, either a candidate passed in the navigation arguments or the stadium's own, and
 * lets the user recruit, rename or fire them. OnNavigateTo picks the chef and UpdateUi fills the
 * page from it. IsOwnChef decides whether the rename and fire actions apply, while recruiting
 * needs a stadium without a chef. Recruiting goes through the engine; renaming and firing change
 * the shared objects directly and then save the stadiums.
 */
#include "ui/stadium/StadiumChefScreen.h"

#include "model/Logger.h"
#include "stadium/StadiumEngine.h"
#include "stadium/StadiumTypedName.h"
#include "ui/framework/ConfirmPopup.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/GameBottomSheet.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/framework/UiTasks.h"
#include "ui/stadium/StadiumChefPortrait.h"

#include <QVariantList>
#include <QVariantMap>

namespace xb {
namespace {

// Joins the names with commas and no trailing one: two ingredients give "a, b", none gives an
// empty string.
std::string Ingredients(const std::vector<StadiumFood::FoodIngredient>& ingredients) {
    std::string text;
    for (const auto ingredient : ingredients) {
        if (!text.empty()) text += ", ";
        text += StadiumFood::GetIngredientName(ingredient);
    }
    return text;
}

std::string TextOf(const QQuickItem* field) {
    return field ? field->property("text").toString().toStdString() : std::string();
}

} // namespace

StadiumChefScreen::StadiumChefScreen(QQuickItem* root) : StadiumBaseScreen(root) {
    if (auto* portrait = qobject_cast<QQuickItem*>(FindObject("ChefPortrait")))
        ChefPortrait = new StadiumChefPortrait(portrait);
    BindWidget(ChefName, "ChefName", WidgetKind::Text);
    BindWidget(ChefBio, "ChefBio", WidgetKind::Text);
    BindWidget(BrilmontChefTitles, "BrilmontChefTitles", WidgetKind::Text);
    BindWidget(SpecialtiesLabel, "SpecialtiesLabel", WidgetKind::Text);
    BindWidget(UnskilledLabel, "UnskilledLabel", WidgetKind::Text);
    BindWidget(MenuButton, "MenuButton");
    BindWidget(StarterProgressBar, "StarterProgressBar");
    BindWidget(MainDishProgressBar, "MainDishProgressBar");
    BindWidget(DessertProgressBar, "DessertProgressBar");
    BindWidget(SpecialtiesContainer, "SpecialtiesContainer");
    BindWidget(RecruitChefButton, "RecruitChefButton");
    BindWidget(FirstNameField, "FirstNameField");
    BindWidget(NameField, "NameField");
    BindWidget(BioField, "BioField");
    if (auto* sheet = qobject_cast<QQuickItem*>(FindObject("RenameDialog")))
        RenameDialog = new GameBottomSheet(sheet, sheet);
    if (auto* popup = qobject_cast<QQuickItem*>(FindObject("FireConfirmPopup")))
        FireConfirmPopup = new ConfirmPopup(popup, popup);
    ConnectClick("RecruitChefButton", [this] { OnRecruitClick(); });
    ConnectClick("RenameButton", [this] { OnRenameClick(); });
    ConnectClick("ValidateRenameButton", [this] { OnValidateRenameClick(); });
    ConnectClick("FireButton", [this] { OnFireChefClick(); });
}

void StadiumChefScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    StadiumBaseScreen::OnNavigateTo(args, fromBack);
    // On a return the chef already shown is kept. Otherwise a candidate in the arguments comes
    // before the stadium's own chef, and arguments whose chef is null do not fall back to it: the
    // screen closes.
    if (!fromBack) {
        const auto candidate = std::dynamic_pointer_cast<StadiumChefArgs>(args);
        chef = candidate ? candidate->Chef : stadium ? stadium->Chef : nullptr;
    }
    if (!chef) {
        // Closed from the event loop, and never after the screen itself is gone.
        UiTasks::Delay(this, CLOSE_DELAY_MS, [this] { Finish(true); });
        return;
    }
    UpdateUi();
}

// Compares the objects, not their names, so a candidate who shares the chef's name is still a
// candidate.
bool StadiumChefScreen::IsOwnChef() const {
    return stadium && chef && stadium->Chef == chef;
}

// Serves both the button's label and the charge, so the two follow the same rule. It is 0 while
// the chef or the catalogue is absent.
int StadiumChefScreen::Price() const {
    return chef && stadiumData ? chef->GetPrice(stadiumData->StadiumChefData.PriceToRecruit) : 0;
}

// True means the action is refused and the toast already shown. Callers test it last, so the toast
// appears only when nothing else rules the action out.
bool StadiumChefScreen::RefuseDuringGame() {
    if (!HasGameInProgress()) return false;
    ToastRefusal("stadium_error_game_progress");
    return true;
}

void StadiumChefScreen::UpdateUi() {
    if (!chef || !stadium || !stadiumData) return;
    if (ChefPortrait) ChefPortrait->SetChef(*chef);
    SetText(ChefName, chef->GetCompleteName());
    SetText(ChefBio, chef->Bio);
    SetText(SpecialtiesLabel, Ingredients(chef->ListSpecialtyIngredients));
    SetText(UnskilledLabel, Ingredients(chef->ListUnskilledIngredients));
    SetVisible(RecruitChefButton, !stadium->Chef);
    if (RecruitChefButton)
        RecruitChefButton->setProperty("text",
                                       QString::fromStdString(GetString("chef_recruit_price", {Price()})));
    QVariantList foods;
    // Lists one food for each specialty, the first of that category in the catalogue: if three
    // foods share a category, the break leaves out the other two. A category without food adds no
    // row.
    for (const auto category : chef->ListSpecialties)
        for (const auto& food : stadiumData->ListStadiumFood)
            if (food.Category == category) {
                foods.append(QVariantMap{{QStringLiteral("name"), QString::fromStdString(food.Name)},
                                         {QStringLiteral("category"), static_cast<int>(food.Category)},
                                         {QStringLiteral("stars"),
                                          food.GetStars(StadiumEngine::GetInstance().AreTouristsEnabled())}});
                break;
            }
    if (SpecialtiesContainer) SpecialtiesContainer->setProperty("model", foods);
    SetVisible(BrilmontChefTitles, chef->BrilmontChefTitles > 0);
    SetText(BrilmontChefTitles, GetString("chef_show_won", {chef->BrilmontChefTitles}));
    const auto bar = [](QQuickItem* progress, int skill) {
        // Keeps the bar within its scale: a skill of 120 shows as 100, a negative one as 0.
        if (progress) progress->setProperty("value", std::clamp(skill, 0, 100));
    };
    bar(StarterProgressBar, chef->StarterSkill);
    bar(MainDishProgressBar, chef->MainDishSkill);
    bar(DessertProgressBar, chef->DessertSkill);
    SetVisible(MenuButton, IsOwnChef());
}

void StadiumChefScreen::OnRecruitClick() {
    if (!chef || !stadium || !coachTeam || stadium->Chef || RefuseDuringGame()) return;
    // Taken once, so the amount checked is the amount passed to RecruitChef. Having exactly the
    // price is enough: 50 points pay for a price of 50.
    const int price = Price();
    if (coachTeam->TrainingPoints() < price) {
        Toast(GetString("chef_recruit_error", chef->Name));
        return;
    }
    try {
        StadiumEngine::GetInstance().RecruitChef(season, *coachTeam, *stadium, chef, price);
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
    Toast(GetString("chef_recruit_succcess", chef->Name));
    FxManager::Play(FxManager::SUCCESS);
    SendEvent("EVENT_CHEF_HIRE");
    Finish(true);
}

void StadiumChefScreen::OnRenameClick() {
    if (!chef || !IsOwnChef()) return;
    // The fields are refilled at each opening, so edits abandoned earlier do not come back.
    SetText(FirstNameField, chef->FirstName);
    SetText(NameField, chef->Name);
    SetText(BioField, chef->Bio);
    if (RenameDialog) RenameDialog->Show();
}

void StadiumChefScreen::OnValidateRenameClick() {
    if (!chef || !IsOwnChef()) return;
    const std::string firstName = StadiumTypedName::ChefName(TextOf(FirstNameField));
    const std::string name = StadiumTypedName::ChefName(TextOf(NameField));
    // Tested after StadiumTypedName has processed the input and before anything is assigned. An
    // empty first name or name leaves the chef unchanged and the dialog open; an empty bio is
    // accepted.
    if (firstName.empty() || name.empty()) return;
    chef->FirstName = firstName;
    chef->Name = name;
    chef->Bio = StadiumTypedName::ChefBio(TextOf(BioField));
    if (RenameDialog) RenameDialog->Hide(true);
    // The chef edited here is the same object the stadium holds, so saving the stadiums includes
    // the new names.
    SaveListStadiums();
    UpdateUi();
}

void StadiumChefScreen::OnFireChefClick() {
    if (!chef || !IsOwnChef() || !FireConfirmPopup || RefuseDuringGame()) return;
    if (QQuickItem* popup = FireConfirmPopup->Root()) {
        popup->setProperty("title", QString::fromStdString(chef->GetCompleteName()));
        popup->setProperty("hint", QString::fromStdString(
                                       GetString("chef_replace_hint", {chef->Name, chef->RestaurantName})));
    }
    // The answer comes later, when the screen may be gone. The guarded pointer turns null in that
    // case and the answer is dropped.
    QPointer<StadiumChefScreen> self(this);
    FireConfirmPopup->ShowForAnswer().then([self](bool yes) {
        if (!self || !yes || !self->stadium || !self->chef) return;
        // Copied before RetireChef, so the toast does not depend on what retirement changes in the
        // chef.
        const std::string name = self->chef->Name;
        self->stadium->RetireChef();
        self->SaveListStadiums();
        self->Toast(self->GetString("chef_replace_success", name));
        self->SendEvent("EVENT_CHEF_FIRE");
        self->Finish(true);
    });
}

} // namespace xb
