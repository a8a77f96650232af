/*
 * Lets the user write a post for the in-game feed and shows how many likes it gets. Three toggles
 * that exclude each other choose the form, and with none on the team itself speaks.
 * OnValidateClick checks the length and either posts at once or first offers to unlock the form
 * for training points. Post adds the message to the feed, sets hasPosted_ so that no second one
 * follows, and starts the likes animation. From then on, going back hands a PersonaPostedResult to
 * the screen manager.
 */
#include "ui/storyline/PersonaCreatorScreen.h"

#include "model/ListExtensions.h"
#include "model/Logger.h"
#include "model/RandomExtension.h"
#include "online/GameBackendService.h"
#include "online/PlayfabService.h"
#include "sports/baseball/BaseballSeason.h"
#include "state/DataContainer.h"
#include "state/VornEngine.h"
#include "text/IPersonaEngine.h"
#include "text/OutsideText.h"
#include "ui/framework/AnimationUtils.h"
#include "ui/framework/ConfirmPopup.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/ScreenManager.h"
#include "ui/framework/UiTasks.h"

#include <QMetaObject>
#include <nlohmann/json.hpp>

namespace xb {

// What differs between the paid forms, so that AskToUnlock can serve all of them. The member
// pointer names the PlayerProfile flag that IsUnlocked reads and a purchase sets.
struct PersonaCreatorScreen::UnlockForm {
    const char* titleKey;
    bool PlayerProfile::*flag;
    const char* analyticsEvent;
    const char* itemName;
};

namespace {

using UnlockForm = PersonaCreatorScreen::UnlockForm;

constexpr UnlockForm POLL_FORM{"persona_creator_poll_unlock_title", &PlayerProfile::HasPersonaUnlockedPolls,
                               "EVENT_PERSONA_UNLOCK_POLLS", "persona_polls"};
constexpr UnlockForm COACH_FORM{"persona_creator_coach_unlock_title", &PlayerProfile::HasPersonaUnlockedCoachAccount,
                                "EVENT_PERSONA_UNLOCK_COACH", "persona_coach"};
constexpr UnlockForm FAN_FORM{"persona_creator_fan_unlock_title", &PlayerProfile::HasPersonaUnlockedFanAccount,
                              "EVENT_PERSONA_UNLOCK_FAN", "persona_fab"};

// A missing toggle counts as off, so its form can never be chosen.
bool IsOn(QQuickItem* toggle) {
    return toggle && toggle->property("checked").toBool();
}

void SetOn(QQuickItem* toggle, bool on) {
    if (toggle) toggle->setProperty("checked", on);
}

QString TextOf(QQuickItem* input) {
    return input ? input->property("text").toString() : QString();
}

// What the user reads as characters, so an emoji counts once.
int CharactersIn(const QString& text) {
    // toUcs4 gives one entry per code point, where QString::size would count two UTF-16 units for
    // an emoji such as U+1F600.
    return static_cast<int>(text.toUcs4().size());
}

QColor ColorProperty(QQuickItem* root, const char* name) {
    return root ? root->property(name).value<QColor>() : QColor();
}

} // namespace

PersonaCreatorScreen::PersonaCreatorScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(MessageField, "MessageField");
    BindWidget(CharactersCountLabel, "CharactersCountLabel", WidgetKind::Text);
    BindWidget(ShareWithDevToggle, "ShareWithDevToggle");
    BindWidget(PersonaCell, "PersonaCell");
    BindWidget(PollToggle, "PollToggle");
    BindWidget(PollChoice1Field, "PollChoice1Field");
    BindWidget(PollChoice2Field, "PollChoice2Field");
    BindWidget(CoachAccountToggle, "CoachAccountToggle");
    BindWidget(FanAccountToggle, "FanAccountToggle");
    BindWidget(UnlockDialog, "UnlockDialog");
    BindWidget(LoadingScreen, "LoadingScreen");
    BindWidget(LikesImage, "LikesImage");
    BindWidget(LikesCount, "LikesCount", WidgetKind::Text);
    BindWidget(LikesParticles, "LikesParticles");
    LikesAnimation = FindObject("LikesAnimation");
    LikesRedColor = ColorProperty(root, "likesRedColor");
    LikesGoldColor = ColorProperty(root, "likesGoldColor");
    CharactersCountColor = ColorProperty(root, "charactersCountColor");
    CharactersCountErrorColor = ColorProperty(root, "charactersCountErrorColor");
    if (root) {
        // A missing property converts to 0, so only a positive number replaces the default.
        if (const int max = root->property("maxCharactersCount").toInt(); max > 0) MaxCharactersCount = max;
        if (const int price = root->property("unlockFeaturePrice").toInt(); price > 0) UnlockFeaturePrice = price;
    }
    if (UnlockDialog) unlockPopup = new ConfirmPopup(UnlockDialog, this);

