/*
 * Shows the four coaching jobs and sends the user on to a coach's page or to the hiring list. The
 * constructor ties each entry of jobs_ to a card, an empty chair and two click handlers.
 * OnNavigateTo fetches the staff, and UpdateUi asks it for the holder of each job to decide which
 * of the two items to show. Both ways out carry the job in the same argument type, so the route
 * alone tells the target page what to do with it.
 */
#include "ui/office/FrontOfficeCoachesScreen.h"

#include "sports/baseball/BaseballCoaches.h"
#include "sports/baseball/FrontOfficeEngine.h"
#include "ui/framework/ClickRelay.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/framework/TeamHeaderOrion.h"
#include "ui/office/FrontOfficeCoachCell.h"
#include "ui/office/FrontOfficeCoachPickerArgs.h"

#include <QQuickItem>

namespace xb {
namespace {

using Job = BaseballCoaches::CoachType;

// Names one job's two layout items and the handlers their clicks call. Member pointers let one
// loop in the constructor wire all four jobs.
struct SlotLayout {
    const char* card;
    const char* emptyCard;
    void (FrontOfficeCoachesScreen::*details)();
    void (FrontOfficeCoachesScreen::*pick)();
};

} // namespace

FrontOfficeCoachesScreen::FrontOfficeCoachesScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    if (auto* header = qobject_cast<QQuickItem*>(FindObject("TeamHeaderOrion")))
        teamHeader_ = new TeamHeaderOrion(header, this);
    // The order here must match layouts below, since both are read with the same index. Swapping
    // two rows in only one of them would show the pitching coach, say, on the batting card. The
    // outer pairs of braces belong to std::array and the plain array inside it.
    jobs_ = {{{Job::LEADER, "coaches_leader", nullptr, {}},
              {Job::PITCHING, "coaches_pitching", nullptr, {}},
              {Job::BATTING, "coaches_batting", nullptr, {}},
              {Job::DEFENSE, "coaches_defense", nullptr, {}}}};
    const SlotLayout layouts[] = {
        {"LeaderCoachCard", "EmptyLeaderCard", &FrontOfficeCoachesScreen::OnSeeLeaderScoutDetailsClick,
         &FrontOfficeCoachesScreen::OnPickLeaderClick},
        {"PitchingCoachCard", "EmptyPitchingCard", &FrontOfficeCoachesScreen::OnSeePitchingScoutDetailsClick,
         &FrontOfficeCoachesScreen::OnPickPitchingClick},
        {"BattingCoachCard", "EmptyBattingCard", &FrontOfficeCoachesScreen::OnSeeBattingScoutDetailsClick,
         &FrontOfficeCoachesScreen::OnPickBattingClick},
        {"DefenseCoachCard", "EmptyDefenseCard", &FrontOfficeCoachesScreen::OnSeeDefenseScoutDetailsClick,
         &FrontOfficeCoachesScreen::OnPickDefenseClick},
    };
    for (std::size_t i = 0; i < jobs_.size(); ++i) {
        const SlotLayout& layout = layouts[i];
        if (auto* card = qobject_cast<QQuickItem*>(FindObject(layout.card))) {
            jobs_[i].card = new FrontOfficeCoachCell(card, this);
            // The member pointer is copied into the lambda because layouts is a local array that
            // ends with the constructor.
            ClickRelay::Connect(
                jobs_[i].card->CardButton, [this, details = layout.details] { (this->*details)(); }, this);
        }
        BindWidget(jobs_[i].emptyCard, layout.emptyCard);
        // An empty chair and the header's link both lead to the hiring list.
        ClickRelay::Connect(
            jobs_[i].emptyCard, [this, pick = layout.pick] { (this->*pick)(); }, this);
    }
    ConnectClick("PickLeaderButton", [this] { OnPickLeaderClick(); });
    ConnectClick("PickPitchingButton", [this] { OnPickPitchingClick(); });
    ConnectClick("PickBattingButton", [this] { OnPickBattingClick(); });
    ConnectClick("PickDefenseButton", [this] { OnPickDefenseClick(); });
    ConnectClick("HelpButton", [this] { OnHelpClick(); });
}

void FrontOfficeCoachesScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // Coming back keeps the staff object from the first visit and just redraws the cards from it.
    if (!fromBack) baseballCoaches = FrontOfficeEngine::GetInstance().GetCoaches();
    if (teamHeader_ && coachTeam) teamHeader_->SetTeam(*coachTeam, false);
    UpdateUi();
}

void FrontOfficeCoachesScreen::UpdateUi() {
    // No staff is loaded before the first OnNavigateTo, and UpdateScoutCardUi uses the pointer
    // unchecked.
    if (!baseballCoaches) return;
    for (const JobSlot& slot : jobs_)
        UpdateScoutCardUi(slot);
}

void FrontOfficeCoachesScreen::UpdateScoutCardUi(const JobSlot& slot) {
    const auto coach = baseballCoaches->GetCoachByType(slot.job);
    if (slot.card) {
        // The card and the empty chair get opposite conditions, so one job never shows both. The
        // card is filled only when there is a coach to read from.
        SetVisible(slot.card->Root(), coach != nullptr);
        if (coach) {
            slot.card->SetScoutCompactInfo(coach, true);
            // The title is looked up from its key at each redraw, so jobs_ holds keys and no
            // translated text.
            slot.card->SetJobTitle(GetString(slot.titleKey));
        }
    }
    SetVisible(slot.emptyCard, !coach);
}

void FrontOfficeCoachesScreen::LaunchCoachDetails(Job job) {
    NavigateToScreen("Clubhouse/FrontOffice/FrontOfficeCoachDetails",
                     std::make_shared<FrontOfficeCoachPickerArgs>(job));
}

void FrontOfficeCoachesScreen::LaunchCoachPicker(Job job) {
    NavigateToScreen("Clubhouse/FrontOffice/FrontOfficeCoachPicker",
                     std::make_shared<FrontOfficeCoachPickerArgs>(job));
}

void FrontOfficeCoachesScreen::OnHelpClick() {
    NavigateToScreen("More/Help", std::make_shared<HelpArgs>(std::string("Coaches")));
}

} // namespace xb
