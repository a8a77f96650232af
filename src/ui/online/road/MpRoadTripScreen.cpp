/*
 * Shows the current road trip: its town, the franchise standings, the player's guild and how far
 * the travel has come. State is taken from the cache first and then replaced by server replies,
 * each of which updates the member, the cache and the labels in that order. The travel state is
 * not stored; it is worked out from `RoadNextGameTime` in the profile and the clock, on every
 * frame. Joining a guild and paying for fast travel run under a loading layer that their ways out
 * have to hide.
 */
#include "ui/online/road/MpRoadTripScreen.h"

#include "model/StringExtensions.h"
#include "model/Strings.h"
#include "model/TimeUtils.h"
#include "online/MakerServer.h"
#include "online/PellumService.h"
#include "online/VelkornApiHelper.h"
#include "ui/framework/AnimationUtils.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/GameBottomSheet.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/framework/OsTaskHelper.h"
#include "ui/framework/TeamVisuals.h"
#include "ui/online/road/MpRoadPickGuildDialog.h"

#include <QColor>
#include <QVariantList>

namespace xb {
namespace {

// Gives a usable entry for any id. With five entries, 4 gives the last one, while 5 or -1 gives
// the first; an empty list gives a static default, so the returned reference stays valid.
const MpRoadTripMetadata& MetadataAt(int tripId) {
    static const MpRoadTripMetadata none;
    const auto& list = AbstractMpScreen::PackagedAsset<MpRoadTripMetadatas>().ListMetadatas;
    if (tripId >= 0 && tripId < static_cast<int>(list.size())) return list[static_cast<std::size_t>(tripId)];
    return list.empty() ? none : list.front();
}

} // namespace

MpRoadTripScreen::MpRoadTripScreen(QQuickItem* root) : MpModeScreen(root) {
    BindWidget(TripTitle, "TripTitle", WidgetKind::Text);
    BindWidget(TripDescription, "TripDescription", WidgetKind::Text);
    BindWidget(TripPicture, "TripPicture", WidgetKind::Image);
    BindWidget(TripGradient, "TripGradient");
    BindWidget(TownOwnerLabel, "TownOwnerLabel", WidgetKind::Text);
    BindWidget(StatusCard, "StatusCard");
    BindWidget(PlayButtonBackground, "PlayButtonBackground");
    BindWidget(GemsLabel, "GemsLabel", WidgetKind::Text);
    BindWidget(FranchiseLogo, "FranchiseLogo");
    BindWidget(FranchiseName, "FranchiseName", WidgetKind::Text);
    BindWidget(FranchisePointsLabel, "FranchisePointsLabel", WidgetKind::Text);
    BindWidget(GuildArea, "GuildArea");
    BindWidget(GuildLogo, "GuildLogo");
    BindWidget(GuildName, "GuildName", WidgetKind::Text);
    BindWidget(GuildPoints, "GuildPoints", WidgetKind::Text);
    BindWidget(NoGuildButton, "NoGuildButton");
    BindWidget(GuildOptionsPanel, "GuildOptionsPanel");
    BindWidget(JoinTagField, "JoinTagField", WidgetKind::Text);
    BindWidget(FranchiseList, "FranchiseList");
    BindWidget(NextGameLayout, "NextGameLayout");
    BindWidget(NextGameLabel, "NextGameLabel", WidgetKind::Text);
    BindWidget(GemsHint, "GemsHint", WidgetKind::Text);
    BindWidget(ResultLayout, "ResultLayout");
    BindWidget(ResultPointsLabel, "ResultPointsLabel", WidgetKind::Text);
    BindWidget(ResultMoneyLabel, "ResultMoneyLabel", WidgetKind::Text);
    BindWidget(DiscordButton, "DiscordButton");
    // As with any item the scene may lack, a sheet that is not found leaves its pointer null, and
    // the click handlers test for that before opening or hiding it.
    const auto sheet = [this](const char* name) { return qobject_cast<QQuickItem*>(FindObject(name)); };
    if (auto* item = sheet("JoinSheet")) joinSheet = new GameBottomSheet(item, item);
    if (auto* item = sheet("GemsSheet")) gemsSheet = new GameBottomSheet(item, item);
    if (auto* item = sheet("PickGuildSheet")) pickGuildDialog = new MpRoadPickGuildDialog(item, item);
    ConnectClick("GuildArea", [this] { OnGuildClick(); });
    ConnectClick("NoGuildButton", [this] { OnCreateOrJoinGuildClick(); });
    ConnectClick("CreateGuildButton", [this] { OnCreateClick(); });
    ConnectClick("JoinGuildButton", [this] { OnJoinClick(); });
    ConnectClick("BrowseGuildsButton", [this] { OnBrowseGuildsClick(); });
    ConnectClick("CloseOptionsButton", [this] { AnimationUtils::FadeOut(GuildOptionsPanel); });
    ConnectClick("ValidateJoinButton", [this] { OnValidateJoinClick(); });
    ConnectClick("GemsButton", [this] { OnGemsClick(); });
    ConnectClick("ValidateGemsButton", [this] { OnValidateUseGemsClick(); });
    ConnectClick("FranchiseHeader", [this] { OnFranchiseClick(); });
    ConnectClick("TiersButton", [this] { OnTiersClick(); });
    ConnectClick("KarmaButton", [this] { OnKarmaClick(); });
    ConnectClick("DiscordButton", [this] { OnDiscordJoinClick(); });
    ConnectClick("ResultLayout", [this] { OnResultLayoutClick(); });
    // Without a chat address there is nothing to open, so the button is not offered.
    SetVisible(DiscordButton, !MakerServer::CommunityChatUrl().empty());
    if (root) root->setProperty("controller", QVariant::fromValue<QObject*>(this));
}

void MpRoadTripScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    // Arguments count as a pick only on the way back. When the screen is opened forwards, they are
    // left to the base class.
    const auto picked = fromBack ? std::dynamic_pointer_cast<MpJoinGuildResult>(args) : nullptr;
    // Set before the base class runs, so whatever its navigation step triggers already sees the
    // flag for this visit.
    returningWithPick_ = picked != nullptr;
    MpModeScreen::OnNavigateTo(args, fromBack);
    // Without a franchise the method stops here, and a pick brought back is not acted on either.
    if (!currentMpFranchise) return;
    // A cached guild is painted at once only if the profile also names a guild. Otherwise the
    // guild area waits for the server's answer.
    if (guild && currentMpProfile && !currentMpProfile->GuildId.empty()) UpdateGuildUi();
    if (!picked) return;
    if (picked->IsPickingForAttack) {
        // A target chosen in the directory goes straight to the trip's start, without the picker
        // dialog, and never pings the guild.
        StartTripForGame(picked->GamerTag, false);
    } else {
        // The tag is put in the field and validated like a typed one, so both ways share the same
        // clean-up, length check and request.
        SetText(JoinTagField, picked->GamerTag);
        OnValidateJoinClick();
    }
}

