/*
 * Drives a single talk between the coach and the player named in the navigation arguments. Each of
 * the three buttons posts a coach line, asks MirelEngine for the answer, posts that as the
 * player's bubble and ends in OnTalkStart, which locks the choice, saves and may pass a leak to
 * the feed. Text goes through WithNames and then Expanded before it reaches a bubble, while leaked
 * text gets only WithNames. The player's bubble is delayed, so the talk is already locked and
 * saved while the loading layout is still up.
 */
#include "ui/player/PlayerTalkScreen.h"

#include "franchise/MirelEngine.h"
#include "model/Logger.h"
#include "model/RandomExtension.h"
#include "model/SportsPlayer.h"
#include "state/DataContainer.h"
#include "text/BaseProceduralTextEngine.h"
#include "text/IPersonaEngine.h"
#include "text/OutsideText.h"
#include "text/TemplateFill.h"
#include "ui/framework/AnimationUtils.h"
#include "ui/framework/AvatarView.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/framework/UiTasks.h"
#include "ui/player/PlayerTalkCell.h"

#include <QQmlComponent>

namespace xb {
namespace {

// Compared with a memory's OtherEntityNpcGender: 1 gives "guy" in the reply, and every other value
// gives "girl".
constexpr int MALE_PARTNER = 1;

} // namespace

PlayerTalkScreen::PlayerTalkScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(PlayerNameTitle, "PlayerNameTitle", WidgetKind::Text);
    BindWidget(BackgroundImage, "BackgroundImage");
    BindWidget(AvatarViewItem, "AvatarView");
    BindWidget(Content, "Content");
    BindWidget(WriteSection, "WriteSection");
    BindWidget(LoadingLayout, "LoadingLayout");
    BindWidget(LoadingText, "LoadingText", WidgetKind::Text);
    if (AvatarViewItem) PlayerAvatar = new AvatarView(AvatarViewItem, this);
    // Both bubble templates are properties of the Content item, so without that item they stay
    // null.
    if (Content) {
        MessageCellTemplate = Content->property("messageCellTemplate").value<QQmlComponent*>();
        MessagePlayerCellTemplate = Content->property("messagePlayerCellTemplate").value<QQmlComponent*>();
    }
    ConnectClick("AskForNewsButton", [this] { OnAskForNewsClick(); });
    ConnectClick("CongratulateButton", [this] { OnCongratulateClick(); });
    ConnectClick("CriticizeButton", [this] { OnCriticizeClick(); });
}

void PlayerTalkScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // Coming back keeps the selected player and the hasCoachPickedAChoice flag, so a talk already
    // held on this screen does not open again.
    if (fromBack) {
        UpdateUi();
        return;
    }
    // The cast gives null for missing arguments as well as for arguments of another kind; both
    // close the screen.
    const auto details = std::dynamic_pointer_cast<PlayerDetailsArgs>(args);
    if (!details) {
        Finish(true);
        return;
    }
    if (coachTeam) selectedPlayer = coachTeam->getPlayerById(details->PlayerId);
    if (!selectedPlayer) {
        // An unknown player id, or no coach team, closes the screen a moment later instead of
        // inside the navigation call.
        UiTasks::Delay(this, CLOSE_DELAY_MS, [this] { Finish(true); });
        return;
    }
    UpdateUi();
}

void PlayerTalkScreen::UpdateUi() {
    if (!selectedPlayer || !coachTeam) return;
    if (BackgroundImage) BackgroundImage->setProperty("color", ColorUtils::ParseColor(coachTeam->Color));
    SetText(PlayerNameTitle, selectedPlayer->Name);
    if (PlayerAvatar) PlayerAvatar->SetPlayer(selectedPlayer);
}

// Dereferences both selectedPlayer and coachTeam, so callers must have checked them; the click
// handlers do this before any text is built. The gender words are settled last, from the selected
// player.
std::string PlayerTalkScreen::WithNames(std::string text) const {
    // Typed names stay sealed through the expansion and come back escaped.
    text = TemplateFill::Replace(std::move(text), {{"PLAYER", TemplateFill::Sealed(selectedPlayer->Name)},
                                                   {BaseProceduralTextEngine::COACH_TOKEN,
                                                    TemplateFill::Sealed(coachTeam->CoachName)}});
    return BaseProceduralTextEngine::ReplaceGenderTexts(text, *selectedPlayer);
}

