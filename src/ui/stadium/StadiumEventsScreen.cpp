/*
 * Books a stadium event chosen from a price-sorted copy of the catalogue. A tap copies the event
 * into selectedEvent, and OnValidateClick runs up to twice for it: the first pass settles the
 * attraction's name and may open the questionnaire, the second books. hasDoneAdvancecConfig tells
 * the two passes apart, and currentAdvancedConfigStep holds the question being shown. Both are
 * reset at each tap on an event, so an abandoned questionnaire does not leak into the next
 * booking.
 */
#include "ui/stadium/StadiumEventsScreen.h"

#include "model/Strings.h"
#include "stadium/StadiumEngine.h"
#include "stadium/StadiumEventBooking.h"
#include "state/DataContainer.h"
#include "text/BaseProceduralTextEngine.h"
#include "text/OutsideText.h"
#include "ui/framework/AnimationUtils.h"
#include "ui/framework/GameBottomSheet.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/stadium/StadiumPictures.h"

#include <QVariantList>
#include <QVariantMap>
#include <algorithm>

namespace xb {
namespace {

// Deep: the option rows are a repeater's, below the visual tree only.
QQuickItem* Child(QQuickItem* root, const QString& name) {
    // Gives null when the name is not found or belongs to something other than an item, so callers
    // test the result or keep it in a QPointer.
    return qobject_cast<QQuickItem*>(ObjectTreeUtils::FindDeepChild(root, name));
}

// Both promo types share a picture, and any type without a case of its own gets the concert one. A
// new event type therefore shows as a concert until it is given a case.
QString PictureOf(StadiumEvent::EventType type) {
    const QString folder = QStringLiteral("qrc:/assets/Pictures/Stadium/");
    switch (type) {
    case StadiumEvent::EventType::TYPE_PLAYER_PROMO:
    case StadiumEvent::EventType::TYPE_PROMO:
        return folder + QStringLiteral("event_promo.png");
    case StadiumEvent::EventType::TYPE_RETRO:
        return folder + QStringLiteral("event_retro.png");
    case StadiumEvent::EventType::TYPE_MOVIE:
        return folder + QStringLiteral("event_movie.png");
    default:
        return folder + QStringLiteral("event_concert.png");
    }
}

} // namespace

StadiumEventsScreen::StadiumEventsScreen(QQuickItem* root) : StadiumBaseScreen(root) {
    BindWidget(MoneyLabel, "MoneyLabel", WidgetKind::Text);
    BindWidget(Content, "Content");
    BindWidget(CustomizeEventName, "CustomizeEventName", WidgetKind::Text);
    BindWidget(CustomizeEventHint, "CustomizeEventHint", WidgetKind::Text);
    BindWidget(CustomizeEventNamePlaceholder, "CustomizeEventNamePlaceholder", WidgetKind::Text);
    BindWidget(CustomizeEventNameField, "CustomizeEventNameField");
    BindWidget(CustomizationQuestionLabel, "CustomizationQuestionLabel", WidgetKind::Text);
    static constexpr const char* IMAGES[OPTIONS] = {"CustomizationImage0", "CustomizationImage1",
                                                    "CustomizationImage2"};
    static constexpr const char* LABELS[OPTIONS] = {"CustomizationLabel0", "CustomizationLabel1",
                                                    "CustomizationLabel2"};
    static constexpr const char* BUTTONS[OPTIONS] = {"CustomizationOption0", "CustomizationOption1",
                                                     "CustomizationOption2"};
    // The option slots are rows the questionnaire's layout repeats, so they are
    // looked up rather than declared.
    for (int i = 0; i < OPTIONS; ++i) {
        // The slot number ties the three arrays and the click together: option i has its picture,
        // label and button at index i, and reports i when tapped.
        const auto slot = static_cast<std::size_t>(i);
        CustomizationImages[slot] = Child(root, QString::fromLatin1(IMAGES[i]));
        CustomizationLabels[slot] = Child(root, QString::fromLatin1(LABELS[i]));
        CustomizationOptions[slot] = Child(root, QString::fromLatin1(BUTTONS[i]));
        ConnectClick(BUTTONS[i], [this, i] { OnSelectCustomizationOptionClick(i); });
    }
    if (QQuickItem* sheet = Child(root, QStringLiteral("CustomizeDialog")))
        CustomizeDialog = new GameBottomSheet(sheet, sheet);
    if (QQuickItem* sheet = Child(root, QStringLiteral("AdvancedCustomizationDialog"))) {
        AdvancedCustomizationDialog = new GameBottomSheet(sheet, sheet);
        // The pictures of the first and last questions are properties of the sheet itself. Without
        // the sheet the lists stay empty and the options have no picture.
        CustomizationPopulationSprites = sheet->property("populationSprites").toStringList();
        CustomizationConclusionIcons = sheet->property("conclusionIcons").toStringList();
    }
    ConnectClick("CustomizeValidateButton", [this] { OnValidateClick(); });
    if (Content) connect(Content, SIGNAL(rowTapped(int)), this, SLOT(OnRowTapped(int)));
}

// Refreshed on the way back too, as the money may have changed on another screen.
void StadiumEventsScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    StadiumBaseScreen::OnNavigateTo(args, fromBack);
    UpdateUi();
}

