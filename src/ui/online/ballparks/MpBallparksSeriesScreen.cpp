/*
 * Shows one shared ballpark record and replaces it whole with each good server reply. The record
 * comes first from the cache, then from LoadBallparkInfo, which goes on to CreateBallpark when the
 * server has none. Upgrades and attacks follow one pattern: raise the loading layer, send the
 * request, and in the answer either report the failure or save the new record, show it and drop
 * the layer. shownCount_ ties these paths together, since a slow load compares it to find out
 * whether its answer is out of date.
 */
#include "ui/online/ballparks/MpBallparksSeriesScreen.h"

#include "model/TimeUtils.h"
#include "online/PellumService.h"
#include "stadium/StadiumEngine.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/ItemProperties.h"
#include "ui/online/ballparks/MpBallparkBuildingCell.h"
#include "ui/online/ballparks/MpBallparkOpponentsPopup.h"
#include "ui/online/ballparks/MpBallparkUpgradeSheet.h"

#include <stdexcept>

namespace xb {
namespace {

// The layout's cells are looked up as BuildingCell0 to BuildingCell2.
constexpr int BUILDING_COUNT = 3;

// The reply of a finished request, or none when it failed or brought nothing.
template <class T> std::optional<T> ReplyOf(const VelkornApiHelper::Task<T>& task) {
    // An exception from get() ends here as an empty optional, so the answers below need one test
    // for a failed request and a missing value.
    try {
        return task.get();
    } catch (const std::exception& e) {
        Logger::LogException(e);
        return std::nullopt;
    }
}

// Uses the same test as AttackText: a time is reached once no remaining duration comes back for
// it.
bool IsReached(long long timeMs) {
    return !TimeUtils::GetRemainingDuration(static_cast<double>(timeMs));
}

} // namespace

MpBallparksSeriesScreen::MpBallparksSeriesScreen(QQuickItem* root) : MpModeScreen(root, {.countdown = false, .specialRule = false, .rank = false, .energy = false}) {
    BindWidget(NameLabel, "BallparkNameLabel", WidgetKind::Text);
    BindWidget(TierLabel, "BallparkTierLabel", WidgetKind::Text);
    BindWidget(LevelLabel, "BallparkLevelLabel", WidgetKind::Text);
    BindWidget(GoldLabel, "BallparkGoldLabel", WidgetKind::Text);
    BindWidget(AttackLabel, "AttackLabel", WidgetKind::Text);
    for (int i = 0; i < BUILDING_COUNT; ++i) {
        const std::string name = "BuildingCell" + std::to_string(i);
        // A cell the layout lacks is skipped, so a position in BuildingCells need not equal a
        // building id; FillModeUi asks each cell for its own id.
        if (auto* cell = qobject_cast<QQuickItem*>(FindObject(name.c_str())))
            BuildingCells.push_back(new MpBallparkBuildingCell(cell, [this](int id) { OnUpgradeClick(id); }));
    }
    // The sheet and the popup stay null when the layout has no such item, which is why their users
    // test the pointers.
    if (auto* sheet = qobject_cast<QQuickItem*>(FindObject("UpgradeSheet")))
        UpgradeSheet = new MpBallparkUpgradeSheet(sheet, [this](int id) { OnValidateUpgradeClick(id); });
    if (auto* popup = qobject_cast<QQuickItem*>(FindObject("OpponentsPopup")))
        OpponentsPopup = new MpBallparkOpponentsPopup(
            popup, [this](const MpBallpark& opponent) { OnOpponentSelected(opponent); });
    ConnectClick("ShowOpponentsButton", [this] { OnShowOpponentsClick(); });
}

void MpBallparksSeriesScreen::TakeCachedState() {
    const auto cached = PellumService::GetBallparkFromCache();
    // An unsuccessful record must not be shown: LoadBallparkInfo takes any non-null ballpark as
    // something to fall back on, and would then neither create one nor fail the opening.
    if (cached && cached->success) ShowBallpark(cached);
}

void MpBallparksSeriesScreen::OnFrame() {
    for (MpBallparkBuildingCell* cell : BuildingCells)
        cell->OnFrame();
    MpModeScreen::OnFrame();
}

void MpBallparksSeriesScreen::ShowBallpark(std::shared_ptr<const MpBallpark> shown) {
    ballpark = std::move(shown);
    // Counted for every source, the cache included, before the redraw. A new path that replaces
    // the ballpark has to raise it too, or a running load could overwrite the newer record.
    ++shownCount_;
    UpdateUi();
}

int MpBallparksSeriesScreen::LevelOf(int buildingId) const {
    // An id outside the server's list reads as level 0, as does having no ballpark: with three
    // levels, ids -1 and 3 both give 0.
    if (!ballpark || buildingId < 0 || buildingId >= static_cast<int>(ballpark->BuildingLevels.size()))
        return 0;
    return ballpark->BuildingLevels[static_cast<std::size_t>(buildingId)];
}

std::string MpBallparksSeriesScreen::AttackText(const MpBallpark& shown) const {
    if (shown.AttackTag.empty()) return {};
    if (const auto remaining = TimeUtils::GetRemainingDuration(static_cast<double>(shown.AttackTime)))
        return GetString("mp_ballpark_attack_time_format", {*remaining});
    return GetString("mp_ballpark_attack_ready");
}

void MpBallparksSeriesScreen::FillModeUi() {
    // FillModeUi can run before the first ballpark arrives; then the attack line is cleared and
    // the other labels are left as they are.
    if (!ballpark) {
        SetText(AttackLabel, "");
        return;
    }
    SetText(NameLabel, ballpark->Name);
    // Tiers count from 0 on the server and from 1 on screen.
    const int tier = ballpark->Tiers + 1;
    SetText(TierLabel, std::to_string(tier));
    // The format takes the level first and the screen's tier second: level 7 with a server tier of
    // 2 passes 7 and 3.
    SetText(LevelLabel, GetString("mp_ballpark_level_formatter", {ballpark->BallparkLevel, tier}));
    SetText(GoldLabel, std::to_string(ballpark->Gold));
    for (MpBallparkBuildingCell* cell : BuildingCells)
        cell->SetBuilding(ballpark, LevelOf(cell->BuildingId()));
    SetText(AttackLabel, AttackText(*ballpark));
}

// For failures that leave nothing to show, so the screen closes. OnRequestFailed keeps it open on
// the ballpark already there.
void MpBallparksSeriesScreen::FailOpening() {
    HideLoading();
    ToastWithTranslation("mp_ballpark_network_error");
    CloseSoon();
}

void MpBallparksSeriesScreen::OnRequestFailed(const std::string& why) {
    Logger::LogError(why);
    ToastWithTranslation("mp_ballpark_network_error");
    HideLoading();
}

void MpBallparksSeriesScreen::LoadBallparkInfo(bool forceShowLoading, std::function<void()> done) {
    // With a ballpark on screen an unforced load is silent. The answer keeps this flag so that it
    // hides the loading layer only if this load raised it, not one that belongs to another
    // request.
    const bool showsLoading = forceShowLoading || !ballpark;
    if (showsLoading) StartLoading("");
    const int shownAtStart = shownCount_;
    // The answer can arrive after the screen is destroyed; the QPointer is null by then and the
    // answer stops at its first line.
    const QPointer<MpBallparksSeriesScreen> self(this);
    const auto answer = [self, showsLoading, shownAtStart,
                         done](const VelkornApiHelper::Task<MpBallpark>& task) {
        if (!self) return;
        const auto reply = ReplyOf(task);
        // A ballpark shown since the load began is newer than its answer.
        if (self->shownCount_ != shownAtStart) {
            if (showsLoading) self->HideLoading();
            return;
        }
        if (!self->ballpark) {
            // A refusal without a name is how the server says that no ballpark exists yet; a
            // refusal with a name fails the opening instead. The loading layer stays up here,
            // because CreateBallpark takes it down in its own answer.
            if (reply && !reply->success && reply->Name.empty()) {
                self->CreateBallpark();
                return;
            }
            if (!reply || !reply->success) {
                Logger::LogError(reply ? "The ballpark was refused: " + reply->message : "No ballpark reply");
                self->FailOpening();
                return;
            }
        }
        if (reply && reply->success) self->ShowBallpark(std::make_shared<MpBallpark>(*reply));
        if (showsLoading) self->HideLoading();
        if (done) done();
    };
    // The lambda borrows `answer` by reference, so it has to run before StartRequest returns. A
    // false result means no answer will come, and the layer must be removed here.
    if (StartRequest([&] { PellumService::GetBallpark(GetSessionId().value_or(""), false, answer); })) return;
    if (!ballpark)
        FailOpening();
    else if (showsLoading)
        HideLoading();
}

void MpBallparksSeriesScreen::CreateBallpark() {
    const auto& stadiums = StadiumEngine::GetInstance().StadiumContainer;
    // The name falls back in steps: the stadium of the user's team, then the team's own name, then
    // an empty string when there is no team.
    const auto stadium = stadiums && coachTeam ? stadiums->GetStadiumByTeamId(coachTeam->Id) : nullptr;
    const std::string name = stadium ? stadium->Name : coachTeam ? coachTeam->Name : std::string();
    const QPointer<MpBallparksSeriesScreen> self(this);
    const auto answer = [self](const VelkornApiHelper::Task<MpApiResponse>& task) {
        if (!self) return;
        const auto reply = ReplyOf(task);
        // The creation has stored the new ballpark.
        const auto created = reply && reply->success ? PellumService::GetBallparkFromCache() : nullptr;
        // The reply is a plain MpApiResponse, so the ballpark itself is read from the cache, and
        // both have to be good before anything is shown.
        if (!created || !created->success) {
            Logger::LogError("The ballpark could not be created");
            self->FailOpening();
            return;
        }
        self->ShowBallpark(created);
        self->HideLoading();
    };
    if (!StartRequest([&] { PellumService::CreateBallpark(GetSessionId().value_or(""), name, answer); }))
        FailOpening();
}

void MpBallparksSeriesScreen::OnUpgradeClick(int buildingId) {
    if (!ballpark) return;
    // The level limit is tested before the build state, so a finished building says so even while
    // another is being built.
    if (LevelOf(buildingId) >= ballpark->GetMetadataByBuildingId(buildingId).MaxLevel) {
        ToastWithTranslation("mp_ballpark_upgrade_max_level");
        return;
    }
    if (!ballpark->IsBuilding) {
        ShowUpgradeSheet(buildingId);
        return;
    }
    // Only the building under construction passes, and only once its time is up. With building 1
    // in progress, a tap on building 2 gets the toast even after building 1's end time.
    if (ballpark->BuildingId != buildingId || !IsReached(ballpark->BuildingEndTime)) {
        ToastWithTranslation("mp_ballpark_upgrade_already_building");
        return;
    }
    // The build has run out: the server finishes it on the reload.
    const QPointer<MpBallparksSeriesScreen> self(this);
    // Forced, because a ballpark is already on screen and the wait would otherwise show no loading
    // layer.
    LoadBallparkInfo(true, [self, buildingId] {
        if (self) self->ShowUpgradeSheet(buildingId);
    });
}

void MpBallparksSeriesScreen::ShowUpgradeSheet(int buildingId) {
    if (!UpgradeSheet || !ballpark) return;
    const MpBallparkMetadata& metadata = ballpark->GetMetadataByBuildingId(buildingId);
    // Tested again because the reload in OnUpgradeClick can finish the last level: at 4 of 5 the
    // tap passes, the reload brings 5, and the sheet must not open.
    if (LevelOf(buildingId) >= metadata.MaxLevel) {
        ToastWithTranslation("mp_ballpark_upgrade_max_level");
        return;
    }
    const auto hints = GetStringArray("mp_ballpark_buildings_upgrades");
    // The hints are indexed by building id; an id past the end of the array gives an empty hint.
    const auto index = static_cast<std::size_t>(buildingId);
    UpgradeSheet->Fill(GetString("mp_ballpark_price", {metadata.UpgradeCost}),
                       index < hints.size() ? hints[index] : std::string());
    // Prepared from the current record before each showing, so the confirm button matches the gold
    // on screen.
    UpgradeSheet->PrepareConfirm(buildingId, ballpark->Gold, metadata.UpgradeCost);
    UpgradeSheet->Show();
}

void MpBallparksSeriesScreen::OnValidateUpgradeClick(int buildingId) {
    if (FxManager::Instance()) FxManager::Instance()->PlaySound(FxManager::CLICK);
    if (UpgradeSheet) UpgradeSheet->Hide(true);
    StartLoading(GetString("mp_ballpark_upgrade_loading"));
    const QPointer<MpBallparksSeriesScreen> self(this);
    const auto answer = [self](const VelkornApiHelper::Task<MpBallpark>& task) {
        if (!self) return;
        const auto reply = ReplyOf(task);
        if (!reply || !reply->success) {
            self->OnRequestFailed(reply ? "loadedBallpark success false" : "loadedBallpark null");
            return;
        }
        auto built = std::make_shared<MpBallpark>(*reply);
        // Saved as well as shown, so that TakeCachedState starts the next opening from this
        // record.
        PellumService::SaveBallpark(built);
        self->ShowBallpark(built);
        self->HideLoading();
    };
    if (!StartRequest(
            [&] { VelkornApiHelper::BuildBuilding(GetSessionId().value_or(""), buildingId, answer); }))
        OnRequestFailed("The build request could not be sent");
}

void MpBallparksSeriesScreen::OnShowOpponentsClick() {
    StartLoading(GetString("mp_ballpark_opponents_loading"));
    const QPointer<MpBallparksSeriesScreen> self(this);
    const auto answer = [self](const VelkornApiHelper::Task<std::vector<MpBallpark>>& task) {
        if (!self) return;
        auto opponents = ReplyOf(task);
        // An empty list is a valid answer and opens an empty popup; only a missing one counts as a
        // failure.
        if (!opponents) {
            self->OnRequestFailed("null result");
            return;
        }
        if (self->OpponentsPopup) {
            self->OpponentsPopup->SetOpponents(std::move(*opponents));
            self->OpponentsPopup->Show();
        }
        self->HideLoading();
    };
    if (!StartRequest([&] { VelkornApiHelper::GetOpponents(GetSessionId().value_or(""), answer); }))
        OnRequestFailed("The opponents request could not be sent");
}

void MpBallparksSeriesScreen::OnOpponentSelected(const MpBallpark& opponent) {
    if (OpponentsPopup) OpponentsPopup->Hide();
    StartLoading(GetString("mp_ballpark_start_attack"));
    const QPointer<MpBallparksSeriesScreen> self(this);
    const auto answer = [self](const VelkornApiHelper::Task<MpBallpark>& task) {
        if (!self) return;
        const auto reply = ReplyOf(task);
        if (!reply || !reply->success) {
            self->OnRequestFailed("Null result or success");
            return;
        }
        // The reply is shown as the user's own ballpark, and the redraw takes the new attack line
        // from it.
        auto attacking = std::make_shared<MpBallpark>(*reply);
        PellumService::SaveBallpark(attacking);
        self->ShowBallpark(attacking);
        self->ToastWithTranslation("mp_ballpark_attack_success");
        self->HideLoading();
    };
    if (!StartRequest(
            [&] { VelkornApiHelper::StartAttack(GetSessionId().value_or(""), opponent.GamerTag, answer); }))
        OnRequestFailed("The attack request could not be sent");
}

// The side is ignored. The visitor's city from the score is kept for TravelTitle.
void MpBallparksSeriesScreen::SendPlayRequest(int) {
    VelkornApiHelper::PlayBallparkGame(
        GetSessionId().value_or(""),
        PlayReply<MpGameScore>([this](const MpGameScore& score) { travelTitle_ = score.visitorTeamCity; }));
}

void MpBallparksSeriesScreen::AfterResult(std::function<void()> done) {
    // The game has paid its gold and spent the attack: the ballpark is read again.
    const QPointer<MpBallparksSeriesScreen> self(this);
    const auto answer = [self, done](const VelkornApiHelper::Task<MpBallpark>& task) {
        if (!self) return;
        if (const auto reply = ReplyOf(task); reply && reply->success) {
            auto reloaded = std::make_shared<MpBallpark>(*reply);
            PellumService::SaveBallpark(reloaded);
            // Set without ShowBallpark, so nothing is redrawn at this point, but the count still
            // rises to make a load that is under way drop its older answer.
            self->ballpark = reloaded;
            ++self->shownCount_;
        }
        // Runs whether or not the reload worked: a failed read keeps the old record and must not
        // hold up the end of the game.
        self->MpModeScreen::AfterResult(done);
    };
    // The answer holds its own copy of `done`, so it can be moved here when the request was not
    // sent.
    if (!StartRequest([&] { VelkornApiHelper::GetBallpark(GetSessionId().value_or(""), answer); }))
        MpModeScreen::AfterResult(std::move(done));
}

void MpBallparksSeriesScreen::SendPlayEvents(const MpGameScore& score) {
    SendAnalyticsEvent("EVENT_MP_BALLPARK_GAME");
    // A won game sends both events, a lost one only the first.
    if (score.IsPlayerWin()) SendEvent("EVENT_MP_BALLPARK_GAME_WIN");
}

} // namespace xb