void MpRoadTripScreen::TakeCachedState() {
    currentRoadTrip = PellumService::GetRoadTripInfo();
    // Read after the trip, whose id selects the entry. With no cached trip, id 0 supplies a
    // picture and texts until the server answers.
    roadTripMetadata = MetadataAt(currentRoadTrip ? currentRoadTrip->CurrentTripId : 0);
    guild = PellumService::GetPlayerGuild();
}

// The two loads are independent: either may answer first or fail without holding up the other.
void MpRoadTripScreen::StartServerReload() {
    LoadRoadTripInfo();
    LoadGuildInfo();
}

void MpRoadTripScreen::OnFrame() {
    MpModeScreen::OnFrame();
    // Done on every frame so that the countdown moves and the play button comes back at the moment
    // of arrival, with no server reply needed.
    UpdateNextGameTimeLabel();
}

std::string MpRoadTripScreen::EnergyText() const {
    return GetString("mp_road_energy_label", {ModeEnergy()});
}

std::optional<int> MpRoadTripScreen::FirstModifier() const {
    // The trip carries one index; below 0 it has no rule.
    if (!currentRoadTrip || currentRoadTrip->modifiers < 0) return std::nullopt;
    return currentRoadTrip->modifiers;
}

// Zero or less means no trip. The arrival moment itself counts as arrived: for an arrival at 5000,
// 4999 is still Travelling and 5000 is Arrived. ChooseBeforePlay uses the same boundary when it
// lets the game start.
MpRoadTripScreen::TravelState MpRoadTripScreen::GetTravelState(long long nextGameTime, double now) {
    if (nextGameTime <= 0) return TravelState::NoTrip;
    return now < static_cast<double>(nextGameTime) ? TravelState::Travelling : TravelState::Arrived;
}

