/*
 * Fills the front office hub: budget, next draft pick, coaching style, advice from three coaches,
 * and doors to the watch list, the staff and several dialogs. OnNavigateTo loads the staff on a
 * forward visit and then calls UpdateUi, which redraws each section from season and coachTeam. The
 * staff has to be there first, as the advice section is skipped without it. The watch list is
 * gathered on a worker and shown back on the page; choosing a player sets a flag that reopens the
 * list on return.
 */
#include "ui/office/FrontOfficeScreen.h"

#include "franchise/ChallengesEngine.h"
#include "franchise/Scenario.h"
#include "model/Logger.h"
#include "model/StringExtensions.h"
#include "model/Strings.h"
#include "sports/baseball/BaseballCoaches.h"
#include "sports/baseball/BaseballPitcher.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/FrontOfficeEngine.h"
#include "state/DataContainer.h"
#include "state/VornEngine.h"
#include "store/WorkerPool.h"
#include "ui/framework/AvatarView.h"
#include "ui/framework/ClickRelay.h"
#include "ui/framework/GamePopup.h"
#include "ui/framework/GenericStringPickerPopup.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/TeamHeaderOrion.h"
#include "ui/framework/UiTasks.h"
#include "ui/franchise/EditTeamSheet.h"
#include "ui/franchise/FansCard.h"
#include "ui/newgame/ScenariosScreen.h"
#include "ui/office/CoachingStyleSheet.h"
#include "ui/office/EditCoachesSheet.h"
#include "ui/office/FrontOfficeAdvice.h"

#include <QQuickItem>
#include <algorithm>