    // The signals are connected by name because they are looked up on the item at run time, so the
    // handlers must be declared as slots under exactly these names. checkedChanged also fires when
    // code sets the property, which is how a click on a label reaches the same handlers as the
    // toggle.
    if (MessageField) connect(MessageField, SIGNAL(textChanged()), this, SLOT(OnMessageEdited()));
    if (PollToggle) connect(PollToggle, SIGNAL(checkedChanged()), this, SLOT(OnPollToggled()));
    if (CoachAccountToggle) connect(CoachAccountToggle, SIGNAL(checkedChanged()), this, SLOT(OnCoachAccountToggled()));
    if (FanAccountToggle) connect(FanAccountToggle, SIGNAL(checkedChanged()), this, SLOT(OnFanAccountToggled()));
    ConnectClick("ShareWithDevLabel", [this] { OnDevToggleClick(); });
    ConnectClick("PollLabel", [this] { OnPollToggleClick(); });
    ConnectClick("CoachAccountLabel", [this] { OnCoachAccountToggleClick(); });
    ConnectClick("FanAccountLabel", [this] { OnFanAccountToggleClick(); });
    ConnectClick("ValidateButton", [this] { OnValidateClick(); });
    ConnectClick("LikesDoneButton", [this] { OnBackPressed(); });
    // Brings the poll fields in line with the toggle's initial state, for which no signal arrives.
    OnPollToggled();
}

void PersonaCreatorScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // Fills the counter and its colour before the first edit.
    OnMessageChanged(TextOf(MessageField));
}

void PersonaCreatorScreen::OnBackPressed() {
    if (!hasPosted_ || !ScreenManager) {
        AbstractPlayerScreen::OnBackPressed();
        return;
    }
    ScreenManager->GoBack(true, std::make_shared<PersonaPostedResult>());
}

void PersonaCreatorScreen::OnMessageEdited() {
    OnMessageChanged(TextOf(MessageField));
}

void PersonaCreatorScreen::OnMessageChanged(const QString& newText) {
    const int length = CharactersIn(newText);
    SetText(CharactersCountLabel, QStringLiteral("%1/%2").arg(length).arg(MaxCharactersCount));
    // A text of exactly MaxCharactersCount still has the normal colour, in line with the check in
    // OnValidateClick.
    if (CharactersCountLabel)
        CharactersCountLabel->setProperty(
            "color", length <= MaxCharactersCount ? CharactersCountColor : CharactersCountErrorColor);
}

void PersonaCreatorScreen::OnDevToggleClick() {
    SetOn(ShareWithDevToggle, !IsOn(ShareWithDevToggle));
}

void PersonaCreatorScreen::OnPollToggleClick() {
    SetOn(PollToggle, !IsOn(PollToggle));
}

void PersonaCreatorScreen::OnCoachAccountToggleClick() {
    SetOn(CoachAccountToggle, !IsOn(CoachAccountToggle));
}

void PersonaCreatorScreen::OnFanAccountToggleClick() {
    SetOn(FanAccountToggle, !IsOn(FanAccountToggle));
}

// Runs in both directions, because the choice fields must hide again when the poll is switched
// off. Turning it on switches the other two off; their handlers then see an unchecked toggle and
// return, so the signals do not go round in circles.
void PersonaCreatorScreen::OnPollToggled() {
    const bool on = IsOn(PollToggle);
    SetVisible(PollChoice1Field, on);
    SetVisible(PollChoice2Field, on);
    if (!on) return;
    SetOn(CoachAccountToggle, false);
    SetOn(FanAccountToggle, false);
}

void PersonaCreatorScreen::OnCoachAccountToggled() {
    if (!IsOn(CoachAccountToggle)) return;
    // Fires OnPollToggled in turn, which hides the choice fields.
    SetOn(PollToggle, false);
    SetOn(FanAccountToggle, false);
}

void PersonaCreatorScreen::OnFanAccountToggled() {
    if (!IsOn(FanAccountToggle)) return;
    SetOn(CoachAccountToggle, false);
    SetOn(PollToggle, false);
}

