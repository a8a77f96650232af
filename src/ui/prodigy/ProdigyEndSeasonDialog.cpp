/*
 * Offers the decision that closes a school year and passes it on to ProdigyEngine. Show picks one
 * of three branches from the character's level and fills up to three buttons through SetButton,
 * which stores a callback beside each label; a tap runs that callback. Choosing a university or a
 * summer activity starts the next year, while the last branch asks the owning screen to end the
 * career. Hiding the sheet makes the owner redraw itself, unless the career has just ended and the
 * owner is closing.
 */
#include "ui/prodigy/ProdigyEndSeasonDialog.h"

#include "careers/ProdigyCharacter.h"
#include "careers/ProdigyEngine.h"
#include "careers/ProdigyEventsMetadatas.h"
#include "careers/ProdigyMetadata.h"
#include "careers/UniversityEngine.h"
#include "model/ListExtensions.h"
#include "model/SportsTeam.h"
#include "model/UniversityData.h"
#include "ui/framework/ItemProperties.h"
#include "ui/prodigy/ProdigyActionButtons.h"
#include "ui/prodigy/ProdigyMainScreen.h"
#include "ui/prodigy/ProdigyRewardLabels.h"

#include <algorithm>

namespace xb {

// The owner is kept by reference and is also the parent object, so it outlives the sheet.
ProdigyEndSeasonDialog::ProdigyEndSeasonDialog(QQuickItem* root, ProdigyMainScreen& owner)
    : GameBottomSheet(root, &owner), owner(owner) {
    BindWidget(MainText, "MainText", WidgetKind::Text);
    // A school year's end waits for its decision; only the career's end may be put off.
    if (ScrimGroup) {
        // The inherited connection has to go before the new one is of use: with both in place a
        // tap beside the sheet would still hide it at once, whatever OnScrimClick decides.
        disconnect(ScrimGroup, SIGNAL(clicked()), this, SLOT(HideAnimated()));
        connect(ScrimGroup, SIGNAL(clicked()), this, SLOT(OnScrimClick()));
    }
    // The callbacks get their places before the buttons are bound, because OnActionClick and
    // SetButton index this vector without a bounds check.
    actions.resize(BUTTONS);
    ProdigyActionButtons::Bind(
        Root(), BUTTONS, ActionButtons, ActionButtonTexts, [this](int index) { OnActionClick(index); }, this);
}

bool ProdigyEndSeasonDialog::IsShown() const {
    return FadeGroup && FadeGroup->isVisible();
}

// Keeps a pointer to the caller's character, which must stay alive while the sheet can still be
// tapped. The summer flag is reset for each showing; hasPickedUniversity and hasEndedProdigy are
// not, so those two decisions are taken once in the life of this object.
void ProdigyEndSeasonDialog::Show(const SportsTeam* coachTeam, const ProdigyMetadata& metadata,
                                  ProdigyCharacter& shownCharacter) {
    GameBottomSheet::Show();
    character = &shownCharacter;
    hasPickedChoice = false;
    // Clears what an earlier showing left behind, so a branch that fills fewer than three buttons
    // leaves the rest hidden.
    for (int i = 0; i < BUTTONS; ++i)
        SetButton(i, {}, nullptr);
    // Level 0 is the end of high school, levels 1 and 2 are university years with a summer ahead,
    // and from level 3 on the career is over.
    if (character->Level == 0) {
        SetText(MainText, ProdigyEventsMetadatas::ReplaceEntourageText(
                              ListExtensions::Sample(metadata.ListEndHighSchoolMessages), *character));
        GenerateUniversitiesChoice();
    } else if (character->Level < 3) {
        SetText(MainText, ProdigyEventsMetadatas::ReplaceEntourageText(
                              ListExtensions::Sample(metadata.ListEndUniversityYearMessages), *character));
        GenerateSummerChoices();
    } else {
        // The coach's team may be null; the closing text then gets an empty team name.
        SetText(MainText, ProdigyEventsMetadatas::ReplaceEndProdigyText(
                              ListExtensions::Sample(metadata.ListEndProdigyMessages), *character,
                              coachTeam ? coachTeam->teamCompleteName() : std::string()));
        SetButton(0, GetString("prodigy_end_prodigy_button"), [this] { OnProdigyEnd(); });
    }
    SendEvent("EVENT_PRODIGY_END_SEASON");
}

// The pool holds pointers into the catalogue instead of copies, and the button callbacks keep
// them, so the catalogue's list must not be rebuilt while the sheet is open.
void ProdigyEndSeasonDialog::GenerateUniversitiesChoice() {
    auto& universities = UniversityEngine::GetInstance();
    if (!universities.UniversityMetadatas) return;
    std::vector<const UniversityMetadata*> pool;
    for (const auto& university : universities.UniversityMetadatas->ListMetadatas)
        pool.push_back(&university);
    ListExtensions::Shuffle(pool);
    // A pool smaller than the button count fills what it can: with two universities the third
    // button stays hidden as Show left it.
    for (int i = 0; i < BUTTONS && i < static_cast<int>(pool.size()); ++i) {
        const UniversityMetadata* university = pool[static_cast<std::size_t>(i)];
        SetButton(
            i, universities.GetUniversityName(*university),
            [this, university] { OnUniversitySelected(*university); },
            QString::fromStdString(university->Color));
    }
}

// A choice without conditions is open, as all_of is true for an empty list. Conditions of other
// types count as met here and do not hold a choice back.
bool ProdigyEndSeasonDialog::IsSummerChoiceOpen(const ProdigyRandomEventChoice& choice,
                                                const ProdigyCharacter& character) {
    return std::all_of(choice.ListSummerConditions.begin(), choice.ListSummerConditions.end(),
                       [&](const auto& condition) {
                           switch (condition.Type) {
                           case ConditionType::MIN_LEVEL:
                           case ConditionType::LOVE_MIN_LEVEL:
                           case ConditionType::TRAIT:
                               return ProdigyEventsMetadatas::IsConditionMet(condition, character);
                           default:
                               return true;
                           }
                       });
}

// The workout takes button 0 whatever the character's state; the other two are drawn at random
// from the open choices.
void ProdigyEndSeasonDialog::GenerateSummerChoices() {
    const auto& metadata = ProdigyEngine::GetInstance().Metadata();
    const ProdigyRandomEventChoice workout = metadata.SummerWorkoutChoice;
    SetButton(0, ProdigyEventsMetadatas::ReplaceEntourageText(workout.Text, *character),
              [this, workout] { OnSummerChoiceSelected(workout); });
    std::vector<ProdigyRandomEventChoice> open;
    for (const auto& choice : metadata.ListSummerChoices)
        if (IsSummerChoiceOpen(choice, *character)) open.push_back(choice);
    ListExtensions::Shuffle(open);
    // Buttons count from 1 but the list from 0: with a single open choice, i = 1 shows open[0] and
    // i = 2 fails the test, leaving the last button hidden.
    for (int i = 1; i < BUTTONS && i <= static_cast<int>(open.size()); ++i) {
        // Copied so that the callback owns its choice; the shuffled list is gone once this method
        // returns.
        const ProdigyRandomEventChoice choice = open[static_cast<std::size_t>(i - 1)];
        SetButton(i, ProdigyEventsMetadatas::ReplaceEntourageText(choice.Text, *character),
                  [this, choice] { OnSummerChoiceSelected(choice); });
    }
}

// The flag is set before anything else happens, so a second tap during the closing animation
// cannot start another year.
void ProdigyEndSeasonDialog::OnUniversitySelected(const UniversityMetadata& university) {
    if (hasPickedUniversity || !character) return;
    hasPickedUniversity = true;
    auto& universities = UniversityEngine::GetInstance();
    const auto record = universities.GetUniversityById(university.Id);
    // The engine is given a copy carrying the displayed name, leaving the shared catalogue entry
    // untouched. Without a record for the university the coach already in the entourage is kept.
    UniversityMetadata picked = university;
    picked.Name = universities.GetUniversityName(university, record.get());
    StartNextYear();
    ProdigyEngine::GetInstance().OnUniversityPicked(picked, record ? record->CoachName
                                                                   : character->EntourageCoachName);
    Toast(GetString("prodigy_end_university_picked", {picked.Name, character->FirstName}));
    Hide(true);
}

// Unlike a university pick, this leaves the sheet open to show what came of the choice. A repeated
// call merely closes it, so rewards and the new year are applied once per showing.
void ProdigyEndSeasonDialog::OnSummerChoiceSelected(const ProdigyRandomEventChoice& choice) {
    if (hasPickedChoice) {
        Hide(true);
        return;
    }
    if (!character) return;
    hasPickedChoice = true;
    ProdigyEngine::GetInstance().ApplyEventRewards(nullptr, choice);
    StartNextYear();
    // The text is built after the rewards and the year change, so names and values it takes from
    // the character are the current ones.
    SetText(MainText,
            ProdigyRewardLabels::WithRewards(
                *this, ProdigyEventsMetadatas::ReplaceEntourageText(choice.Consequence, *character), choice));
    ShowOnlyCloseButton();
}

// Replaces the callbacks too, not just the labels, including that of the button whose tap may be
// running right now; OnActionClick allows for this.
void ProdigyEndSeasonDialog::ShowOnlyCloseButton() {
    for (int i = 1; i < BUTTONS; ++i)
        SetButton(i, {}, nullptr);
    SetButton(0, GetString("close"), [this] { Hide(true); });
}

// The owner does the work and closes itself. The flag is set before that call so that Hide, should
// it run afterwards, does not redraw a screen that is finishing.
void ProdigyEndSeasonDialog::OnProdigyEnd() {
    // The career ends once, however often the button is tapped.
    if (hasEndedProdigy) return;
    hasEndedProdigy = true;
    if (ActionButtons[0]) ActionButtons[0]->setProperty("enabled", false);
    owner.EndProdigy();
}

void ProdigyEndSeasonDialog::StartNextYear() {
    ProdigyEngine::GetInstance().StartNextYear();
}

// A decision has changed the year, level or university, so the owner is refreshed on closing. When
// the last sheet is merely put off, UpdateUi does not reopen it, because it opens the sheet by
// itself only below level 3.
void ProdigyEndSeasonDialog::Hide(bool animate) {
    GameBottomSheet::Hide(animate);
    if (!hasEndedProdigy) owner.UpdateUi();
}

void ProdigyEndSeasonDialog::OnScrimClick() {
    if (character && character->Level >= 3) Hide(true);
}

// The callback is copied before it runs. A summer choice replaces actions[0] through
// ShowOnlyCloseButton, and calling the stored function directly would destroy its captured choice
// while still in use.
void ProdigyEndSeasonDialog::OnActionClick(int index) {
    if (const auto action = actions[static_cast<std::size_t>(index)]) action();
}

// A button is visible exactly when it has an action, so an empty function is the way to hide one.
// It is enabled again each time because OnProdigyEnd may have disabled it.
void ProdigyEndSeasonDialog::SetButton(int index, const std::string& label, std::function<void()> action,
                                       const QString& tint) {
    const auto place = static_cast<std::size_t>(index);
    SetVisible(ActionButtons[place], static_cast<bool>(action));
    if (ActionButtons[place]) {
        // Without a colour of its own the button takes the theme's.
        ActionButtons[place]->setProperty("tint", tint.isEmpty() ? QStringLiteral("transparent") : tint);
        ActionButtons[place]->setProperty("enabled", true);
    }
    SetText(ActionButtonTexts[place], label);
    // The action is moved last, as the visibility test above still has to read it.
    actions[place] = std::move(action);
}

} // namespace xb
