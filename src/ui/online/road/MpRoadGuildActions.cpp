// The guild screen's member actions: kicking, leaving, opening the guild to
// candidates, the header's buttons and the history page.

#include "online/PellumService.h"
#include "ui/framework/GameBottomSheet.h"
#include "ui/framework/GenericStringPickerPopup.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/framework/OsTaskHelper.h"
#include "ui/online/road/MpGuildHistoryCell.h"
#include "ui/online/road/MpRoadGuildScreen.h"

#include <QFuture>
#include <QVariantList>
#include <algorithm>

namespace xb {

// The admin is left out by his tag, so he cannot be offered for kicking; the other members keep
// their order.
std::vector<PellumUser> MpRoadGuildScreen::KickCandidates(const MpGuild& guild) {
    std::vector<PellumUser> candidates;
    std::copy_if(guild.ListUsers.begin(), guild.ListUsers.end(), std::back_inserter(candidates),
                 [&](const PellumUser& user) { return user.gamerTag != guild.AdminId; });
    return candidates;
}

// Leads through three steps: the picker names a member, OnUserToKickSelected asks for
// confirmation, and OnValidateKickUserClick sends the request.
void MpRoadGuildScreen::OnKickPlayerClick() {
    if (!IsAdmin() || !picker) return;
    const auto candidates = KickCandidates(*guild);
    std::vector<std::string> entries;
    // The tag is added so that two members with the same team name can be told apart.
    for (const auto& user : candidates)
        entries.push_back(user.GetTeamName() + " (" + user.gamerTag + ")");
    const QPointer<MpRoadGuildScreen> self(this);
    // The candidates are captured by value along with the picker's entries. The index therefore
    // still means the same member if the guild is loaded again while the picker is open. A
    // negative index picks nobody.
    picker->Show(GetString("mp_road_guild_kick"), entries, -1).then(this, [self, candidates](int picked) {
        if (!self || picked < 0 || picked >= static_cast<int>(candidates.size())) return;
        self->OnUserToKickSelected(candidates[static_cast<std::size_t>(picked)]);
    });
}

void MpRoadGuildScreen::OnUserToKickSelected(const PellumUser& user) {
    // The whole user is kept, because the confirmation arrives later through a separate click that
    // carries no member.
    selectedUserToBeKicked = user;
    SetText(KickHint, GetString("mp_road_guild_kick_hint", {user.GetTeamName()}));
    if (kickSheet) kickSheet->Show();
}

void MpRoadGuildScreen::OnValidateKickUserClick() {
    if (kickSheet) kickSheet->Hide(true);
    if (!selectedUserToBeKicked) return;
    // The tag is copied out before the request, so the reply removes the member who was sent even
    // if the selection has changed since.
    const std::string tag = selectedUserToBeKicked->gamerTag;
    const QPointer<MpRoadGuildScreen> self(this);
    StartLoading(GetString("mp_road_guild_generic_loading"));
    // Runs only once a reply could be read, and clears the selection so that a later confirmation
    // needs a new pick. An exception skips it and the selection stays.
    const auto done = [self] {
        self->selectedUserToBeKicked.reset();
        self->SendEvent("EVENT_ROAD_GUILD_KICK");
    };
    const bool started = StartRequest([&] {
        VelkornApiHelper::KickUser(GetSessionId().value_or(""), tag,
                                   [self, tag, done](const VelkornApiHelper::Task<MpApiResponse>& task) {
                                       if (!self) return;
                                       try {
                                           const auto reply = task.get();
                                           // The guild is tested again because it may have been
                                           // dropped while the request was under way.
                                           if (reply && reply->success && self->guild) {
                                               auto& users = self->guild->ListUsers;
                                               // The member is taken out of the list on the device,
                                               // so the screen is right without loading the guild
                                               // again. remove_if only moves the others forward;
                                               // erase then cuts off the tail.
                                               users.erase(std::remove_if(users.begin(), users.end(),
                                                                          [&](const PellumUser& user) {
                                                                              return user.gamerTag == tag;
                                                                          }),
                                                           users.end());
                                               self->UpdateUi();
                                               self->ToastWithTranslation("mp_road_guild_kick_success");
                                           } else {
                                               self->ToastWithTranslation("mp_road_guild_generic_error");
                                           }
                                           self->HideLoading();
                                           done();
                                       } catch (const std::exception& e) {
                                           Logger::LogException(e);
                                           self->ToastWithTranslation("mp_road_guild_generic_error");
                                           self->HideLoading();
                                       }
                                   });
    });
    // Once the request has started, its callback hides the loading state; otherwise no callback
    // will come and it must be hidden here.
    if (started) return;
    ToastWithTranslation("mp_road_guild_generic_error");
    HideLoading();
}

void MpRoadGuildScreen::OnLeaveFranchiseClick() {
    // The text is set before the sheet opens, and an admin gets his own wording.
    SetText(LeaveHint, GetString(IsAdmin() ? "mp_road_guild_leave_hint_admin" : "mp_road_guild_leave_hint"));
    if (leaveSheet) leaveSheet->Show();
}

// Sends the confirmed leave through SendChange. Only on success is the cached guild deleted, and
// that comes before the screen closes, so a screen that reads the cache afterwards does not find
// the guild just left.
void MpRoadGuildScreen::OnValidateLeaveFranchiseClick() {
    if (leaveSheet) leaveSheet->Hide(true);
    const QPointer<MpRoadGuildScreen> self(this);
    SendChange([](const Reply& reply) { VelkornApiHelper::LeaveGuild(GetSessionId().value_or(""), reply); },
               [self](const MpApiResponse&) {
                   self->SendEvent("EVENT_ROAD_GUILD_LEAVE");
                   PellumService::DeletePlayerGuild();
                   self->Finish(true);
               },
               true);
}

void MpRoadGuildScreen::OnOpenOrCloseGuild() {
    if (!IsAdmin()) return;
    // The wanted state is fixed before sending and captured by both lambdas. What is stored after
    // success is therefore the value that was asked for, not a second flip of whatever the flag
    // holds by then.
    const bool isOpen = !guild->IsOpenToCandidates;
    const QPointer<MpRoadGuildScreen> self(this);
    SendChange(
        [isOpen](const Reply& reply) {
            VelkornApiHelper::OpenOrCloseSubmissions(isOpen, GetSessionId().value_or(""), reply);
        },
        [self, isOpen](const MpApiResponse&) {
            if (!self->guild) return;
            self->guild->IsOpenToCandidates = isOpen;
            // The cached guild is saved too, since the edit form reads its open flag from there.
            PellumService::SavePlayerGuild(self->guild);
            self->ToastWithTranslation(isOpen ? "mp_road_guild_open_submissions_hint"
                                              : "mp_road_guild_close_submissions_hint");
            self->UpdateUi();
        },
        true);
}

void MpRoadGuildScreen::OnTagClick() {
    if (!guild) return;
    // The shared text wraps the tag in a translated sentence, while the clipboard gets the bare
    // tag, ready to be pasted.
    OsTaskHelper::ShareText(GetString("mp_road_title"),
                            GetString("mp_road_guild_tag_share", {guild->GuildId}));
    OsTaskHelper::CopyToClipboard(guild->GuildId);
    SendEvent("EVENT_ROAD_GUILD_TAG_CLICK");
}

void MpRoadGuildScreen::OnEditClick() {
    // No argument is needed: the form finds the cached guild itself and so opens for editing.
    if (IsAdmin()) NavigateToScreen("MP/Road/MpRoadCreateGuild");
}

void MpRoadGuildScreen::OnKarmaClick() {
    ToastWithTranslation("mp_road_tiers_karma_hint");
}

void MpRoadGuildScreen::OnHelpClick() {
    auto args = std::make_shared<HelpArgs>();
    args->IsRoadTrip = true;
    NavigateToScreen("More/Help", std::move(args));
}

// Reads the guild without a test, so callers must make sure that there is one.
void MpRoadGuildScreen::UpdateHistoryUi() {
    QVariantList rows;
    const auto& histories = guild->ListHistories;
    // Takes the entries from the front of the list, at most HISTORY_PREVIEW_COUNT of them; a
    // shorter history is shown whole.
    const std::size_t shown = std::min<std::size_t>(histories.size(), HISTORY_PREVIEW_COUNT);
    for (std::size_t i = 0; i < shown; ++i)
        rows.push_back(MpGuildHistoryCell::SetHistory(histories[i]));
    if (HistoryList) HistoryList->setProperty("model", rows);
}

void MpRoadGuildScreen::OnLoadMoreHistoryClick() {
    // The history screen takes its guild from PellumService, so nothing is handed over.
    NavigateToScreen("MP/Road/MpRoadGuildHistory");
}

} // namespace xb