namespace xb {
namespace {

using WatchedPlayers = std::vector<std::pair<std::shared_ptr<BaseballPlayer>, std::shared_ptr<SportsTeam>>>;

constexpr int PAYROLL_HELP_VISIT_ID = 5;
constexpr const char* COACHES_ROUTE = "Clubhouse/FrontOffice/FrontOfficeCoaches";

QQuickItem* Child(QQuickItem* root, const char* name) {
    return qobject_cast<QQuickItem*>(ObjectTreeUtils::FindDeepChild(root, QString::fromLatin1(name)));
}

// Changes the unit after formatting and does not rescale the number: "12.5M" becomes "12.5K".
std::string CollegeMoney(std::string text) {
    std::replace(text.begin(), text.end(), 'M', 'K');
    return text;
}

// Today's starter of the club the team meets, or null on a day off.
std::shared_ptr<BaseballPitcher> OpposingStarter(BaseballSeason& season, const BaseballTeam& team) {
    // A missing day and a day without a game for this club both end as a null score, so one check
    // covers them.
    const auto day = season.CurrentGameDay();
    const auto score = day ? day->getGameScoreByTeamId(team.Id) : nullptr;
    if (!score) return nullptr;
    // The score names both clubs. If ours is the home team the opponent is the visitor, otherwise
    // it is the home team.
    const std::string& otherId = score->homeTeamId == team.Id ? score->visitorTeamId : score->homeTeamId;
    const auto other = std::dynamic_pointer_cast<BaseballTeam>(season.GetTeamById(otherId));
    if (!other) return nullptr;
    const auto starters = other->ListStarters();
    // Takes the front of the opponent's list of starters; an empty list gives null, just like a
    // day off.
    return starters.empty() ? nullptr : starters.front();
}

// The league's watched players, batters first, each with his club.
WatchedPlayers FindWatchedPlayers(const std::shared_ptr<BaseballSeason>& season,
                                  const std::vector<std::string>& ids) {
    // The result follows the order of the league's lists, not that of the ids, and an id that
    // matches nobody is left out. The club may be null, which ShowWatchList allows for.
    WatchedPlayers found;
    const auto watched = [&](const std::string& id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    };
    for (const auto& batter : season->AllListBatters())
        if (watched(batter->Id)) found.emplace_back(batter, season->GetPlayerTeamById(batter->Id));
    for (const auto& pitcher : season->AllListPitchers())
        if (watched(pitcher->Id)) found.emplace_back(pitcher, season->GetPlayerTeamById(pitcher->Id));
    return found;
}

} // namespace

// Wires the page to its layout. Items that are not found leave their pointers null, which is why
// the handlers below test sheets and popups before using them.
FrontOfficeScreen::FrontOfficeScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(CareerModeMenuItem, "CareerModeMenuItem");
    BindWidget(ScenarioInfoMenuItem, "ScenarioInfoMenuItem");
    BindWidget(TotalBudgetLabel, "TotalBudgetLabel", WidgetKind::Text);
    BindWidget(TotalUsedBudgetLabel, "TotalUsedBudgetLabel", WidgetKind::Text);
    BindWidget(BudgetForExtensionsLabel, "BudgetForExtensionsLabel", WidgetKind::Text);
    BindWidget(BudgetForFreeAgentsLabel, "BudgetForFreeAgentsLabel", WidgetKind::Text);
    BindWidget(NextDraftPickLabel, "NextDraftPickLabel", WidgetKind::Text);
    BindWidget(CoachingStyleCoachName, "CoachingStyleCoachName", WidgetKind::Text);
    BindWidget(StrategyTitle, "StrategyTitle", WidgetKind::Text);
    BindWidget(StrategyContent, "StrategyContent", WidgetKind::Text);
    BindWidget(HittingAdvices, "HittingAdvices", WidgetKind::Text);
    BindWidget(PitchingAdvices, "PitchingAdvices", WidgetKind::Text);
    BindWidget(DefenseAdvices, "DefenseAdvices", WidgetKind::Text);
    const auto item = [this](const char* name) { return qobject_cast<QQuickItem*>(FindObject(name)); };
    if (auto* header = item("TeamHeaderOrion")) teamHeader_ = new TeamHeaderOrion(header, this);
    if (auto* card = item("FansCard")) fansCard_ = new FansCard(card, card);
    if (auto* sheet = item("EditTeamSheet")) editTeamSheet_ = new EditTeamSheet(sheet, sheet);
    if (auto* sheet = item("EditCoachesSheet")) {
        editCoachesSheet_ = new EditCoachesSheet(sheet, sheet);
        // The sheet can change the coach's name shown on this page, so its confirmation redraws
        // the strategy section.
        connect(editCoachesSheet_, &EditCoachesSheet::Validated, this,
                &FrontOfficeScreen::UpdateCoachingStrategyUi);
    }
    if (auto* sheet = item("CoachingStyleSheet")) {
        coachingStyleSheet_ = new CoachingStyleSheet(sheet, sheet);
        connect(coachingStyleSheet_, &CoachingStyleSheet::Validated, this,
                &FrontOfficeScreen::OnEditCoachingStyleValidateClick);
    }
    // Each pair joins a layout name to the address of the member that will hold the popup, so both
    // dialogs share one piece of wiring.
    for (auto [name, dialog] : {std::pair{"CareerModeInfoDialog", &careerModeInfoDialog_},
                                std::pair{"ScenarioInfoDialog", &scenarioInfoDialog_}}) {
        auto* popup = item(name);
        if (!popup) continue;
        // The popup is stored in the member through the pointer and also in a local, which the
        // close handler copies. Capturing the loop's own variable by reference would leave it
        // dangling.
        GamePopup* shown = *dialog = new GamePopup(popup, this);
        ClickRelay::Connect(
            ObjectTreeUtils::FindDeepChild(popup, QStringLiteral("CloseButton")), [shown] { shown->Hide(); },
            this);
    }
    if (auto* popup = item("WatchListPopup")) watchListPopup_ = new GenericStringPickerPopup(popup, this);
    // This order is the index used by ShowCoachAvatar: 0 batting, 1 pitching, 2 defense. A change
    // here needs the same change in the three advice methods.
    const char* avatars[] = {"BattingCoachAvatar", "PitchingCoachAvatar", "DefenseCoachAvatar"};
    for (std::size_t i = 0; i < coachAvatars_.size(); ++i)
        if (auto* view = item(avatars[i])) coachAvatars_[i] = new AvatarView(view, this);
    ConnectClick("WatchListButton", [this] { OnDisplayWatchListClick(); });
    ConnectClick("EditCoachingStyleButton", [this] { OnEditCoachingStyleClick(); });
    ConnectClick("PickBattingButton", [this] { OnPickBattingClick(); });
    ConnectClick("PickPitchingButton", [this] { OnPickPitchingClick(); });
    ConnectClick("PickDefenseButton", [this] { OnPickDefenseClick(); });
    ConnectClick("EditCoachesButton", [this] { OnEditCoachesClick(); });
    ConnectClick("EditCoachNamesButton", [this] {
        if (editCoachesSheet_) editCoachesSheet_->Show();
    });
    ConnectClick("EditTeamButton", [this] { OnEditTeamClick(); });
    ConnectClick("PayrollHelpButton", [this] { OnPayrollHelpClick(); });
    ConnectClick("ScenarioInfoMenuItem", [this] { OnScenarioInfoClick(); });
    ConnectClick("CareerModeMenuItem", [this] { OnCareerModeClick(); });
}

void FrontOfficeScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // The page needs both a season and a club; without them nothing is loaded or drawn.
    if (!season || !coachTeam) return;
    if (!fromBack) {
        if (fansCard_) fansCard_->Show(*season, *coachTeam, IsCollegeMode());
        // The challenge is a side effect of opening the page, so its failure is logged and the
        // page still loads.
        try {
            ChallengesEngine::GetInstance().AccomplishStarterChallenge(2);
        } catch (const std::exception& e) {
            Logger::LogException(e);
        }
        if (coachingStyleSheet_) coachingStyleSheet_->CoachTeam = coachTeam;
        // Must come before UpdateUi below, since UpdateAdvices returns early while the staff is
        // null.
        baseballCoaches = FrontOfficeEngine::GetInstance().GetCoaches();
    } else if (comesBackFromWatchlist) {
        // Cleared before the list opens, so that one chosen player reopens it once and a later
        // return from another page does not.
        comesBackFromWatchlist = false;
        OnDisplayWatchListClick();
    }
    if (editTeamSheet_) editTeamSheet_->SetTeams(coachTeam, coachTeam);
    UpdateUi();
    if (playerProfile)
        Logger::Log("Coaching reputation: " + std::to_string(playerProfile->CoachReputation) +
                    " / Owner reputation: " + std::to_string(playerProfile->OwnerReputation));
}

// Null when the season is not a baseball one. The raw pointer doesn't keep the season alive, so it
// suits use within a call; the watch list's worker takes a shared pointer instead.
BaseballSeason* FrontOfficeScreen::BaseballSeasonOrNull() const {
    return dynamic_cast<BaseballSeason*>(season.get());
}

// Redraws all sections and can be repeated freely, as it only reads the model and sets the
// widgets.
void FrontOfficeScreen::UpdateUi() {
    if (!season || !coachTeam) return;
    if (teamHeader_) teamHeader_->SetTeam(*coachTeam, true);
    UpdateMoneyUi();
    UpdateDraftPickUi();
    UpdateCoachingStrategyUi();
    UpdateAdvices();
    // A season without a configuration hides both menu items.
    SetVisible(CareerModeMenuItem, season->SeasonConfig && season->SeasonConfig->IsCoachCareerMode);
    SetVisible(ScenarioInfoMenuItem, season->SeasonConfig && !season->SeasonConfig->ScenarioId.empty());
}

void FrontOfficeScreen::UpdateMoneyUi() {
    const bool college = IsCollegeMode();
    // Formats one amount for one label. The college unit is applied last, on the finished text, so
    // both modes share the same route up to there.
    const auto money = [&](QQuickItem* label, const char* key, double value) {
        const std::string text = StringExtensions::FromHtml(GetString(key, {value}));
        SetText(label, college ? CollegeMoney(text) : text);
    };
    money(TotalBudgetLabel, "money_total_formatter", coachTeam->TeamMoney());
    money(TotalUsedBudgetLabel, "money_total_used_formatter", coachTeam->currentPayroll());
    money(BudgetForExtensionsLabel, "money_total_remaining_extensions_formatter",
          coachTeam->moneyForExtension());
    money(BudgetForFreeAgentsLabel,
          college ? "money_total_remaining_free_agents_formatter_college"
                  : "money_total_remaining_free_agents_formatter",
          coachTeam->moneyForFreeAgents());
    // College clubs have no contracts to extend.
    if (college) SetText(BudgetForExtensionsLabel, std::string());
    // Set on each redraw in both directions, so the label comes back when the page is drawn for a
    // club that isn't a college.
    SetVisible(BudgetForExtensionsLabel, !college);
}

