#pragma once
// The road trip's hub: the week's trip and its town, the franchises'
// standings, the contest countdown, the user's road-trip energy, gems and
// guild, and the play button, which follows the travel state read from the
// account's arrival time on every frame. A game is played in two phases: a
// start against a picked guild, answered with an arrival time, and the game
// at the arrival, shown through the travel sheet and the game-score screen.

#include "online/MpGameScore.h"
#include "online/MpGuild.h"
#include "online/MpRoadTrip.h"
#include "online/MpRoadTripMetadatas.h"
#include "ui/online/AbstractMpScreen.h"

#include <memory>
#include <optional>
#include <string>

namespace xb {

class GameBottomSheet;
class MpGameTravelDialog;
class MpRoadPickGuildDialog;

class MpRoadTripScreen : public AbstractMpScreen {
    Q_OBJECT

public:
    static constexpr int CLOSE_DELAY_MS = 32;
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

    void UpdateUi();
    void UpdateContestEndLabel();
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
    void OnLeaderboardsClick();
    void OnFranchiseClick();
    Q_INVOKABLE void OnFranchiseClick(int franchiseId);
    void OnTiersClick();
    void OnKarmaClick();
    void OnDiscordJoinClick();

    // The games.
    void OnPlayGameClick();
    void PickGuildForGame();
    void StartTripForGame(const std::optional<std::string>& guildId, bool isPinging);
    void PlayGameAtTripArrival();
    void DisplayMpResultAfterTravel(std::shared_ptr<MpRoadGameScore> result);
    void DisplayResultLayout(const MpRoadGameScore& result);
    void OnResultLayoutClick();

    const std::shared_ptr<MpGuild>& Guild() const { return guild; }
    const std::shared_ptr<MpRoadTrip>& RoadTrip() const { return currentRoadTrip; }
    MpRoadPickGuildDialog* PickGuildDialog() const { return pickGuildDialog; }

    QPointer<QQuickItem> TripTitle;
    QPointer<QQuickItem> TripDescription;
    QPointer<QQuickItem> TripPicture;
    QPointer<QQuickItem> TripGradient;
    QPointer<QQuickItem> TownOwnerLabel;
    QPointer<QQuickItem> ModifiersLabel;
    QPointer<QQuickItem> ContestEndLabel;
    QPointer<QQuickItem> EnergyLabel;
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
    QPointer<QQuickItem> ActionsLayout;
    QPointer<QQuickItem> PlayButton;
    QPointer<QQuickItem> NextGameLayout;
    QPointer<QQuickItem> NextGameLabel;
    QPointer<QQuickItem> GemsHint;
    QPointer<QQuickItem> ResultLayout;
    QPointer<QQuickItem> ResultPointsLabel;
    QPointer<QQuickItem> ResultMoneyLabel;
    QPointer<QQuickItem> DiscordButton;

private:
    void DisplayFranchises();
    void CloseSoon();
    // The loading layer over the actions, which fade out while it shows and
    // come back 200 ms after it ends.
    void ShowActionLoading(const std::string& message);
    void HideActionLoading();
    void OnJoinReply(const std::optional<MpGuild>& reply);
    void OnTripStarted(const MpApiResponse& reply);
    void OnGamePlayed(std::shared_ptr<MpRoadGameScore> result);
    void TakeTrip(std::shared_ptr<MpRoadTrip> trip);

    std::shared_ptr<MpRoadTrip> currentRoadTrip;
    MpRoadTripMetadata roadTripMetadata;
    std::shared_ptr<MpGuild> guild;
    GameBottomSheet* joinSheet = nullptr;
    GameBottomSheet* gemsSheet = nullptr;
    MpGameTravelDialog* travelDialog = nullptr;
    MpRoadPickGuildDialog* pickGuildDialog = nullptr;
    int actionGeneration_ = 0;
    // Counts the guild loads and joins, so that only the newest one's answer is taken.
    int guildGeneration_ = 0;
};

} // namespace xb