void StadiumEventsScreen::UpdateUi() {
    if (!stadium || !stadiumData) return;
    SetText(MoneyLabel, Strings::FormatKNumber(stadium->Money));
    // Sorted as a copy, which leaves the catalogue in its own order. The view sends back only a
    // row number, so listEvents has to keep the order of the rows built from it.
    listEvents = stadiumData->ListEvents;
    // Cheapest first. Events of equal price stay in catalogue order because the sort is stable.
    std::stable_sort(listEvents.begin(), listEvents.end(),
                     [](const StadiumEvent& a, const StadiumEvent& b) { return a.Price < b.Price; });
    QVariantList rows;
    // Prices are kept in thousands and shown in full: a Price of 250 goes to the formatter as
    // 250000. Comparisons with Money elsewhere use the unscaled value.
    for (const auto& event : listEvents)
        rows.append(QVariantMap{
            {QStringLiteral("name"), QString::fromStdString(event.Name)},
            {QStringLiteral("description"), QString::fromStdString(event.Description)},
            {QStringLiteral("price"), QString::fromStdString(Strings::formatLargeNumber(event.Price * 1000.0))},
            {QStringLiteral("bonus"),
             QString::fromStdString(GetString("stadium_event_bonus_formatter", {event.Bonus}))},
            {QStringLiteral("picture"), PictureOf(event.type)},
        });
    if (Content) Content->setProperty("model", rows);
}

// The row comes from the view, so it is checked against the current list before use.
void StadiumEventsScreen::OnRowTapped(int row) {
    if (row >= 0 && row < static_cast<int>(listEvents.size()))
        OnEventClick(listEvents[static_cast<std::size_t>(row)]);
}

// Starts a booking from scratch. The questionnaire's state is reset first, since OnValidateClick
// may be called directly from here and reads it.
void StadiumEventsScreen::OnEventClick(const StadiumEvent& event) {
    currentAdvancedConfigStep = 0;
    hasDoneAdvancecConfig = false;
    if (!stadium) return;
    // Refused early, before the user names the event or answers questions. OnValidateClick checks
    // again when the booking is made.
    if (stadium->Money < event.Price) {
        ToastWithTranslation("stadium_new_event_error_money");
        return;
    }
    selectedEvent = event;
    // With nothing to type, the name sheet is skipped. The questionnaire can still follow, as that
    // is decided in OnValidateClick.
    if (!selectedEvent.IsCustomizable()) {
        OnValidateClick();
        return;
    }
    SetText(CustomizeEventName, selectedEvent.Name);
    SetText(CustomizeEventHint, selectedEvent.Help);
    SetText(CustomizeEventNamePlaceholder, selectedEvent.fieldHint);
    // Empties the field, or the name typed for an earlier event would be offered for this one.
    SetText(CustomizeEventNameField, "");
    if (CustomizeDialog) CustomizeDialog->Show();
}

