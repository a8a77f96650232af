/*
 * Turns the stadium's state into the tourists' opinion: four need levels, one feedback line, the
 * specialty food and the guest. UpdateUi reads the levels, lets two helpers draw the food and
 * guest parts, then chooses a message for the first unmet need. Those helpers rely on its test of
 * stadium and stadiumData and must be called after it. OnPickSpecialtyClick fills
 * listCandidateFoods, shows it in the picker and reads the answer as an index into it, then saves
 * and redraws.
 */
#include "ui/stadium/StadiumTouristsScreen.h"

#include "model/ListExtensions.h"
#include "model/RandomExtension.h"
#include "model/StringExtensions.h"
#include "stadium/StadiumEngine.h"
#include "state/DataContainer.h"
#include "text/BaseProceduralTextEngine.h"
#include "text/OutsideText.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/GenericStringPickerPopup.h"

#include <QVariantList>
#include <QVariantMap>
#include <algorithm>

namespace xb {

StadiumTouristsScreen::StadiumTouristsScreen(QQuickItem* root) : StadiumBaseScreen(root) {
    BindWidget(MainFeedbackText, "MainFeedbackText", WidgetKind::Text);
    BindWidget(NeedsContent, "NeedsContent");
    BindWidget(SpecialityFoodCell, "SpecialityFoodCell");
    BindWidget(NoSpecialtyHint, "NoSpecialtyHint", WidgetKind::Text);
    BindWidget(GuestName, "GuestName", WidgetKind::Text);
    BindWidget(GuestSubtitle, "GuestSubtitle", WidgetKind::Text);
    BindWidget(GuestHint, "GuestHint", WidgetKind::Text);
    if (auto* picker = qobject_cast<QQuickItem*>(FindObject("SpecialtyFoodPicker")))
        SpecialtyFoodPicker = new GenericStringPickerPopup(picker, picker);
    ConnectClick("PickSpecialtyButton", [this] { OnPickSpecialtyClick(); });
}

void StadiumTouristsScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    StadiumBaseScreen::OnNavigateTo(args, fromBack);
    // A return neither redraws the screen nor plays the opening sound again.
    if (!fromBack) UpdateUi(true);
}

void StadiumTouristsScreen::PlayOneOf(const char* listProperty) const {
    FxManager* fx = FxManager::Instance();
    if (!fx || !Root()) return;
    // The clips are a string list held by a property of the root item. A property that does not
    // exist converts to an empty list, so nothing is played.
    const QStringList clips = Root()->property(listProperty).toStringList();
    if (!clips.isEmpty())
        fx->PlaySound(QUrl(clips[RandomExtension::NextInt(static_cast<int>(clips.size()) - 1)]), false);
}

void StadiumTouristsScreen::UpdateUi(bool shouldPlayInitSound) {
    if (!stadium || !stadiumData) return;
    const StadiumPopulationMetadata* meta =
        stadiumData->GetPopulationMetaById(StadiumPopulationMetadata::POPULATION_TOURIST_ID);
    if (!meta) return;
    const auto& data = stadium->GetPopulationDataById(StadiumPopulationMetadata::POPULATION_TOURIST_ID);
    const int food = meta->GetFoodNeedLevel(*stadium);
    const int shop = meta->GetShopNeedLevel(*stadium);
    const int monuments = meta->GetMonumentsNeedLevel(*stadium);
    // The other three levels are asked of the metadata for this stadium; the event level is a
    // figure stored with the population's data.
    const int event = data.EventNeed;
    QVariantList needs;
    // The clamp serves the gauges only: a level of 130 is drawn as 100, while the tests below use
    // the unclamped number.
    for (const auto& [key, level] : {std::pair<const char*, int>{"stadium_food", food},
                                     {"stadium_memorabilia", shop},
                                     {"stadium_decorations_title", monuments},
                                     {"stadium_events_title", event}})
        needs.append(QVariantMap{{QStringLiteral("label"), QString::fromStdString(GetString(key))},
                                 {QStringLiteral("level"), std::clamp(level, 0, 100)}});
    if (NeedsContent) NeedsContent->setProperty("model", needs);
    UpdateSpecialtyUi();
    UpdateGuestUi(*meta);

    // The threshold is inclusive, so 50 counts as filled and 49 does not. The chef is required on
    // top of the four levels.
    const bool allFilled = stadium->Chef && food >= NEED_FILLED && shop >= NEED_FILLED &&
                           monuments >= NEED_FILLED && event >= NEED_FILLED;
    // The first gap in this order decides the message, and a missing chef comes before any level.
    // With a chef, food at 80, shop at 30 and monuments at 10, the memorabilia list is taken. The
    // last list is reached exactly when allFilled is true, so a new need must be added to both.
    // The pointer refers to the metadata's own list, not to a copy.
    feedbackList = !stadium->Chef            ? &meta->ListMessagesMissingChef
                   : food < NEED_FILLED      ? &meta->ListMessagesFoodMissing
                   : shop < NEED_FILLED      ? &meta->ListMessagesMemorabiliaMissing
                   : monuments < NEED_FILLED ? &meta->ListMessagesMonumentsMissing
                   : event < NEED_FILLED     ? &meta->ListMessagesEventsMissing
                                             : &meta->ListMessagesAllNeedsFilled;
    const std::string message = ListExtensions::Sample(*feedbackList);
    const auto& textEngine = DataContainer::Instance().ProceduralTextEngine;
    // Without a text engine the message is shown as it is stored, with nothing replaced in it.
    SetText(MainFeedbackText, textEngine ? textEngine->ReplaceAllProceduralText(message) : message);
    if (shouldPlayInitSound) PlayOneOf(allFilled ? "touristHappySounds" : "touristSadSounds");
}

