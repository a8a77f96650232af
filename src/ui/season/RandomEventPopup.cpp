/*
 * Runs a story event as a small two-step dialog. Show fills in the scene and its choices; the
 * first valid click goes to Pick, which displays the consequence, has the rewards applied and
 * remembers any follow-up event. The next click either shows that follow-up in the same popup or
 * closes it. The hasPicked flag tells the two steps apart, and nextRandomEventId decides where the
 * second one leads.
 */
#include "ui/season/RandomEventPopup.h"

#include "careers/MyPlayerEngine.h"
#include "careers/MyPlayerMetadata.h"
#include "franchise/RandomEvents.h"
#include "model/Logger.h"
#include "model/MinorTeam.h"
#include "model/Strings.h"
#include "sports/baseball/BaseballDataContainer.h"
#include "sports/baseball/BaseballTeam.h"
#include "sports/baseball/BaseballVornEngine.h"
#include "state/DataContainer.h"
#include "state/VornEngine.h"
#include "text/BaseProceduralTextEngine.h"
#include "text/OutsideText.h"
#include "ui/framework/AnimationUtils.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/PictureCache.h"
#include "ui/framework/TeamUiUtils.h"
#include "ui/framework/UiTasks.h"

#include <array>
#include <utility>

namespace xb {
namespace {

using RewardType = RandomEventReward::RewardType;

// The events whose answer earns an achievement.
constexpr std::array<std::pair<const char*, int>, 8> EVENT_ACHIEVEMENTS{{
    {"1c915ff7-5825-431d-9c38-1033aab0b6d6", 38},
    {"baeba89a-3a2c-46f0-b538-36d82cd23fec", 41},
    {"5282dc84-f8e1-48f9-9abb-72c35a86e97b", 42},
    {"cc3f07e0-4358-4fe8-8a07-f047cad068b4", 40},
    {"399639a7-bf6b-455b-ab12-9c14956da8dd", 39},
    {"514a64f6-66cd-4263-b534-67328a13b5ab", 43},
    {"caa42bf1-4bb6-4c8e-b64f-5c86d4ecf17b", 45},
    {"a72ab751-7272-4630-aec5-3672a70d6d2e", 55},
}};

// Does nothing when there is no FxManager, so callers needn't check.
void PlaySound(FxManager::AvailableSounds sound) {
    if (FxManager::Instance()) FxManager::Instance()->PlaySound(sound);
}

void PlayMusic(FxManager::AvailableMusics music) {
    if (FxManager::Instance()) FxManager::Instance()->PlayMusic(music, false);
}

} // namespace

RandomEventPopup::RandomEventPopup(QQuickItem* root, QObject* parent) : GamePopup(root, parent) {
    BindWidget(EventTeamBackground, "EventTeamBackground", WidgetKind::Image);
    BindWidget(EventTeamLogo, "EventTeamLogo", WidgetKind::Image);
    BindWidget(EventTitle, "EventTitle", WidgetKind::Text);
    BindWidget(EventText, "EventText", WidgetKind::Text);
    for (int i = 0; i < CHOICE_BUTTONS; ++i) {
        const auto name = "ActionButton" + std::to_string(i);
        // The entry is added even when the widget isn't found, so that an index in ActionButtons
        // always equals the button and choice number. Users of the list test for null.
        ActionButtons.emplace_back(qobject_cast<QQuickItem*>(FindObject(name.c_str())));
        ConnectClick(name.c_str(), [this, i] { OnChoiceClick(i); });
    }
}

// Also reached from ShowFollowUp while the popup is open, so it has to undo what Pick changed: the
// flag, the text's opacity, the first button's label and the second button's visibility. The popup
// doesn't own the event, which must stay valid for as long as clicks can read it.
void RandomEventPopup::Show(std::shared_ptr<BaseballTeam> team, std::shared_ptr<MinorTeam> minor,
                            RandomEvent* event) {
    if (!event || !team) return;
    GamePopup::Show();
    isOpen = true;
    // The teams and the event are stored before any text is set, because Expand reads them from
    // the members.
    coachTeam = std::move(team);
    minorTeam = std::move(minor);
    randomEvent = event;
    hasPicked = false;
    PictureCache::ShowIn(EventTeamBackground,
                         QStringLiteral("event_city/") + QString::fromStdString(coachTeam->City),
                         TeamUiUtils::GetTeamBackground(coachTeam->CustomBackgroundUrl, coachTeam->City));
    PictureCache::ShowIn(EventTeamLogo, QStringLiteral("event_logo/") + QString::fromStdString(coachTeam->Id),
                         TeamUiUtils::GetTeamLogo(*coachTeam));
    if (EventTitle) EventTitle->setProperty("text", QString::fromStdString(event->Title));
    if (EventText) {
        EventText->setProperty("text", QString::fromStdString(Expand(event->Text)));
        EventText->setOpacity(1);
    }
    for (int i = 0; i < CHOICE_BUTTONS; ++i) {
        // An event with one choice shows the first button alone, and choices past CHOICE_BUTTONS
        // get no button.
        const bool hasChoice = i < static_cast<int>(event->ListChoices.size());
        if (ActionButtons[i]) ActionButtons[i]->setVisible(hasChoice);
        if (hasChoice) SetButtonText(i, Expand(event->ListChoices[i].Text));
    }
    PlayMusic(FxManager::RANDOM_EVENT);
    // Clears the id that led here. Left in place, it would send the second click back to the same
    // follow-up if Pick failed before storing a new one.
    nextRandomEventId.reset();
}

void RandomEventPopup::Hide() {
    GamePopup::Hide();
    PlayMusic(FxManager::MAIN);
    // The exchange clears isOpen before the callback runs, so Closed fires once per opening even
    // if Hide is called again, and a callback that asks IsOpen gets false.
    if (std::exchange(isOpen, false) && Closed) Closed();
}

void RandomEventPopup::OnChoiceClick(int index) {
    if (!randomEvent) return;
    if (!hasPicked) {
        // A failed answer leaves the popup as far as it got, to be closed.
        try {
            Pick(index);
        } catch (const std::exception& e) {
            Logger::LogException(e);
        }
        return;
    }
    // Follow-ups replace the scene without passing through Hide, so Closed waits until the whole
    // chain is over.
    if (nextRandomEventId) {
        ShowFollowUp();
        return;
    }
    PlaySound(FxManager::MENU_CLICK);
    Hide();
}

void RandomEventPopup::Pick(int index) {
    if (index < 0 || index >= static_cast<int>(randomEvent->ListChoices.size())) return;
    PlaySound(FxManager::RANDOM_EVENT_CHOICE);
    // Set before the steps that may throw, so that after a failure the next click closes the popup
    // instead of applying the answer twice.
    hasPicked = true;
    // Kept apart from the event so that ShowFollowUp can prepare the next event around the same
    // player.
    nextRandomEventPlayer = randomEvent->SelectedPlayer;
    const auto& choice = randomEvent->ListChoices[static_cast<std::size_t>(index)];

    // The consequence is rich text; the labels join it with line breaks.
    std::string text = Expand(choice.Consequence);
    std::string labels;
    for (const auto& reward : choice.ListRewards)
        if (const auto label = GetRewardLabel(reward); !label.empty())
            labels += "<br>" + OutsideText::Escape(label);
    // Each label already starts with a break, so this extra one leaves a blank line: with labels A
    // and B the text becomes consequence<br><br>A<br>B.
    if (!labels.empty()) text += "<br>" + labels;
    if (EventText) {
        EventText->setProperty("text", QString::fromStdString(text));
        EventText->setOpacity(0);
        AnimationUtils::Tween(EventText, "opacity", 1, AnimationUtils::MEDIUM_ANIMATION_TIME_MS,
                              AnimationUtils::GetShowEase());
    }
    // From here on the first button serves to move on, whichever choice was picked, and the second
    // one is hidden.
    SetButtonText(0, GetString("close"));
    if (ActionButtons.size() > 1 && ActionButtons[1]) ActionButtons[1]->setVisible(false);

    const auto season = BaseballDataContainer::Instance()->GetSeason();
    const auto answer = BaseballVornEngine::ApplyRandomEventRewardsAsync(*randomEvent, index, season);
    nextRandomEventId = answer.FollowUpEventId;
    // The save finishes later. Calling get rethrows its error here, where it is logged and
    // reported in a toast; the consequence stays on screen either way.
    UiTasks::WhenReady<void>(this, answer.Saved, [this](const std::shared_future<void>& saved) {
        try {
            saved.get();
        } catch (const std::exception& e) {
            Logger::LogException(e);
            ToastWithTranslation("random_event_save_failed");
        }
    });
    for (const auto& [id, achievement] : EVENT_ACHIEVEMENTS)
        if (randomEvent->Id == id && UnlockAchievement) UnlockAchievement(achievement, true);
}

// Requires nextRandomEventId to hold a value, which OnChoiceClick checks before calling.
void RandomEventPopup::ShowFollowUp() {
    hasPicked = false;
    const auto catalogue = RandomEvents::Current();
    const auto profile = DataContainer::Instance().GetPlayer();
    // Without a catalogue or a profile the event counts as not found, and the popup closes rather
    // than staying on an answered scene.
    RandomEvent* followUp = catalogue && profile ? catalogue->GetEventById(*nextRandomEventId) : nullptr;
    if (!followUp) {
        Logger::Log("The follow-up story event " + *nextRandomEventId + " is not in the catalogue");
        Hide();
        return;
    }
    // Must come before Show, which expands the event's texts straight away.
    catalogue->PrepareRandomEvent(*followUp, *profile, nextRandomEventPlayer,
                                  DataContainer::Instance().SlotServices());
    Show(coachTeam, minorTeam, followUp);
}

std::string RandomEventPopup::Expand(const std::string& text) const {
    const auto& engine = DataContainer::Instance().ProceduralTextEngine;
    // With no engine, event or team to fill in the text, it is shown as written, only escaped for
    // the rich text label.
    if (!engine || !randomEvent || !coachTeam) return OutsideText::Escape(text);
    return randomEvent->GetTransformedText(*engine, text, *coachTeam, minorTeam.get());
}

void RandomEventPopup::SetButtonText(int index, const std::string& text) {
    if (index < static_cast<int>(ActionButtons.size()) && ActionButtons[index])
        ActionButtons[index]->setProperty("text", QString::fromStdString(text));
}

// Puts a plus sign on gains and on zero: 5 gives "+5", 0 gives "+0" and -3 gives "-3".
std::string RandomEventPopup::FormatRewardValue(int value) {
    return value >= 0 ? "+" + std::to_string(value) : std::to_string(value);
}

// An empty result means the reward has nothing to announce, and Pick then adds no line for it.
std::string RandomEventPopup::GetRewardLabel(const RandomEventReward& reward) const {
    const auto traitLabel = [&] { return reward.Trait ? reward.Trait->RewardLabel : std::string(); };
    switch (reward.RewardValueType) {
    case RewardType::TRAINING_POINTS:
        return GetString("event_reward_training", {FormatRewardValue(reward.RewardValue)});
    case RewardType::STADIUM_MONEY:
        return GetString("event_reward_stadium", {Strings::FormatKNumber(reward.RewardValue)});
    // No letter goes out for a letter reward: it changes morale, and says so.
    case RewardType::MORALE:
    case RewardType::POSTMAN_MESSAGE:
        return GetString("event_reward_morale", {std::to_string(reward.RewardValue)});
    case RewardType::ENERGY:
        return GetString("event_reward_energy", {FormatRewardValue(reward.RewardValue)});
    case RewardType::POPULARITY:
        return GetString("event_reward_popularity", {FormatRewardValue(reward.RewardValue)});
    case RewardType::FANS:
        return GetString("event_reward_fans", {FormatRewardValue(reward.RewardValue)});
    case RewardType::NICKNAME: {
        // The showing picks the name once, for this label and for the player alike.
        const auto& engine = DataContainer::Instance().ProceduralTextEngine;
        if (!engine) return {};
        // Without an event there is no stored pick to share, so the engine chooses among the
        // alternatives separated by '|'.
        const std::string nickname = randomEvent
                                         ? randomEvent->GetRewardNickname(*engine, reward)
                                         : engine->ReplaceAlternativeTexts(reward.RewardStringValue, '|');
        return GetString("event_reward_nickname", {nickname});
    }
    case RewardType::TRAIT:
        return GetString("event_reward_trait", {traitLabel()});
    case RewardType::TRAIT_REMOVE:
        return GetString("event_reward_trait_removed", {traitLabel()});
    case RewardType::DUZEVURIDI_CHALLENGE:
        return GetString("event_reward_duzevuridi_challenge");
    case RewardType::INJURY:
        return GetString("event_reward_injury");
    case RewardType::MY_PLAYER_TP:
        return GetString("event_reward_my_player_tp", {FormatRewardValue(reward.RewardValue)});
    case RewardType::MY_PLAYER_FRIEND: {
        const auto* myPlayerFriend = MyPlayerEngine::GetInstance().Metadata().GetFriendById(reward.RewardFriendValue);
        // An unknown friend id gives an empty label instead of a sentence with a gap for the name.
        return myPlayerFriend ? GetString("event_reward_my_player_friend", {myPlayerFriend->Name}) : std::string();
    }
    // A post says what it is rather than pass for morale.
    case RewardType::PERSONA_MESSAGE:
        return GetString("event_reward_persona_message");
    // Adds no line of its own; a follow-up is announced by being shown after the next click.
    case RewardType::OTHER_EVENT:
        return {};
    }
    return {};
}

} // namespace xb