// Reached from the name sheet's button, from OnEventClick for an event without a typed name, and
// from the last answer of the questionnaire.
void StadiumEventsScreen::OnValidateClick() {
    if (!stadium) return;
    // The name is settled on the first pass only. When the questionnaire comes back here the flag
    // is set and the name its questions showed is the one booked.
    if (!hasDoneAdvancecConfig) {
        std::vector<std::string> batters;
        if (coachTeam)
            for (const auto& batter : coachTeam->listBatters)
                if (batter) batters.push_back(batter->Name);
        const auto& procedural = DataContainer::Instance().ProceduralTextEngine;
        const std::string typed =
            CustomizeEventNameField ? CustomizeEventNameField->property("text").toString().toStdString() : "";
        // The typed text counts only for a customizable event. For the others an empty text is
        // passed, as the field may still hold something unrelated. The batters and the text
        // metadata are handed over as material for the name, the metadata being null without a
        // text engine.
        selectedEvent.EventAttractionName = StadiumEventBooking::AttractionName(
            selectedEvent, selectedEvent.IsCustomizable() ? typed : std::string(), batters,
            procedural ? procedural->GetProceduralTextMetadata().get() : nullptr);
    }
    // First pass of an event with questions: the name sheet gives way to the questionnaire and
    // nothing is booked yet. ShowAdvancedConfigDialog sets the flag, so the next call goes past
    // this block.
    if (selectedEvent.HasAdvancedCustomization && !hasDoneAdvancecConfig) {
        if (CustomizeDialog) CustomizeDialog->Hide(false);
        ShowAdvancedConfigDialog();
        return;
    }
    // Checked again at the moment of booking, since the first check was made before the sheets
    // were open.
    if (stadium->Money < selectedEvent.Price) {
        ToastWithTranslation("stadium_new_event_error_money");
        return;
    }
    // The booking gets selectedEvent with its attraction name filled in, and the save follows so
    // that it is stored.
    stadium->OrganizeEvent(selectedEvent);
    SaveListStadiums();
    SendEvent("EVENT_STADIUM_EVENT_CREATION");
    ReportMoneySpent(selectedEvent.Price);
    if (selectedEvent.Id == EVENT_NIGHT_ID) UnlockAchievement(ACHIEVEMENT_EVENT_NIGHT, true);
    Toast(GetString("stadium_new_event_success", selectedEvent.EventAttractionName));
    // Last: finishing destroys this screen.
    Finish(true);
}

// Setting the flag has two effects: option taps are accepted from now on, and the next
// OnValidateClick books.
void StadiumEventsScreen::ShowAdvancedConfigDialog() {
    hasDoneAdvancecConfig = true;
    if (AdvancedCustomizationDialog) AdvancedCustomizationDialog->Show();
    UpdateAdvancedConfigUi();
}

// Without a text engine no token is expanded, but the sealed names still have to be unsealed to be
// readable.
std::string StadiumEventsScreen::Expand(const std::string& text) const {
    const auto& procedural = DataContainer::Instance().ProceduralTextEngine;
    return procedural ? procedural->ReplaceAllProceduralText(text) : OutsideText::Unseal(text);
}

// Ids that the catalogue doesn't know are skipped. The food question and the choice of the next
// step both use this list, so they agree on how many foods there are. The pointers refer to the
// catalogue's own entries.
std::vector<const StadiumFood*> StadiumEventsScreen::MenuFoods() const {
    std::vector<const StadiumFood*> foods;
    if (!stadium || !stadiumData) return foods;
    for (int id : stadium->ListFoodItems)
        if (const StadiumFood* food = stadiumData->GetFoodById(id)) foods.push_back(food);
    return foods;
}