// The cast drops the part of a minute, so two and a half minutes give 2 and anything under one
// minute gives 0. An arrival that lies a minute or more in the past gives a negative number.
int MpRoadTripScreen::ArrivalNotificationMinutes(long long arrival, double now) {
    const auto span =
        TimeUtils::TimestampToDateTime(static_cast<double>(arrival)) - TimeUtils::TimestampToDateTime(now);
    return static_cast<int>(std::chrono::duration_cast<std::chrono::minutes>(span).count());
}

// " ab12cd3 " becomes "AB12CD3". Only the join field is treated this way; the target picker trims
// its tag but keeps the letter case.
std::string MpRoadTripScreen::NormalizedJoinTag(const QString& typed) {
    return typed.toUpper().trimmed().toStdString();
}

// Fills the parts in order of what they need: first those drawn from the profile and the metadata,
// then the franchise, then those that need a loaded trip. The early return separates the last
// group.
void MpRoadTripScreen::FillModeUi() {
    SetText(GemsLabel, std::to_string(currentMpProfile ? currentMpProfile->RoadHardCurrency : 0));
    if (TripPicture) TripPicture->setProperty("city", QString::fromStdString(roadTripMetadata.Image));
    if (TripGradient) TripGradient->setProperty("tint", QString::fromStdString(roadTripMetadata.Color));
    // A colour with zero alpha would make the accent invisible, so the card then keeps the accent
    // it has.
    if (const QColor accent = ColorUtils::ParseColor(roadTripMetadata.Color);
        StatusCard && accent.alpha() > 0)
        StatusCard->setProperty("accent", accent);
    SetText(TripTitle, roadTripMetadata.Name);
    SetText(TripDescription, roadTripMetadata.Description);
    if (currentMpFranchise) {
        if (FranchiseLogo) {
            // The crest's letters are the franchise's, not those of its logo's key.
            FranchiseLogo->setProperty("initials",
                                       TeamVisuals::initialsOf(QString::fromStdString(currentMpFranchise->Name)));
            FranchiseLogo->setProperty("logo", QString::fromStdString(currentMpFranchise->AltLogo));
            FranchiseLogo->setProperty("teamColor", QString::fromStdString(currentMpFranchise->Color));
        }
        SetText(FranchiseName, currentMpFranchise->Name);
        if (FranchiseName)
            FranchiseName->setProperty("clubColor", ColorUtils::ParseColor(currentMpFranchise->Color));
    }
    // Placed before the test for a trip because the countdown and the play button depend on the
    // profile alone and must be right even when no trip has been loaded.
    UpdateNextGameTimeLabel();
    // The labels are cleared so that no standing from an earlier trip remains. Leaving here also
    // protects DisplayFranchises, which dereferences `currentRoadTrip` without a test.
    if (!currentRoadTrip) {
        SetText(FranchisePointsLabel, std::string());
        SetText(TownOwnerLabel, std::string());
        return;
    }
    // A franchise the server sent no standing for shows none.
    const auto* ranking =
        currentMpFranchise ? currentRoadTrip->GetFranchiseRanking(currentMpFranchise->Id) : nullptr;
    SetText(FranchisePointsLabel, ranking
                                      ? GetString("mp_franchise_ranking_formatter",
                                                  {Strings::getOrdinalFor(ranking->ranking), ranking->points})
                                      : std::string());
    // A null owner is a normal answer for a town nobody holds and gets its own text.
    const MpFranchise* owner = currentRoadTrip->GetOwnerOfCurrentTown(PackagedAsset<MpFranchises>());
    SetText(TownOwnerLabel,
            owner ? GetString("mp_road_owned_by", {owner->Name}) : GetString("mp_road_owned_by_none"));
    DisplayFranchises();
}

