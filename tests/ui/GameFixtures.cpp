/*
 * Builds the world the screen tests run in and takes it down again. GameWorld swaps its own saver
 * and analytics into the DataContainer singleton, fills a two-team league and hands the fake
 * session to UiEnvironment, through which screens reach the season. The fake session counts saves
 * instead of writing, so tests can check that one was asked for. Because the hub and the
 * environment are shared by the whole program, the destructor has to undo what the constructor
 * installed.
 */
#include "ui/GameFixtures.h"

#include "state/DataContainer.h"
#include "store/WorkerPool.h"
#include "ui/framework/UiEnvironment.h"
#include "support/ListedSave.h"

#include <algorithm>

namespace xb::test {

std::shared_ptr<BaseballTeam> LeagueSeason::AddTeam(const std::string& id, const std::string& city,
                                                    const std::string& name, const std::string& color) {
    auto team = std::make_shared<BaseballTeam>(city, name, color);
    team->Id = id;
    AddNewTeam(team);
    return team;
}

// Takes baseball teams only, as the cast gives null for any other kind and the lookups below
// dereference each entry.
void LeagueSeason::AddNewTeam(std::shared_ptr<SportsTeam> newTeam) {
    teams.push_back(std::dynamic_pointer_cast<BaseballTeam>(newTeam));
}

std::shared_ptr<SportsTeam> LeagueSeason::GetTeamById(const std::string& teamId) {
    for (const auto& team : teams)
        if (team->Id == teamId) return team;
    return nullptr;
}

std::shared_ptr<SportsPlayer> LeagueSeason::GetPlayerById(const std::string& playerId) {
    const auto team = GetPlayerTeamById(playerId);
    return team ? team->getPlayerById(playerId) : nullptr;
}

// Asks each team in league order, so the first team that knows the id wins; null when none does.
std::shared_ptr<SportsTeam> LeagueSeason::GetPlayerTeamById(const std::string& playerId) {
    for (const auto& team : teams)
        if (team->getPlayerById(playerId)) return team;
    return nullptr;
}

std::vector<std::shared_ptr<SportsPlayer>> LeagueSeason::GetAllListPlayers() {
    std::vector<std::shared_ptr<SportsPlayer>> players;
    for (const auto& team : teams)
        for (const auto& player : team->GetListAllPlayers())
            players.push_back(player);
    return players;
}

// The promise is fulfilled before the future is handed out, so a caller that waits on it returns
// at once.
std::shared_future<void> FakeGameSession::SaveSeasonAsync(bool) {
    ++saves;
    std::promise<void> done;
    done.set_value();
    return done.get_future().share();
}

// True only the first time an index is seen: unlocking 4 twice gives true, then false, and the
// list holds 4 once.
bool FakeGameSession::UnlockAchievement(const std::shared_ptr<Season>&, int index, bool) {
    if (std::find(unlockedAchievements.begin(), unlockedAchievements.end(), index) !=
        unlockedAchievements.end())
        return false;
    unlockedAchievements.push_back(index);
    return true;
}

std::shared_future<void> FakeGameSession::UnlockLogo(const std::shared_ptr<Season>&,
                                                     const std::shared_ptr<PlayerProfile>& profile,
                                                     const std::shared_ptr<SportsTeam>& team,
                                                     const TeamName& logo) {
    // The price may use up the points exactly: with a price of 50, a team with 50 ends at 0 and
    // gets the logo, one with 49 keeps its points. A logo already owned is not charged again. The
    // save below is counted in either case.
    if (profile && team && !profile->HasUnlockedLogo(logo) && team->TrainingPoints() >= logo.LogoPrice) {
        team->AddTrainingPoints(-logo.LogoPrice);
        profile->UnlockLogo(logo);
    }
    return SaveSeasonAsync(false);
}

GameWorld::GameWorld() {
    DataContainer& hub = DataContainer::Instance();
    previousSaver_ = hub.DataSaver;
    previousAnalytics_ = hub.AnalyticsSender;
    saver = std::make_shared<DataSaver>(folder.Path(), std::make_shared<WorkerPool>(1));
    saver->Init();
    // The new saver goes in before the restart and the first saves, so these work with the
    // temporary folder and not with the previous saver.
    hub.DataSaver = saver;
    hub.AnalyticsSender = analytics;
    hub.RestartGame();
    AddListedSave(hub);
    coachTeam = season->AddTeam("team-1", "Seattle", "Fogcutters", "#1F4E5F");
    season->AddTeam("team-2", "Portland", "Lamplighters", "#2F6B3A");
    profile = std::make_shared<PlayerProfile>(coachTeam->Id);
    hub.SavePlayer(profile);
    session->season = season;
    UiEnvironment::Instance().SetGameSession(session);
}

GameWorld::~GameWorld() {
    DataContainer& hub = DataContainer::Instance();
    // Pending writes must end while the folder still exists; it is a member, so it is removed only
    // after this body.
    saver->WaitForPendingSaves();
    UiEnvironment::Instance().SetGameSession(nullptr);
    hub.RestartGame();
    hub.DataSaver = previousSaver_;
    hub.AnalyticsSender = previousAnalytics_;
}

// ToastLayer is declared after the container, so toasts are drawn over the screens.
StackScene::StackScene(const ScreenRoutes& routes, int width, int height)
    : scene(R"(Item {
        Item {
            objectName: "ScreensContainer"
            anchors.fill: parent
            Rectangle { objectName: "ScreensBackdrop"; anchors.fill: parent; color: Theme.header }
        }
        ToastLayer {}
    })",
            width, height) {
    screens = new ScreenManager(scene.Item("ScreensContainer"), routes, scene.Root());
}

QString StackScene::ShownToast() const {
    QObject* label = scene.Object("Label");
    return label ? label->property("text").toString() : QString();
}

int StackScene::StackSize() const {
    return static_cast<int>(screens->ScreensContainer()->childItems().size());
}

} // namespace xb::test