// A negative DraftOrder means there is no pick to show. The comparison is strict, so the label is
// already hidden on draft day itself: with the draft on day 100 it last shows on day 99.
void FrontOfficeScreen::UpdateDraftPickUi() {
    const bool hasPick =
        coachTeam->DraftOrder >= 0 && season->CurrentDay < season->DraftDay() && !IsCollegeMode();
    SetVisible(NextDraftPickLabel, hasPick);
    if (hasPick)
        SetText(NextDraftPickLabel, GetString("draft_pick_number_formatter",
                                              {Strings::getOrdinalFor(coachTeam->DraftOrder + 1)}));
}

// Also called directly when either sheet is confirmed, outside UpdateUi, hence its own check of
// the club.
void FrontOfficeScreen::UpdateCoachingStrategyUi() {
    if (!coachTeam) return;
    SetText(CoachingStyleCoachName, GetString("coaching_coach_formatter", {coachTeam->CoachName}));
    // CoachingStyle picks the same position in both text arrays, so title and description must be
    // kept in the same order.
    const auto entry = [&](const char* arrayKey) {
        const auto texts = GetStringArray(arrayKey);
        const auto index = static_cast<std::size_t>(coachTeam->CoachingStyle);
        // An index outside the array gives an empty text instead of a bad read. With four texts,
        // styles 0 to 3 have an entry, while 4 and -1 give nothing.
        return coachTeam->CoachingStyle >= 0 && index < texts.size() ? texts[index] : std::string();
    };
    SetText(StrategyTitle, entry("coaching_styles"));
    SetText(StrategyContent, entry("coaching_styles_description"));
}

// The one place that checks staff and club for all three advice methods, which use both pointers
// unchecked.
void FrontOfficeScreen::UpdateAdvices() {
    if (!baseballCoaches || !coachTeam) return;
    UpdateBattingAdvice();
    UpdatePitchingAdvice();
    UpdateDefenseAdvice();
}

// Turns an advice into text by the first rule that fits: no coach, then a string key of its own,
// then an entry in the array for that field. An advice with a key therefore never reaches its
// Entry.
std::string FrontOfficeScreen::AdviceText(const CoachAdvice& advice, const char* arrayKey) const {
    if (advice.NoCoach) return GetString("coaches_none");
    if (!advice.Key.empty()) return GetString(advice.Key, {advice.Name});
    const auto texts = GetStringArray(arrayKey);
    // Entry counts from zero, so 2 is the third text. A negative one, or one past the end, leaves
    // the label empty.
    if (advice.Entry < 0 || static_cast<std::size_t>(advice.Entry) >= texts.size()) return {};
    std::string text = texts[static_cast<std::size_t>(advice.Entry)];
    if (advice.NamesInEntry) {
        // Array texts are not run through the formatter, so the name is put in by hand. Three is
        // the length of "{0}", and only its first occurrence is replaced.
        if (const auto at = text.find("{0}"); at != std::string::npos)
            text.replace(at, 3, StringExtensions::Bold(advice.Name));
        // Comes after the name is inserted, so that the markup around the bold name is converted
        // along with the rest of the text.
        text = StringExtensions::FromHtml(text);
    }
    return text;
}