// Turns the arrival time into what the card offers. A missing profile counts as arrival 0 and so
// as no trip.
void MpRoadTripScreen::UpdateNextGameTimeLabel() {
    if (!StatusCard) return;
    const long long arrival = currentMpProfile ? currentMpProfile->RoadNextGameTime : 0;
    const TravelState state = GetTravelState(arrival, TimeUtils::GetCurrentTimestamp());
    // The button is hidden only on the way. Without a trip a click leads to the choice of a
    // target; after the arrival it starts the game.
    SetVisible(PlayButtonBackground, state != TravelState::Travelling);
    StatusCard->setProperty("playText", QString::fromStdString(GetString(state == TravelState::Arrived
                                                                             ? "mp_road_start_game_ready"
                                                                             : "mp_road_start_game")));
    SetVisible(NextGameLayout, state == TravelState::Travelling);
    // The text is written only while its layout is shown. GetRemainingDuration may return no
    // value, for which the label reads 00:00.
    if (state == TravelState::Travelling)
        SetText(NextGameLabel,
                GetString("mp_road_guild_game_travel",
                          {TimeUtils::GetRemainingDuration(static_cast<double>(arrival), NEXT_GAME_FORMATTER)
                               .value_or("00:00")}));
}

// Lists the other franchises in the order of the packaged asset, not by rank. The list comes from
// the asset so that a franchise without a standing in this trip still appears, with its ranking
// and points left blank.
void MpRoadTripScreen::DisplayFranchises() {
    QVariantList rows;
    for (const auto& franchise : PackagedAsset<MpFranchises>().ListFranchises) {
        // The user's own franchise already has its place in the header.
        if (currentMpFranchise && franchise.Id == currentMpFranchise->Id) continue;
        const MpTournamentFranchiseRanking* standing = nullptr;
        // The first entry with the franchise's id is taken. `standing` points into the trip's
        // list, which stays unchanged while the row is built.
        for (const auto& entry : currentRoadTrip->ListFranchisePoints)
            if (entry.id == franchise.Id) {
                standing = &entry;
                break;
            }
        // The scene reads these values by key, so a renamed key has to be renamed in the list's
        // delegate too.
        rows.push_back(QVariantMap{
            {QStringLiteral("id"), franchise.Id},
            {QStringLiteral("name"), QString::fromStdString(franchise.Name)},
            {QStringLiteral("logo"), QString::fromStdString(franchise.AltLogo)},
            {QStringLiteral("color"), QString::fromStdString(franchise.Color)},
            {QStringLiteral("ranking"),
             standing ? QString::fromStdString(Strings::getOrdinalFor(standing->ranking)) : QString()},
            {QStringLiteral("points"), standing ? QString::number(standing->points) : QString()}});
    }
    if (FranchiseList) FranchiseList->setProperty("model", rows);
}

// Expects a non-null trip. The metadata has to follow the new id before UpdateUi, or the new trip
// would be painted with the old town's name and picture.
void MpRoadTripScreen::TakeTrip(std::shared_ptr<MpRoadTrip> trip) {
    currentRoadTrip = std::move(trip);
    roadTripMetadata = MetadataAt(currentRoadTrip->CurrentTripId);
    PellumService::SaveRoadTripInfo(currentRoadTrip);
    UpdateUi();
}