PersonaCreatorScreen::PostingForm PersonaCreatorScreen::ChosenForm() const {
    if (IsOn(PollToggle)) return PostingForm::Poll;
    if (IsOn(CoachAccountToggle)) return PostingForm::Coach;
    if (IsOn(FanAccountToggle)) return PostingForm::Fan;
    return PostingForm::Team;
}

// The team form is free, and so is every form in my player mode. Without a profile the paid forms
// stay locked.
bool PersonaCreatorScreen::IsUnlocked(PostingForm form) const {
    if (form == PostingForm::Team || IsInMyPlayerMode()) return true;
    if (!playerProfile) return false;
    switch (form) {
    case PostingForm::Poll:
        return (*playerProfile).*POLL_FORM.flag;
    case PostingForm::Coach:
        return (*playerProfile).*COACH_FORM.flag;
    // Only the fan form gets here, since the team form has returned above.
    default:
        return (*playerProfile).*FAN_FORM.flag;
    }
}

void PersonaCreatorScreen::OnValidateClick() {
    if (!coachTeam || hasPosted_) return;
    const QString typed = TextOf(MessageField);
    const int length = CharactersIn(typed);
    // Spaces count towards the length, as the text is not trimmed. A text outside the range is
    // refused without a message.
    if (length < MIN_CHARACTERS_COUNT || length > MaxCharactersCount) return;
    const std::string text = typed.toStdString();
    const PostingForm form = ChosenForm();
    if (IsUnlocked(form)) {
        Post(text, form);
        return;
    }
    QFuture<bool> unlocked = form == PostingForm::Poll    ? AskToUnlockPersona()
                                   : form == PostingForm::Coach ? AskToUnlockCoach()
                                                                : AskToUnlockFanAccount();
    // The answer arrives later, when the screen may be gone, hence the guarded pointer. Text and
    // form are copied as they were at the click, while Post reads the poll choices and the share
    // toggle itself.
    const QPointer<PersonaCreatorScreen> self(this);
    unlocked.then(this, [self, text, form](bool isUnlocked) {
        if (self && isUnlocked) self->Post(text, form);
    });
}

QFuture<bool> PersonaCreatorScreen::AskToUnlockPersona() {
    return AskToUnlock(POLL_FORM);
}

QFuture<bool> PersonaCreatorScreen::AskToUnlockCoach() {
    return AskToUnlock(COACH_FORM);
}

QFuture<bool> PersonaCreatorScreen::AskToUnlockFanAccount() {
    return AskToUnlock(FAN_FORM);
}

// Resolves to true only after the purchase went through. Without a popup, team or profile it
// answers false at once, so the caller needs no special case.
QFuture<bool> PersonaCreatorScreen::AskToUnlock(const UnlockForm& form) {
    if (!unlockPopup || !coachTeam || !playerProfile) return QtFuture::makeReadyFuture(false);
    UnlockDialog->setProperty("title", QString::fromStdString(GetString(form.titleKey)));
    UnlockDialog->setProperty("hint", QString::fromStdString(GetString(
                                          "persona_creator_poll_unlock",
                                          {UnlockFeaturePrice, coachTeam->TrainingPoints()})));
    const QPointer<PersonaCreatorScreen> self(this);
    return unlockPopup->ShowForAnswer().then(this, [self, form](bool accepted) {
        // Team and profile are checked again, because time has passed while the popup was open.
        if (!self || !accepted || !self->coachTeam || !self->playerProfile) return false;
        // The popup can be accepted without enough points, so the balance is checked here, before
        // anything changes: with a price of 50 and 40 points the user gets a message and the form
        // stays locked.
        if (self->coachTeam->TrainingPoints() < self->UnlockFeaturePrice) {
            self->ToastWithTranslation("persona_creator_unlock_error");
            return false;
        }
        (*self->playerProfile).*form.flag = true;
        VornEngine::AddTrainingPoints(*self->coachTeam, -self->UnlockFeaturePrice, form.itemName);
        // A failed save is logged but does not undo the unlock, which holds in memory, so the post
        // still goes ahead.
        try {
            VornEngine::SaveSeasonAndPlayer(self->season, false);
        } catch (const std::exception& e) {
            Logger::LogException(e);
        }
        self->SendEvent(form.analyticsEvent);
        return true;
    });
}