// Without a text engine the templates stay as written, but the names still have to be unsealed
// before the text can be shown.
std::string PlayerTalkScreen::Expanded(const std::string& text) const {
    const auto& engine = DataContainer::Instance().ProceduralTextEngine;
    return engine ? engine->ReplaceAllProceduralText(text) : OutsideText::Unseal(text);
}

// An empty list gives an empty string, so the random pick is not asked to choose from nothing. The
// leak code relies on this and posts nothing for an empty line.
std::string PlayerTalkScreen::Draw(const std::vector<std::string>& lines) const {
    return lines.empty() ? std::string() : RandomExtension::GetRandomElementOfList(lines);
}

void PlayerTalkScreen::OnCongratulateClick() {
    OnMoodTalk(true);
}

void PlayerTalkScreen::OnCriticizeClick() {
    OnMoodTalk(false);
}

// Order matters: the deed is applied before the reply is asked for, so the reply is chosen for the
// player as the deed left him. Asking first would answer from his state before the coach spoke.
void PlayerTalkScreen::OnMoodTalk(bool isCongratulation) {
    if (hasCoachPickedAChoice || !selectedPlayer || !coachTeam) return;
    auto& mirel = MirelEngine::GetInstance();
    const MirelMetadata& tuning = mirel.Metadata();
    AddMessageCell(Draw(isCongratulation ? tuning.ListCongratulateMessages : tuning.ListCriticizeMessages), true);
    mirel.GetNpcPersonnality(*selectedPlayer, true);
    mirel.ApplyDeedToPlayer(isCongratulation ? NpcDeed("Congratulate", NpcDeed::DeedType::Congratulate)
                                             : NpcDeed("Criticize", NpcDeed::DeedType::Criticize),
                            *selectedPlayer);
    const auto reply = isCongratulation ? mirel.GetCongratulateReplyMessage(*selectedPlayer)
                                        : mirel.GetCriticizeReplyMessage(*selectedPlayer);
    // With no reply the player stays silent, yet the talk still counts, because OnTalkStart runs
    // either way.
    if (reply) AddMessageCell(reply->Message, false);
    OnTalkStart(reply);
}

// A reply survives only if the player has a memory, the engine has a message for it, and any club
// it names is still found in the season. In the other cases reply ends up empty and a line from
// ListNoMemoryReplies is used instead.
void PlayerTalkScreen::OnAskForNewsClick() {
    if (hasCoachPickedAChoice || !selectedPlayer || !coachTeam) return;
    auto& mirel = MirelEngine::GetInstance();
    const MirelMetadata& tuning = mirel.Metadata();
    AddMessageCell(Draw(tuning.ListAskWhatsNewMessages), true);
    const auto personality = mirel.GetNpcPersonnality(*selectedPlayer, true);
    const NpcMemory* memory = personality ? personality->GetBestMemory() : nullptr;
    std::optional<NpcMessage> reply;
    std::string text;
    if (!memory) {
        Logger::Log("NPC has no memory to share");
    } else if ((reply = mirel.GetMemoryReplyMessage(*selectedPlayer, *memory))) {
        text = reply->Message;
        // Null has two meanings here: the memory names no club, which is fine, or it names one
        // that cannot be found, which drops the reply below. A missing season counts as not found.
        const auto team = memory->OtherEntityTeamId.empty() || !season ? nullptr
                                                                         : season->GetTeamById(memory->OtherEntityTeamId);
        if (team)
            text = TemplateFill::Replace(std::move(text), {{"TEAM", TemplateFill::FullNameLower(*team)}});
        // A club that has left the league would show its token: he has nothing to tell then.
        else if (!memory->OtherEntityTeamId.empty())
            reply.reset();
        // This may also run after the reply was dropped; that is harmless, since the text is then
        // replaced by a no-memory line.
        if (!memory->OtherEntityNpcName.empty())
            text = TemplateFill::Replace(std::move(text),
                                         {{"RELATION", TemplateFill::Sealed(memory->OtherEntityNpcName)},
                                          {"GIRL", memory->OtherEntityNpcGender == MALE_PARTNER ? "guy" : "girl"}});
    } else {
        // The first branch has taken the null case, so memory can be dereferenced here.
        Logger::Log("No message for that memory of type " +
                    std::to_string(static_cast<int>(memory->Type)));
    }
    // Tests reply and not text, because text may hold a half-filled message at this point. The
    // empty reply also goes on to OnTalkStart, so a no-memory line can't leak.
    if (!reply) text = Draw(tuning.ListNoMemoryReplies);
    AddMessageCell(text, false);
    OnTalkStart(reply);
}