void MpRoadTripScreen::LoadRoadTripInfo() {
    const QPointer<MpRoadTripScreen> self(this);
    const bool started = StartRequest([&] {
        VelkornApiHelper::GetRoadTripInfo(
            GetSessionId().value_or(""), [self](const VelkornApiHelper::Task<MpRoadTrip>& task) {
                if (!self) return;
                // The result is lifted out of the try so that a thrown error and an empty reply
                // end in the same toast. In both cases the trip already shown stays.
                std::optional<MpRoadTrip> trip;
                try {
                    trip = task.get();
                } catch (const std::exception& e) {
                    Logger::LogException(e);
                }
                if (trip)
                    self->TakeTrip(std::make_shared<MpRoadTrip>(std::move(*trip)));
                else
                    self->ToastWithTranslation("tournament_load_error");
            });
    });
    // If the request never started, its handler cannot report the failure, so the same toast is
    // shown here.
    if (!started) ToastWithTranslation("tournament_load_error");
}

void MpRoadTripScreen::LoadGuildInfo() {
    const QPointer<MpRoadTripScreen> self(this);
    // Each load gets its own number, and only the holder of the latest may answer. If load 3 is
    // under way and a join raises the counter to 4, the answer to 3 is dropped, although it may
    // still say that the user has no guild.
    const int generation = ++guildGeneration_;
    StartRequest([&] {
        VelkornApiHelper::GetGuildInfo(GetSessionId().value_or(""),
                                       [self, generation](const VelkornApiHelper::Task<MpGuild>& task) {
                                           // A load overtaken by a newer load or by a join says nothing new.
                                           if (!self || generation != self->guildGeneration_) return;
                                           try {
                                               const auto reply = task.get();
                                               // Only the server's own "no" means no guild; silence keeps the
                                               // one known.
                                               if (!reply) return;
                                               if (reply->success) {
                                                   self->guild = std::make_shared<MpGuild>(*reply);
                                                   PellumService::SavePlayerGuild(self->guild);
                                               } else {
                                                   // The cache and the member are cleared together, or
                                                   // the next read of the cache would bring the lost
                                                   // guild back.
                                                   PellumService::DeletePlayerGuild();
                                                   self->guild.reset();
                                               }
                                               // Only the guild area is repainted, since nothing
                                               // else on this screen is drawn from the guild's
                                               // reply.
                                               self->UpdateGuildUi();
                                           } catch (const std::exception& e) {
                                               Logger::LogException(e);
                                           }
                                       });
    });
}

// Switches between two faces of the same area: the guild's name and points, or the button for
// users without one. The area is made visible first, since either face needs it.
void MpRoadTripScreen::UpdateGuildUi() {
    if (!GuildArea) return;
    GuildArea->setVisible(true);
    SetVisible(NoGuildButton, !guild);
    SetVisible(GuildName, guild != nullptr);
    SetVisible(GuildPoints, guild != nullptr);
    if (GuildLogo)
        GuildLogo->setProperty("logo", QString::fromStdString(guild ? guild->Logo : std::string()));
    if (!guild) return;
    SetText(GuildName, guild->Name);
    SetText(GuildPoints, GetString("mp_road_guild_points", {guild->Points}));
}

// Opens the guild screen for a member and the create-or-join options for anyone else. OnJoinReply
// calls it too, right after setting `guild`, to take a new member straight to the guild.
void MpRoadTripScreen::OnGuildClick() {
    if (guild) {
        NavigateToScreen("MP/Road/MpRoadGuild");
        return;
    }
    AnimationUtils::FadeIn(GuildOptionsPanel, true);
}

void MpRoadTripScreen::OnCreateOrJoinGuildClick() {
    AnimationUtils::FadeIn(GuildOptionsPanel, true);
}