void StadiumTouristsScreen::UpdateSpecialtyUi() {
    // A negative item number means that no specialty is set. The cell and the hint swap places on
    // whether a food was found.
    const StadiumFood* food =
        stadium->SpecialtyFoodItem < 0 ? nullptr : stadiumData->GetFoodById(stadium->SpecialtyFoodItem);
    SetVisible(SpecialityFoodCell, food);
    SetVisible(NoSpecialtyHint, !food);
    if (food && SpecialityFoodCell) {
        SpecialityFoodCell->setProperty("name", QString::fromStdString(food->Name));
        SpecialityFoodCell->setProperty("category", static_cast<int>(food->Category));
        SpecialityFoodCell->setProperty("stars", food->GetStars(true));
    }
}

void StadiumTouristsScreen::UpdateGuestUi(const StadiumPopulationMetadata& meta) {
    const auto guest =
        stadium->StadiumGuestId.empty() ? nullptr : stadiumData->GetGuestById(stadium->StadiumGuestId);
    // GuestHint is not hidden with the other two: it carries the guest's biography, or else a line
    // on why nobody is there or how likely a visit is.
    SetVisible(GuestName, guest != nullptr);
    SetVisible(GuestSubtitle, guest != nullptr);
    if (guest) {
        SetText(GuestName, guest->GetCompleteName());
        SetText(GuestSubtitle, guest->Nickname);
        SetText(GuestHint, guest->GetBioWithBonus());
        return;
    }
    std::string hint;
    // Size is tested first, so a stadium of size 0 gets its own hint whatever the date. The limit
    // day itself is still open: with a limit of 100, day 100 shows the probability and day 101 the
    // closed hint. Without a season the date is not tested.
    if (stadium->Size == 0)
        hint = GetString("stadium_tourists_guest_hint_size", stadium->Name);
    else if (season && season->CurrentDay > stadiumData->seasonDay2ForSpecialGuest)
        hint = GetString("stadium_tourists_guest_hint_closed");
    else
        hint = GetString("stadium_tourists_guest_hint", {stadium->GetProbabilityToHaveGuest(&meta)});
    SetText(GuestHint, hint);
}

void StadiumTouristsScreen::OnPickSpecialtyClick() {
    if (!stadium || !stadiumData) return;
    if (HasGameInProgress()) {
        ToastRefusal("stadium_error_game_progress");
        return;
    }
    const auto available = StadiumEngine::GetInstance().GetListAvailableFoodItems(*stadium);
    listCandidateFoods.clear();
    // Walking the catalogue and not the available ids gives pointers to its entries, in its order.
    // They stay valid only while ListStadiumFood is left unchanged.
    for (const auto& food : stadiumData->ListStadiumFood)
        if (std::find(available.begin(), available.end(), food.Id) != available.end())
            listCandidateFoods.push_back(&food);
    // The stable sort keeps catalogue order among equal ratings: stars of 3, 5, 3 become 5, 3, 3
    // with the two threes in their former order.
    std::stable_sort(
        listCandidateFoods.begin(), listCandidateFoods.end(),
        [](const StadiumFood* a, const StadiumFood* b) { return a->GetStars(true) > b->GetStars(true); });
    if (listCandidateFoods.empty()) {
        ToastWithTranslation("stadium_food_buy_more");
        return;
    }
    std::vector<std::string> lines;
    // Remains -1, for no current line, when the present specialty is not among the candidates.
    int current = -1;
    for (std::size_t i = 0; i < listCandidateFoods.size(); ++i) {
        lines.push_back(StringExtensions::Format("{0} ({1}*)", listCandidateFoods[i]->Name,
                                                 listCandidateFoods[i]->GetStars(true)));
        if (listCandidateFoods[i]->Id == stadium->SpecialtyFoodItem) current = static_cast<int>(i);
    }
    if (!SpecialtyFoodPicker) return;
    QPointer<StadiumTouristsScreen> self(this);
    SpecialtyFoodPicker->Show(GetString("stadium_tourists_specialty_pick"), lines, current)
        .then([self](int index) {
            // The screen and its stadium may have gone by the time the answer comes, and a
            // negative index means no choice. The index fits listCandidateFoods because the lines
            // were built from it in the same order; it must not be reordered while the picker is
            // open.
            if (!self || !self->stadium || index < 0 ||
                static_cast<std::size_t>(index) >= self->listCandidateFoods.size())
                return;
            self->stadium->SetNewSpecialty(self->listCandidateFoods[static_cast<std::size_t>(index)]->Id);
            self->SaveListStadiums();
            // The opening sound is left out here because a happy clip follows whatever the need
            // levels are.
            self->UpdateUi(false);
            self->PlayOneOf("touristHappySounds");
        });
}

} // namespace xb