// Common end of every talk, reached once the reply has been chosen. OnNpcTalkedTo must come before
// SaveMirel, or the saved state would not know that this talk took place.
void PlayerTalkScreen::OnTalkStart(const std::optional<NpcMessage>& reply) {
    hasCoachPickedAChoice = true;
    if (WriteSection) WriteSection->setVisible(false);
    auto& mirel = MirelEngine::GetInstance();
    if (const auto personality = mirel.GetNpcPersonnality(*selectedPlayer, true)) personality->OnNpcTalkedTo();
    mirel.SaveMirel();
    AddLeakPersonaMessageIfNeeded(reply);
}

void PlayerTalkScreen::AddLeakPersonaMessageIfNeeded(const std::optional<NpcMessage>& message) {
    if (!message || !message->CanBeLeakedToPress) return;
    // A roll at or above the threshold stops the leak: with a ProbabilityToLeakToPress of 30, a
    // roll of 29 goes on and a roll of 30 ends here.
    if (RandomExtension::RollD100() >= MirelEngine::GetInstance().Metadata().ProbabilityToLeakToPress) return;
    // The feed expands what it posts.
    const auto feed = DataContainer::Instance().GetPersonaEngine();
    if (!feed) return;
    // Press lines come first, posted by a random reporter without a team id. The player's own
    // posts are used only if the message has no press lines at all, and they carry his name and
    // the club's id.
    if (!message->ListLeakedPressMessages.empty()) {
        const std::string text = Draw(message->ListLeakedPressMessages);
        if (!text.empty()) feed->AddGenericMessage(feed->GetRandomReporter(), WithNames(text), true, 0, std::nullopt);
    } else if (!message->ListPlayerTweetMessages.empty()) {
        const std::string text = Draw(message->ListPlayerTweetMessages);
        if (!text.empty()) feed->AddGenericMessage(selectedPlayer->Name, WithNames(text), true, 0, coachTeam->Id);
    }
}

// Showing makes the layout visible before the fade in, or the fade would not be seen. Hiding waits
// for the fade out to end. The loading text needs selectedPlayer to be set.
void PlayerTalkScreen::SetLoading(bool isLoading) {
    if (!LoadingLayout) return;
    if (isLoading) {
        SetText(LoadingText, GetString("mirel_talk_loading", {selectedPlayer->Name}));
        LoadingLayout->setVisible(true);
    }
    // The layout can be destroyed while the fade runs; the QPointer then turns null and the
    // callback does nothing.
    QPointer<QQuickItem> layout = LoadingLayout;
    AnimationUtils::Tween(LoadingLayout, "opacity", isLoading ? 1.0 : 0.0, LOADING_FADE_MS,
                          isLoading ? AnimationUtils::GetShowEase() : AnimationUtils::GetHideEase(),
                          [layout, isLoading] {
                              if (layout && !isLoading) layout->setVisible(false);
                          });
}

// The text is filled in at once and copied into the closure, so a delayed bubble shows the names
// and random choices as they stood at the click.
void PlayerTalkScreen::AddMessageCell(const std::string& text, bool isFromCoach) {
    const std::string filled = Expanded(WithNames(text));
    const auto show = [this, filled, isFromCoach] {
        // An exception is logged and goes no further, so a failed player bubble still reaches the
        // countdown below and the loading layout does not stay up.
        try {
            QQuickItem* bubble = InstantiateTemplate(isFromCoach ? MessageCellTemplate : MessagePlayerCellTemplate,
                                                     Content, true);
            // The cell is a child of its bubble and is deleted along with it.
            if (bubble) (new PlayerTalkCell(bubble, bubble))->SetMessage(filled, *coachTeam, *selectedPlayer, isFromCoach);
        } catch (const std::exception& e) {
            Logger::LogException(e);
        }
    };
    if (isFromCoach) {
        show();
        return;
    }
    // Counts the replies under way so that only the last one hides the loading layout. With two
    // waiting, the first takes the count from 2 to 1 and leaves it up; the second reaches 0 and
    // hides it.
    ++pendingReplies;
    SetLoading(true);
    UiTasks::Delay(this, RandomExtension::NextInt(MIN_REPLY_DELAY_MS, MAX_REPLY_DELAY_MS), [this, show] {
        show();
        if (--pendingReplies == 0) SetLoading(false);
    });
}

} // namespace xb
