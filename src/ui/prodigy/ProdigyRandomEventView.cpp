/*
 * Runs a story event in two phases split by hasPicked. Show stores the character and the event,
 * then fills the texts and answer buttons; the first valid click shows the consequence, applies
 * the rewards and saves; the next click refreshes the owner screen and hides the popup. Hide drops
 * the event, which turns later clicks into no-ops until Show is called again.
 */
#include "ui/prodigy/ProdigyRandomEventView.h"

#include "careers/ProdigyCharacter.h"
#include "careers/ProdigyEngine.h"
#include "careers/ProdigyEventsMetadatas.h"
#include "model/SportsTeam.h"
#include "ui/framework/AnimationUtils.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/ItemProperties.h"
#include "ui/prodigy/ProdigyAbstractScreen.h"
#include "ui/prodigy/ProdigyActionButtons.h"
#include "ui/prodigy/ProdigyMainScreen.h"
#include "ui/prodigy/ProdigyRewardLabels.h"

namespace xb {
namespace {

// Without an FxManager instance the request is dropped silently, so the popup works without music.
void PlayMusic(FxManager::AvailableMusics music) {
    if (FxManager* fx = FxManager::Instance()) fx->PlayMusic(music, false);
}

} // namespace

// The screen is kept as a reference as well as passed on as the parent, so it must outlive this
// view.
ProdigyRandomEventView::ProdigyRandomEventView(QQuickItem* root, ProdigyMainScreen& owner)
    : GamePopup(root, &owner), owner(owner) {
    BindWidget(TeamBackground, "TeamBackground");
    BindWidget(TeamLogo, "TeamLogo");
    BindWidget(EventTitle, "EventTitle", WidgetKind::Text);
    BindWidget(EventText, "EventText", WidgetKind::Text);
    // All buttons share one handler and differ only by index. Show and OnChoiceClick index both
    // vectors up to BUTTONS without a size check, so they must hold that many entries after this
    // call.
    ProdigyActionButtons::Bind(
        Root(), BUTTONS, ActionButtons, ActionButtonTexts, [this](int index) { OnChoiceClick(index); }, this);
}

bool ProdigyRandomEventView::IsShown() const {
    return FadeGroup && FadeGroup->isVisible();
}

// Dereferences both randomEvent and character, so it may only run between Show and Hide.
std::string ProdigyRandomEventView::Expand(const std::string& text) const {
    return ProdigyEventsMetadatas::GetRandomEventText(*randomEvent, text,
                                                      ProdigyEngine::GetInstance().Metadata(), *character);
}

void ProdigyRandomEventView::Show(const SportsTeam* coachTeam, ProdigyCharacter& shownCharacter,
                                  std::shared_ptr<ProdigyRandomEvent> shownEvent) {
    // A null event leaves the popup exactly as it was. A null coachTeam is accepted and gives
    // empty backdrop properties below.
    if (!shownEvent) return;
    GamePopup::Show();
    // Only the address is kept: the character must stay alive as long as the popup can be clicked.
    character = &shownCharacter;
    randomEvent = std::move(shownEvent);
    // The view is reusable, so the flag left by the previous event has to be cleared, or the first
    // click would close the popup.
    hasPicked = false;
    const bool hasPortrait = !randomEvent->Portrait.empty();
    if (TeamBackground) {
        TeamBackground->setProperty("city",
                                    QString::fromStdString(coachTeam ? coachTeam->City : std::string()));
        TeamBackground->setProperty(
            "customBackground",
            QString::fromStdString(coachTeam ? coachTeam->CustomBackgroundUrl : std::string()));
    }
    // A portrait stands on the layout's plain colour instead of the backdrop.
    if (Root()) Root()->setProperty("hasPortrait", hasPortrait);
    SetVisible(TeamLogo, hasPortrait);
    if (TeamLogo) TeamLogo->setProperty("source", ProdigyAbstractScreen::Picture(randomEvent->Portrait));
    SetText(EventTitle, randomEvent->Title);
    SetText(EventText, Expand(randomEvent->Text));
    // Picking an answer sets the opacity to 0 and fades it back in; this restores full opacity for
    // the new event whatever state that fade left.
    if (EventText) EventText->setOpacity(1);
    // With two choices, buttons 0 and 1 get their expanded texts while button 2 is hidden and
    // emptied. Choices beyond BUTTONS get no button.
    for (int i = 0; i < BUTTONS; ++i) {
        const auto place = static_cast<std::size_t>(i);
        const bool shown = place < randomEvent->ListChoices.size();
        SetVisible(ActionButtons[place], shown);
        SetText(ActionButtonTexts[place],
                shown ? Expand(randomEvent->ListChoices[place].Text) : std::string());
    }
    PlayMusic(FxManager::RANDOM_EVENT);
}

void ProdigyRandomEventView::OnChoiceClick(int index) {
    if (!randomEvent || !character) return;
    // In the second phase the index no longer matters: any click closes. The owner is refreshed
    // first, so it already shows the rewards when the popup goes.
    if (hasPicked) {
        FxManager::Play(FxManager::MENU_CLICK);
        owner.UpdateUi();
        Hide();
        return;
    }
    if (index < 0 || index >= static_cast<int>(randomEvent->ListChoices.size())) return;
    FxManager::Play(FxManager::RANDOM_EVENT_CHOICE);
    // Set before the rewards are applied, so that a further click takes the closing branch and the
    // rewards are given once.
    hasPicked = true;
    // A reference into the event's own list, valid until Hide releases the event.
    const auto& choice = randomEvent->ListChoices[static_cast<std::size_t>(index)];
    SetText(EventText, ProdigyRewardLabels::WithRewards(*this, Expand(choice.Consequence), choice));
    if (EventText) {
        EventText->setOpacity(0);
        AnimationUtils::Tween(EventText, "opacity", 1, AnimationUtils::MEDIUM_ANIMATION_TIME_MS,
                              AnimationUtils::GetShowEase());
    }
    SetText(ActionButtonTexts[0], GetString("close"));
    // Starts at 1 because button 0 has just become the close button.
    for (int i = 1; i < BUTTONS; ++i)
        SetVisible(ActionButtons[static_cast<std::size_t>(i)], false);
    auto& engine = ProdigyEngine::GetInstance();
    // Applying comes before saving, so the saved prodigy includes the rewards even if the popup is
    // never closed.
    engine.ApplyEventRewards(randomEvent.get(), choice);
    engine.SaveProdigy();
}

void ProdigyRandomEventView::Hide() {
    HideBase();
    PlayMusic(FxManager::MAIN);
    randomEvent.reset();
}

} // namespace xb