void MpRoadTripScreen::OnCreateClick() {
    // Hidden at once instead of faded, so the options are not still open when the user comes back
    // from the next screen.
    SetVisible(GuildOptionsPanel, false);
    NavigateToScreen("MP/Road/MpRoadCreateGuild");
}

void MpRoadTripScreen::OnJoinClick() {
    SetVisible(GuildOptionsPanel, false);
    if (joinSheet) joinSheet->Show();
}

void MpRoadTripScreen::OnBrowseGuildsClick() {
    SetVisible(GuildOptionsPanel, false);
    // The argument is false because the visit is for a guild to join; the target picker opens the
    // same directory with true. OnNavigateTo handles the guild brought back.
    NavigateToScreen("MP/Road/MpGuildsLeaderboardsScreen", std::make_shared<MpGuildsLeaderboardsArgs>(false));
}

// Serves both the sheet's button and a guild brought back from the directory. The tag is checked
// only for its least length, and whether such a guild exists is left to the server.
void MpRoadTripScreen::OnValidateJoinClick() {
    const std::string tag =
        NormalizedJoinTag(JoinTagField ? JoinTagField->property("text").toString() : QString());
    if (static_cast<int>(tag.size()) < MIN_JOIN_TAG_LENGTH) {
        ToastWithTranslation("mp_road_guild_join_error_format");
        // The sheet has not been hidden yet, so the user can correct the tag and try again.
        return;
    }
    if (joinSheet) joinSheet->Hide(true);
    StartLoading(GetString("mp_road_guild_generic_loading"));
    const QPointer<MpRoadTripScreen> self(this);
    const bool started = StartRequest([&] {
        VelkornApiHelper::JoinGuild(GetSessionId().value_or(""), tag,
                                    [self](const VelkornApiHelper::Task<MpGuild>& task) {
                                        if (!self) return;
                                        // A failed request leaves this empty, just like a missing
                                        // reply, so OnJoinReply has one case for "no answer".
                                        std::optional<MpGuild> reply;
                                        try {
                                            reply = task.get();
                                        } catch (const std::exception& e) {
                                            Logger::LogException(e);
                                        }
                                        self->OnJoinReply(reply);
                                    });
    });
    // Goes through the same method as a real reply because the loading layer is already up and has
    // to be taken down there.
    if (!started) OnJoinReply(std::nullopt);
}

// Handles the three outcomes of a join. No reply is a network error, a reply without `success` is
// the server's refusal and is shown as such, and only a success changes the guild.
void MpRoadTripScreen::OnJoinReply(const std::optional<MpGuild>& reply) {
    HideLoading();
    if (!reply) {
        DisplayNetworkError();
        return;
    }
    if (!reply->success) {
        DisplayMpError(*reply);
        return;
    }
    // Makes guild loads started before the join out of date. Without it, an older "no guild"
    // answer arriving now would delete the guild just joined.
    ++guildGeneration_;
    guild = std::make_shared<MpGuild>(*reply);
    // The cache must be written before OnGuildClick: the guild screen reads its guild from there
    // on opening and closes again with a toast if it finds none.
    PellumService::SavePlayerGuild(guild);
    UpdateGuildUi();
    OnGuildClick();
    SendEvent("EVENT_ROAD_GUILD_JOINED");
}

// Only explains the price and asks for confirmation; nothing is spent until
// OnValidateUseGemsClick. Without an arrival time there is no travel to shorten.
void MpRoadTripScreen::OnGemsClick() {
    if (!currentMpProfile || currentMpProfile->RoadNextGameTime <= 0) {
        ToastWithTranslation("mp_road_gems_use_hint_no_game");
        return;
    }
    // With no trip loaded the hint shows a price of 0, but the confirmation then sends nothing.
    const int price = currentRoadTrip ? currentRoadTrip->GuildMetadatas.FastTravelHardCurrencyPrice : 0;
    SetText(GemsHint, StringExtensions::FromHtml(GetString("mp_road_gems_use_hint", {price})));
    if (gemsSheet) gemsSheet->Show();
}