void FrontOfficeScreen::UpdateBattingAdvice() {
    BaseballSeason* baseball = BaseballSeasonOrNull();
    // Null on a day off or outside baseball, and passed on as null. The local shared pointer keeps
    // the pitcher alive while the advice is worked out from the raw one.
    const auto starter = baseball ? OpposingStarter(*baseball, *coachTeam) : nullptr;
    const auto advice = FrontOfficeAdvice::Batting(*baseballCoaches, *coachTeam, starter.get());
    SetText(HittingAdvices, AdviceText(advice, "coaching_advice_batters"));
    ShowCoachAvatar(0, baseballCoaches->BattingCoach);
}

void FrontOfficeScreen::UpdatePitchingAdvice() {
    const auto advice = FrontOfficeAdvice::Pitching(*baseballCoaches, *coachTeam);
    SetText(PitchingAdvices, AdviceText(advice, "coaching_advice_pitchers"));
    ShowCoachAvatar(1, baseballCoaches->PitchingCoach);
}

void FrontOfficeScreen::UpdateDefenseAdvice() {
    const auto advice = FrontOfficeAdvice::Defense(*baseballCoaches, *coachTeam);
    SetText(DefenseAdvices, AdviceText(advice, "coaching_advice_defense"));
    ShowCoachAvatar(2, baseballCoaches->DefenseCoach);
}

// The index is not checked here and must stay within the three avatars set up in the constructor.
void FrontOfficeScreen::ShowCoachAvatar(std::size_t index, const std::shared_ptr<MinorCoach>& coach) {
    AvatarView* view = coachAvatars_[index];
    if (!view) return;
    // An unfilled job gets the default picture, which also replaces the portrait of a coach who
    // has since left.
    if (coach)
        view->SetNpc(coach);
    else
        view->SetDefaultAvatar();
}

// Searches the league on a worker, as it goes through all batters and pitchers, and hands the
// result to ShowWatchList. Without a usable worker it does the same search at once on the calling
// thread.
void FrontOfficeScreen::OnDisplayWatchListClick() {
    const auto baseball = std::dynamic_pointer_cast<BaseballSeason>(season);
    if (!baseball) return;
    // A copy of the ids, captured by value below together with a shared pointer to the season, so
    // the job depends on neither this call nor the screen.
    const std::vector<std::string> ids = DataContainer::Instance().GetWatchList();
    std::shared_future<WatchedPlayers> answer;
    try {
        const auto pool = VornEngine::TaskPool();
        // Thrown to reach the handler just below, so a missing pool and a refused job take the
        // same fallback.
        if (!pool) throw std::runtime_error("No worker pool for the watch list");
        answer = pool->Submit([baseball, ids] { return FindWatchedPlayers(baseball, ids); }).share();
    } catch (const std::exception& e) {
        Logger::LogException(e);
        ShowWatchList(FindWatchedPlayers(baseball, ids));
        return;
    }
    UiTasks::WhenReady<WatchedPlayers>(this, answer, [this](const std::shared_future<WatchedPlayers>& done) {
        try {
            // An exception raised in the worker is rethrown by get and lands in the handler here,
            // not in the one around Submit.
            ShowWatchList(done.get());
        } catch (const std::exception& e) {
            Logger::LogException(e);
            // The event is sent on failure too, as it is for an empty list and a closed popup, so
            // that whoever waits for it isn't left hanging.
            SendEvent("EVENT_WATCH_LIST");
        }
    });
}

// Shows the players found, or a toast when there are none. The line at position n describes the
// player at position n, and that is how the answer finds its player.
void FrontOfficeScreen::ShowWatchList(WatchedPlayers players) {
    if (players.empty() || !watchListPopup_) {
        ToastWithTranslation("watch_list_empty");
        if (watchListPopup_) watchListPopup_->Hide();
        SendEvent("EVENT_WATCH_LIST");
        return;
    }
    std::vector<std::string> lines;
    for (const auto& [player, team] : players)
        lines.push_back(player->Name + " - " + player->GetPositionLetter() + " (" +
                        (team ? team->getTeamCompleteName(false) : std::string()) + ")");
    QPointer<FrontOfficeScreen> self(this);
    // The lambda keeps its own copy of the players, because the popup answers after this method
    // has returned.
    watchListPopup_->Show(GetString("watch_list"), lines, -1).then([self, players](int picked) {
        if (!self) return;
        // An answer outside the list, such as a negative number, opens no player and only sends
        // the event.
        if (picked >= 0 && picked < static_cast<int>(players.size())) {
            const auto& [player, team] = players[static_cast<std::size_t>(picked)];
            // Set before leaving, so that OnNavigateTo finds it on the way back and opens the list
            // again.
            self->comesBackFromWatchlist = true;
            self->SeePlayerDetails(team, player, false);
            if (self->watchListPopup_ && self->watchListPopup_->ScrimGroup)
                self->watchListPopup_->ScrimGroup->setVisible(false);
        }
        self->SendEvent("EVENT_WATCH_LIST");
    });
}

