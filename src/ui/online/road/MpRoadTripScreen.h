#pragma once
// The road trip's hub: the week's trip and its town, the franchises'
// standings, the mode's lines (contest countdown, the trip's rule, road-trip
// energy and rank), the user's gems and guild, and the play button, which
// follows the travel state read from the account's arrival time on every
// frame. A game is played in two phases: a start against a picked guild,
// answered with an arrival time, and the game at the arrival, played through
// the mode screen's steps.

#include "online/MpGameScore.h"
#include "online/MpGuild.h"
#include "online/MpRoadTrip.h"
#include "online/MpRoadTripMetadatas.h"
#include "ui/online/MpModeScreen.h"

#include <memory>
#include <optional>
#include <string>

namespace xb {

class GameBottomSheet;
class MpRoadPickGuildDialog;

class MpRoadTripScreen : public MpModeScreen {
    Q_OBJECT

public:
    static constexpr int MIN_JOIN_TAG_LENGTH = 7;
    static constexpr const char* NEXT_GAME_FORMATTER = "{0:mm\\:ss}";
    static constexpr const char* LEADERBOARD_ID = "roadTripPoints";

    enum class TravelState { NoTrip, Travelling, Arrived };

    explicit MpRoadTripScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    void OnFrame() override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_MP_ROAD"; }

    static TravelState GetTravelState(long long nextGameTime, double now);
    // Whole minutes from `now` to the arrival, the fraction dropped.
    static int ArrivalNotificationMinutes(long long arrival, double now);
    // The join sheet's tag: upper-cased, then trimmed.
    static std::string NormalizedJoinTag(const QString& typed);

    void UpdateNextGameTimeLabel();
    void LoadRoadTripInfo();
    void LoadGuildInfo();
    void UpdateGuildUi();
    void OnGuildClick();
    void OnCreateOrJoinGuildClick();
    void OnCreateClick();
    void OnJoinClick();
    // The guild directory, to find a guild to join.
    void OnBrowseGuildsClick();
    void OnValidateJoinClick();
    void OnGemsClick();
    void OnValidateUseGemsClick();
    void OnLeaderboardClick() override;
    void OnFranchiseClick();
    Q_INVOKABLE void OnFranchiseClick(int franchiseId);
    void OnTiersClick();
    void OnKarmaClick();
    void OnDiscordJoinClick();

    // The games.
    void PickGuildForGame();
    void StartTripForGame(const std::optional<std::string>& guildId, bool isPinging);
    void OnResultLayoutClick();

    const std::shared_ptr<MpGuild>& Guild() const { return guild; }
    const std::shared_ptr<MpRoadTrip>& RoadTrip() const { return currentRoadTrip; }
    MpRoadPickGuildDialog* PickGuildDialog() const { return pickGuildDialog; }

    QPointer<QQuickItem> TripTitle;
    QPointer<QQuickItem> TripDescription;
    QPointer<QQuickItem> TripPicture;
    QPointer<QQuickItem> TripGradient;
    QPointer<QQuickItem> TownOwnerLabel;
    QPointer<QQuickItem> StatusCard;
    QPointer<QQuickItem> PlayButtonBackground;
    QPointer<QQuickItem> GemsLabel;
    QPointer<QQuickItem> FranchiseLogo;
    QPointer<QQuickItem> FranchiseName;
    QPointer<QQuickItem> FranchisePointsLabel;
    QPointer<QQuickItem> GuildArea;
    QPointer<QQuickItem> GuildLogo;
    QPointer<QQuickItem> GuildName;
    QPointer<QQuickItem> GuildPoints;
    QPointer<QQuickItem> NoGuildButton;
    QPointer<QQuickItem> GuildOptionsPanel;
    QPointer<QQuickItem> JoinTagField;
    QPointer<QQuickItem> FranchiseList;
    QPointer<QQuickItem> NextGameLayout;
    QPointer<QQuickItem> NextGameLabel;
    QPointer<QQuickItem> GemsHint;
    QPointer<QQuickItem> ResultLayout;
    QPointer<QQuickItem> ResultPointsLabel;
    QPointer<QQuickItem> ResultMoneyLabel;
    QPointer<QQuickItem> DiscordButton;

protected:
    bool CanOpen() override { return currentMpFranchise.has_value(); }
    bool HasModeState() const override { return currentRoadTrip != nullptr; }
    void TakeCachedState() override;
    // The guild screens above may have changed the cached guild.
    bool TakesCacheOnReturn() const override { return true; }
    // Without a trip the first one's display data is shown until the server sends one.
    bool NeedsCachedState() const override { return false; }
    void StartServerReload() override;
    bool ReloadsAccountAtOpening() const override { return !returningWithPick_; }
    std::string LeaderboardId() const override { return LEADERBOARD_ID; }
    int ModeEnergy() const override { return currentMpProfile ? currentMpProfile->RoadTripEnergy : 0; }
    // The server keeps the daily allowance to itself: the energy line shows what is left.
    int MaxEnergy() const override { return 0; }
    std::string EnergyText() const override;
    std::int64_t EndTimeMs() const override { return currentRoadTrip ? currentRoadTrip->endDate : 0; }
    std::string CountdownKey() const override { return "tournament_end_label_formatter"; }
    std::optional<int> FirstModifier() const override;
    // A guild first; then the pick of a target, or the game once the bus has arrived.
    void ChooseBeforePlay(std::function<void(int side)> play) override;
    void SendPlayRequest(int side) override;
    std::string TravelTitle() const override { return GetString("mp_road_title"); }
    void BeforeScoreScreen(const MpGameScore& score) override;
    void AfterResult(std::function<void()> done) override;
    void SendPlayEvents(const MpGameScore& score) override;
    void FillModeUi() override;

private:
    void DisplayFranchises();
    void OnJoinReply(const std::optional<MpGuild>& reply);
    void OnTripStarted(const MpApiResponse& reply);
    void TakeTrip(std::shared_ptr<MpRoadTrip> trip);

    std::shared_ptr<MpRoadTrip> currentRoadTrip;
    MpRoadTripMetadata roadTripMetadata;
    std::shared_ptr<MpGuild> guild;
    GameBottomSheet* joinSheet = nullptr;
    GameBottomSheet* gemsSheet = nullptr;
    MpRoadPickGuildDialog* pickGuildDialog = nullptr;
    // Counts the guild loads and joins, so that only the newest one's answer is taken.
    int guildGeneration_ = 0;
    // This opening brings back a guild picked on the directory or its popup.
    bool returningWithPick_ = false;
    // The gold of the last game reply, for its result layout.
    int goldReward_ = 0;
};

} // namespace xb