// Fills the same three option slots for whichever question is current: each case supplies a
// question, labels and pictures, and the common part below shows them.
void StadiumEventsScreen::UpdateAdvancedConfigUi() {
    std::string question;
    std::vector<std::string> labels;
    QStringList pictures;
    // Sealed before it goes into the question, because Expand then runs over the whole text and a
    // name that looks like a token must come out as typed.
    const std::string attraction = OutsideText::Seal(selectedEvent.EventAttractionName);
    switch (currentAdvancedConfigStep) {
    case StadiumEventBooking::STEP_AUDIENCE:
        question = BaseProceduralTextEngine::ReplaceEvery(selectedEvent.AdvancedCustomizationIntroText,
                                                          Stadium::EVENT_NAME_TOKEN, attraction);
        labels = GetStringArray("stadium_event_advanced_population");
        pictures = CustomizationPopulationSprites;
        break;
    case StadiumEventBooking::STEP_FOOD:
        question = GetString("stadium_event_advanced_food");
        for (const StadiumFood* food : MenuFoods()) {
            // A longer menu is cut to its first foods, in menu order.
            if (labels.size() == StadiumEventBooking::FOOD_OPTIONS) break;
            labels.push_back(food->Name);
            pictures.append(StadiumPictures::OfFood(food->Category));
        }
        break;
    // Any step other than audience and food is the ending, whose answers come from the event
    // itself.
    default:
        question = GetString("stadium_event_advanced_ending");
        labels = selectedEvent.AdvancedCustomizationConclusionTexts;
        pictures = CustomizationConclusionIcons;
        break;
    }
    SetText(CustomizationQuestionLabel, Expand(question));
    // Opacity is put to 0 first, so each new question fades in, even though the label is the same
    // one.
    if (CustomizationQuestionLabel) {
        CustomizationQuestionLabel->setOpacity(0);
        AnimationUtils::Tween(CustomizationQuestionLabel, "opacity", 1.0,
                              AnimationUtils::MEDIUM_ANIMATION_TIME_MS, AnimationUtils::GetShowEase());
    }
    // Sealed for the same reason as the attraction's name. Without a team the coach's token is
    // replaced by an empty name.
    const std::string coach = OutsideText::Seal(coachTeam ? coachTeam->CoachName : std::string());
    for (int i = 0; i < OPTIONS; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        // Slots beyond the labels are hidden. With two foods on the menu, slots 0 and 1 show and
        // slot 2 disappears until a later question needs it.
        const bool shown = slot < labels.size();
        SetVisible(CustomizationOptions[slot], shown);
        if (!shown) continue;
        SetText(CustomizationLabels[slot], Expand(BaseProceduralTextEngine::ReplaceEvery(
                                               labels[slot], BaseProceduralTextEngine::COACH_TOKEN, coach)));
        // The source is written even when there is no picture, otherwise the slot would keep the
        // one from the previous question.
        if (CustomizationImages[slot])
            CustomizationImages[slot]->setProperty("source", i < pictures.size() ? pictures[i] : QString());
    }
}

// Any valid option moves the questionnaire on in the same way. Taps are ignored until the
// questionnaire has been opened.
void StadiumEventsScreen::OnSelectCustomizationOptionClick(int selection) {
    if (!hasDoneAdvancecConfig || selection < 0 || selection >= OPTIONS) return;
    currentAdvancedConfigStep = StadiumEventBooking::NextStep(currentAdvancedConfigStep, MenuFoods().size());
    // Past the last step the sheet is hidden before validating, because a successful booking
    // finishes the screen and nothing of it may be touched afterwards.
    if (currentAdvancedConfigStep >= StadiumEventBooking::STEPS) {
        if (AdvancedCustomizationDialog) AdvancedCustomizationDialog->Hide(false);
        OnValidateClick();
        return;
    }
    UpdateAdvancedConfigUi();
}

} // namespace xb