void PersonaCreatorScreen::Post(const std::string& text, PostingForm form) {
    const auto feed = DataContainer::Instance().GetPersonaEngine();
    // Checked again because more than one answer may lead here, and only one post per screen is
    // allowed.
    if (!feed || !coachTeam || hasPosted_) return;
    // The user's words are sealed so that the feed's templates never rewrite
    // them; they come out escaped after the feed's own expansion.
    const std::string content = OutsideText::Seal(text);
    PersonaMessage post;
    try {
        const std::string choice1 = TextOf(PollChoice1Field).trimmed().toStdString();
        const std::string choice2 = TextOf(PollChoice2Field).trimmed().toStdString();
        // A poll needs both choices. If one is blank after trimming, none of the branches below
        // matches the poll form, and the text goes out as an ordinary team message.
        if (form == PostingForm::Poll && !choice1.empty() && !choice2.empty()) {
            post = feed->AddPollMessage(*coachTeam, text, choice1, choice2);
        } else if (form == PostingForm::Coach) {
            post = feed->AddGenericMessage("Coach " + coachTeam->CoachName, content, true, 0, coachTeam->Id);
        } else if (form == PostingForm::Fan) {
            std::string fanName = ListExtensions::Sample(DataContainer::Instance().GetListLastNames());
            // Covers an empty name from the sample, so that the post still has an author.
            if (fanName.empty()) fanName = GetString("persona_creator_fan_fallback_name");
            post = feed->AddGenericMessage(fanName, content, true, 0, std::string("f"));
        } else {
            post = feed->AddGenericMessage(coachTeam->Name, content, true, 0, coachTeam->Id);
        }
    } catch (const std::exception& e) {
        Logger::LogException(e);
        ToastWithTranslation("persona_creator_post_error");
        return;
    }
    // Set only after the feed took the message, so the user can try again after an error.
    hasPosted_ = true;
    // The text and gamer tag are sent only if the user left the share toggle on.
    if (IsOn(ShareWithDevToggle))
        PlayfabService::GetInstance().SendEvent("EVENT_PERSONA_CREATED",
                                                {{"text", text}, {"gamerTag", GameBackendService::GetGamerTag()}});
    FxManager::Play(FxManager::SUCCESS);
    RevealLikes(post.Likes);
}

void PersonaCreatorScreen::RevealLikes(int likes) {
    AnimationUtils::FadeIn(LoadingScreen, true);
    // Back to the base colour, which the flourishes later replace.
    if (LikesImage) LikesImage->setProperty("color", ColorProperty(Root(), "likesColor"));
    const QPointer<PersonaCreatorScreen> self(this);
    SetText(LikesCount, "0K");
    // Scrambled digits while the count climbs, then the count itself.
    for (int at = LIKES_SCRAMBLE_MS; at < LIKES_COUNT_MS; at += LIKES_SCRAMBLE_MS) {
        // Multiplies before dividing, since at / LIKES_COUNT_MS alone would be 0 in integers. With
        // 80 likes, halfway through the count climbed is 40 and the digits are drawn between 40
        // and 80, so they close in on the result.
        const int climbed = likes * at / LIKES_COUNT_MS;
        UiTasks::Delay(this, at, [self, climbed, likes] {
            if (self) SetText(self->LikesCount, std::to_string(RandomExtension::NextInt(climbed, likes)) + "K");
        });
    }
    // The loop stops short of LIKES_COUNT_MS, so the true count is scheduled after all the
    // scrambled ones.
    UiTasks::Delay(this, LIKES_COUNT_MS, [self, likes] {
        if (self) SetText(self->LikesCount, std::to_string(likes) + "K");
    });
    // Exactly RED_LIKES_ABOVE is not enough for the red flourish, while exactly GOLD_LIKES is
    // enough for the gold one.
    if (likes <= RED_LIKES_ABOVE) return;
    UiTasks::Delay(this, RED_DELAY_MS, [self, likes] {
        if (!self) return;
        self->PlayLikesFlourish(self->LikesRedColor);
        if (likes < GOLD_LIKES) return;
        // Started from inside the red step, so gold comes GOLD_DELAY_MS after red and not after
        // the start of the reveal.
        UiTasks::Delay(self, GOLD_DELAY_MS, [self] {
            if (self) self->PlayLikesFlourish(self->LikesGoldColor);
        });
    });
}

// The image keeps the tint afterwards, so gold stays once it has replaced red. The animation and
// particles are optional and are called by method name.
void PersonaCreatorScreen::PlayLikesFlourish(const QColor& tint) {
    if (LikesAnimation) QMetaObject::invokeMethod(LikesAnimation, "restart");
    if (LikesImage) LikesImage->setProperty("color", tint);
    if (LikesParticles) QMetaObject::invokeMethod(LikesParticles, "play");
}

} // namespace xb