void FrontOfficeScreen::OnEditCoachingStyleClick() {
    // The coaching style is locked during a game; the user gets a toast and the sheet stays
    // closed. OnEditTeamClick keeps the same rule.
    if (HasGameInProgress()) {
        ToastWithTranslation("coaching_team_name_edit_error");
        return;
    }
    if (coachingStyleSheet_) coachingStyleSheet_->Show();
}

void FrontOfficeScreen::OnEditCoachingStyleValidateClick() {
    UpdateCoachingStrategyUi();
}

void FrontOfficeScreen::LaunchCoachPickerOrDetails(BaseballCoaches::CoachType) {
    // Every coach's portrait leads to the whole staff.
    OnEditCoachesClick();
}

void FrontOfficeScreen::OnEditCoachesClick() {
    // The staff page is closed in this mode. The check sits here because
    // LaunchCoachPickerOrDetails comes through this method too.
    if (IsInMyPlayerMode()) {
        ToastWithTranslation("my_player_feature_locked");
        return;
    }
    NavigateToScreen(COACHES_ROUTE);
}

void FrontOfficeScreen::OnEditTeamClick() {
    if (HasGameInProgress()) {
        ToastWithTranslation("coaching_team_name_edit_error");
        return;
    }
    if (editTeamSheet_) editTeamSheet_->Show();
}

void FrontOfficeScreen::OnPayrollHelpClick() {
    // Help is opened by a number here, while the coaches page names its topic by text.
    NavigateToScreen("More/Help", std::make_shared<HelpArgs>(PAYROLL_HELP_VISIT_ID));
}

void FrontOfficeScreen::OnScenarioInfoClick() {
    if (!scenarioInfoDialog_ || !season || !season->SeasonConfig) return;
    const std::string& id = season->SeasonConfig->ScenarioId;
    const auto& scenarios = DataContainer::Instance().ScenarioMetadatas;
    // Missing scenario data and an unknown id both end as null, and the dialog stays closed with
    // the id in the log.
    const Scenario* scenario = scenarios ? scenarios->GetScenarioById(id) : nullptr;
    if (!scenario) {
        Logger::LogError("No scenario found with id " + id);
        return;
    }
    QQuickItem* dialog = scenarioInfoDialog_->Root();
    // All texts are set before Show, so the dialog doesn't open with those of an earlier visit.
    dialog->setProperty("title", QString::fromStdString(scenario->Name));
    SetText(Child(dialog, "ScenarioDescription"), scenario->Description);
    ScenariosScreen::ShowGoals(*this, *scenario, Child(dialog, "TimeLimitedLabel"),
                               Child(dialog, "VictoryConditionsLabel"));
    scenarioInfoDialog_->Show();
}

void FrontOfficeScreen::OnCareerModeClick() {
    // The profile is read again at each click, so the two reputations are those of the moment the
    // dialog opens.
    const auto profile = DataContainer::Instance().GetPlayer();
    if (!careerModeInfoDialog_ || !profile) return;
    QQuickItem* dialog = careerModeInfoDialog_->Root();
    SetText(Child(dialog, "CoachReputationTitle"),
            GetString("career_mode_coach_reputation_title", std::to_string(profile->CoachReputation)));
    SetText(Child(dialog, "OwnerReputationTitle"),
            GetString("career_mode_owner_reputation_title", std::to_string(profile->OwnerReputation)));
    careerModeInfoDialog_->Show();
}

} // namespace xb