void MpRoadTripScreen::OnValidateUseGemsClick() {
    // Without a trip shown the price is unknown: nothing is sent.
    if (!currentRoadTrip || !currentMpProfile) return;
    // Having exactly the price is enough: with a price of 5, a balance of 5 is sent and 4 is
    // refused. This uses the last known balance and spares a request; the gems are not deducted
    // here.
    if (currentMpProfile->RoadHardCurrency < currentRoadTrip->GuildMetadatas.FastTravelHardCurrencyPrice) {
        ToastWithTranslation("mp_road_gems_use_error_amount");
        return;
    }
    if (gemsSheet) gemsSheet->Hide(true);
    StartLoading(GetString("mp_road_guild_generic_loading"));
    const QPointer<MpRoadTripScreen> self(this);
    const bool started = StartRequest([&] {
        VelkornApiHelper::UseGemsForFastTravel(GetSessionId().value_or(""),
                                               [self](const VelkornApiHelper::Task<MpApiResponse>& task) {
                                                   if (!self) return;
                                                   try {
                                                       const auto reply = task.get();
                                                       if (!reply || !reply->success) {
                                                           // `reply` may be empty here, as a missing answer and
                                                           // a refusal share this branch.
                                                           self->DisplayMpError(reply);
                                                           self->HideLoading();
                                                           return;
                                                       }
                                                       // The new arrival time and balance come with the
                                                       // account, not with this reply. The layer therefore
                                                       // stays up until the account has answered, and the
                                                       // success is announced only then.
                                                       self->LoadUserInfo([self](bool) {
                                                           // Checked again because this is a second wait,
                                                           // during which the screen may have been destroyed.
                                                           if (!self) return;
                                                           self->ToastWithTranslation("mp_road_gems_success");
                                                           // Runs whether or not the account was loaded, since
                                                           // the server has already accepted the fast travel.
                                                           // After a failed load the old values stay on screen
                                                           // until a later reload.
                                                           self->UpdateUi();
                                                           self->SendEvent("EVENT_ROAD_GEMS_FAST_TRAVEL");
                                                           self->HideLoading();
                                                       });
                                                   } catch (const std::exception& e) {
                                                       Logger::LogException(e);
                                                       self->HideLoading();
                                                   }
                                               });
    });
    // With no request under way no handler will hide the layer, so it is done here.
    if (!started) HideLoading();
}

void MpRoadTripScreen::OnLeaderboardClick() {
    // Only the event is particular to this mode; opening the leaderboard is left to the base
    // class.
    SendEvent("EVENT_ROAD_LEADERBOARDS");
    MpModeScreen::OnLeaderboardClick();
}

// The header stands for the user's own franchise, so the id is taken from there. Before a
// franchise is known the click does nothing.
void MpRoadTripScreen::OnFranchiseClick() {
    if (currentMpFranchise) OnFranchiseClick(currentMpFranchise->Id);
}

void MpRoadTripScreen::OnFranchiseClick(int franchiseId) {
    NavigateToScreen("MP/MpFranchise", std::make_shared<MpFranchiseArgs>(franchiseId));
}

void MpRoadTripScreen::OnTiersClick() {
    SendEvent("EVENT_ROAD_TIERS");
    ToastWithTranslation("mp_road_tiers_hint");
}

void MpRoadTripScreen::OnKarmaClick() {
    SendEvent("EVENT_ROAD_KARMA");
    ToastWithTranslation("mp_road_tiers_karma_hint");
}

void MpRoadTripScreen::OnDiscordJoinClick() {
    const std::string url = MakerServer::CommunityChatUrl();
    // The address is read again at the click and tested again, so the handler does not rely on the
    // button having been hidden.
    if (!url.empty()) OsTaskHelper::OpenLink(url);
}

} // namespace xb
