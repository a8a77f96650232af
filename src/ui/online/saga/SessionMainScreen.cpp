/*
 * Plays through a stored session map: draws its rows of nodes, heals or opens a node on a click,
 * plays the games and ends the run. The map comes from the data hub, while the current node, the
 * played nodes, the lives and the win live in the player profile; UpdateUi joins the two and runs
 * again after each change. A click on a game node remembers it in selectedLevelNode, which the
 * play button then uses. A lost run has its stored map deleted right after the game, a won one
 * when the win screen is clicked.
 */
#include "ui/online/saga/SessionMainScreen.h"

#include "franchise/ChallengesEngine.h"
#include "model/PlayerProfile.h"
#include "online/DeviceGame.h"
#include "online/SessionMapOpponents.h"
#include "online/SessionMapProgress.h"
#include "online/saga/EconomicsEngine.h"
#include "sports/baseball/BaseballGameScore.h"
#include "sports/baseball/PackagedPlayers.h"
#include "sports/baseball/PlayerNames.h"
#include "state/DataContainer.h"
#include "ui/framework/AnimationUtils.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/framework/UiTasks.h"
#include "ui/online/saga/SessionLevelCell.h"
#include "ui/online/saga/SessionLevelDetailsDialog.h"
#include "ui/online/saga/SessionMaps.h"

#include <QVariantList>
#include <algorithm>

namespace xb {
namespace {

// Loaded on the first call and kept for the rest of the process, so later opponents reuse the same
// names.
const PlayerNames& Names() {
    static const PlayerNames names = PlayerNames::LoadPackaged();
    return names;
}

} // namespace

SessionMainScreen::SessionMainScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(Background, "Background");
    BindWidget(Content, "Content");
    BindWidget(MapLines, "MapLines");
    BindWidget(SessionLivesLabel, "SessionLivesLabel", WidgetKind::Text);
    BindWidget(DeathScreen, "DeathScreen");
    BindWidget(WinScreen, "WinScreen");
    BindWidget(RewardLabel, "RewardLabel", WidgetKind::Text);
    // Without the sheet in the scene detailsDialog stays null, which is why its uses are guarded.
    if (auto* sheet = qobject_cast<QQuickItem*>(FindObject("DetailsDialog")))
        detailsDialog = new SessionLevelDetailsDialog(sheet);
    ConnectClick("PlayNodeButton", [this] { OnPlaySelectedNodeClick(); });
    ConnectClick("WinScreenButton", [this] { OnWinScreenClick(); });
    ConnectClick("DeathScreenButton", [this] { OnDeathScreenClick(); });
    // Hands this object to the QML root, through which the scene can reach the invokable methods
    // such as OnNodeClick.
    if (root) root->setProperty("controller", QVariant::fromValue<QObject*>(this));
}

// Returns null when there is no profile or no run. The pointer refers to state the profile holds,
// so fetch it anew in each method instead of keeping it.
SessionMapState* SessionMainScreen::GetSession() const {
    return playerProfile && playerProfile->SessionMapState ? &*playerProfile->SessionMapState : nullptr;
}

void SessionMainScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    if (!fromBack) {
        selectedMap = DataContainer::Instance().LoadSessionMap<BaseballTeam>();
        selectedMapMetadata =
            selectedMap ? SessionMaps::Templates().GetMetadataById(selectedMap->MetadataId) : nullptr;
        // The screen needs all three: the stored map, the template it was made from and the run in
        // the profile. If one is missing it closes, but only after this callback has returned.
        if (!selectedMap || !selectedMapMetadata || !GetSession()) {
            UiTasks::Delay(this, 16, [this] { Finish(true); });
            return;
        }
        UpdateUi();
    }
    if (Background && selectedMapMetadata)
        Background->setProperty("color", QColor(QString::fromStdString(selectedMapMetadata->MapColor)));
}

// Compares each node with the whole list and gives places in ListLevels, not node ids: if the node
// at 0 has the nodes at 1 and 2 as children, the result holds [0, 1] and [0, 2]. The caller must
// have checked that selectedMap is set, as UpdateUi does.
QVariantList SessionMainScreen::MapLinks() const {
    QVariantList links;
    const auto& levels = selectedMap->ListLevels;
    for (std::size_t from = 0; from < levels.size(); ++from)
        for (std::size_t to = 0; to < levels.size(); ++to)
            if (levels[from]->HasChildren(levels[to]->NodeId))
                links.push_back(QVariantList{static_cast<int>(from), static_cast<int>(to)});
    return links;
}

std::int64_t SessionMainScreen::MapReward() const {
    if (!selectedMapMetadata || !selectedMap) return 0;
    return SessionMapProgress::GetMapReward(selectedMapMetadata->WinReward,
                                            static_cast<std::int32_t>(selectedMap->Difficulty));
}

void SessionMainScreen::UpdateUi() {
    const SessionMapState* session = GetSession();
    if (!selectedMap || !session) return;
    // An empty CurrentNodeId means the run stands on no node yet; it is passed on as null instead
    // of being looked up.
    const SessionMapLevel<BaseballTeam>* current =
        session->CurrentNodeId.empty() ? nullptr : selectedMap->GetLevelByNodeId(session->CurrentNodeId);
    // Rows count from 0, so their number is the highest LeafLevel plus one: levels 0, 1, 1 and 2
    // make 3 rows.
    int rows = 0;
    for (const auto& level : selectedMap->ListLevels)
        rows = std::max(rows, level->LeafLevel + 1);
    QVariantList tree;
    for (int row = 0; row < rows; ++row) {
        QVariantList cells;
        std::string firstParent;
        int sameParent = 0;
        for (std::size_t i = 0; i < selectedMap->ListLevels.size(); ++i) {
            const auto& level = *selectedMap->ListLevels[i];
            if (level.LeafLevel != row) continue;
            if (cells.isEmpty()) firstParent = level.ParentId;
            // Counts the cells that share the first cell's parent, the first included. In a row of
            // three, parents a, b, b give 1 and so spacerFirst, while a, a, b give 2 and so
            // spacerLast.
            if (level.ParentId == firstParent) ++sameParent;
            SessionLevelCell cell;
            cell.SetLevel(level);
            cell.SetLevelState(current, session->ListPlayedNodesId, session->HasWon);
            // The cell carries its place in ListLevels, not its place in the row, as OnNodeClick
            // indexes that same list.
            cells.push_back(cell.Model(static_cast<int>(i)));
        }
        // A row of three is centred by a spacer: first when only the first
        // node hangs from the first node's parent, last otherwise.
        QVariantMap entry{{"cells", cells}};
        if (cells.size() == 3) entry.insert(sameParent == 1 ? "spacerFirst" : "spacerLast", true);
        tree.push_back(entry);
    }
    if (MapLines) MapLines->setProperty("links", MapLinks());
    if (Content) Content->setProperty("model", tree);
    SetText(SessionLivesLabel, std::to_string(session->Lives));
    // The loss is tested first, so at most one end screen is faded in by a refresh.
    if (SessionMapProgress::HasLost(*session)) {
        if (DeathScreen) DeathScreen->setProperty("picture", RandomExtension::NextInt(0, 2));
        AnimationUtils::FadeIn(DeathScreen, true);
    } else if (session->HasWon) {
        if (WinScreen) WinScreen->setProperty("picture", RandomExtension::NextInt(0, 2));
        AnimationUtils::FadeIn(WinScreen, true);
        if (RewardLabel) {
            // The target is set before the label is told to run, so the run starts with the reward
            // in place.
            RewardLabel->setProperty("target", QVariant::fromValue<qlonglong>(MapReward()));
            QMetaObject::invokeMethod(RewardLabel, "run");
        }
    }
}

void SessionMainScreen::OnNodeClick(int index) {
    SessionMapState* session = GetSession();
    // A finished run ignores node clicks. The index comes from outside this class, so its range is
    // checked before the list is read.
    if (!selectedMap || !session || session->HasWon || SessionMapProgress::HasLost(*session) || index < 0 ||
        index >= static_cast<int>(selectedMap->ListLevels.size()))
        return;
    auto& node = *selectedMap->ListLevels[static_cast<std::size_t>(index)];
    const auto* current =
        session->CurrentNodeId.empty() ? nullptr : selectedMap->GetLevelByNodeId(session->CurrentNodeId);
    if (!node.IsPlayable(current)) return;
    // A heal node needs no game: it is healed and recorded as a won level in one click, and the
    // sheet stays closed.
    if (node.IsHealNode) {
        SessionMapProgress::HealMe(*session);
        SessionMapProgress::OnLevelPlayed(*session, node.NodeId, true);
        FxManager::Play(FxManager::TRAINING);
    } else {
        // The opponent is generated before the sheet is filled, because the sheet reads the
        // level's team for the name and the stars.
        SessionMapOpponents::GenerateFullTeamForLevel(*selectedMap, node.NodeId, *selectedMapMetadata, Names(),
                                                      *PackagedPlayers::Shared());
        if (detailsDialog) detailsDialog->SetLevel(node, *selectedMapMetadata);
        // Points at a node held by selectedMap, so it is usable only as long as that map is kept.
        selectedLevelNode = &node;
        FxManager::Play(FxManager::CLICK);
    }
    UpdateUi();
}

void SessionMainScreen::OnPlaySelectedNodeClick() {
    SessionMapState* session = GetSession();
    if (!selectedLevelNode || !selectedLevelNode->Team || !coachTeam || !session || session->HasWon) return;
    if (detailsDialog) detailsDialog->Hide(false);
    auto& node = *selectedLevelNode;
    // A level without its own GameConfig is played with a default one.
    const auto result =
        DeviceGame::Play(*coachTeam, *node.Team, node.GameConfig.value_or(BaseballGameConfig{}), false);
    SessionMapProgress::OnLevelPlayed(*session, node.NodeId, result.isWin);
    // The boss is recognised by being the last entry of ListLevels, so the order of that list
    // matters here.
    const bool wonTheBoss = result.isWin && node.NodeId == selectedMap->ListLevels.back()->NodeId;
    // The win is stored before the reward is paid, so a run left before its
    // win screen is acknowledged can neither play nor pay the boss again.
    if (wonTheBoss) SessionMapProgress::Win(*session);
    // One save covers both the played node and a boss win, and comes before the score screen is
    // opened.
    DataContainer::Instance().SavePlayer();
    SendEvent("EVENT_SESSION_GAME_PLAYED");
    if (result.isWin) {
        FxManager::Play(FxManager::CROWD);
        SendEvent("EVENT_SESSION_GAME_PLAYED_WIN");
        ChallengesEngine::GetInstance().AddProgressToChallengesOfType(ChallengeModel::ChallengeType::SUMMER_GAMES, 1,
                                                                      true);
    } else {
        SendEvent("EVENT_SESSION_GAME_PLAYED_LOSS");
    }
    auto args = std::make_shared<GameScoreArgs>(result.opponent, result.score);
    args->IsSagaMode = true;
    NavigateToScreen("Game/GameScore", args);
    // Only the stored copy goes. selectedMap still holds the map in memory, so the UpdateUi below
    // can draw it and fade in the death screen.
    if (SessionMapProgress::HasLost(*session)) DataContainer::Instance().DeleteSessionMap();
    if (wonTheBoss) {
        auto& economics = EconomicsEngine::GetInstance();
        economics.AddCurrency(EconomicsEngine::SAGA_TOKENS, MapReward());
        economics.SaveWallet();
        SendEvent("EVENT_SESSION_MAP_WIN");
    }
    // Cleared so that another press of the play button does nothing until a node has been chosen
    // again.
    selectedLevelNode = nullptr;
    UpdateUi();
}

// Closes a won run: the profile finishes it, the stored map is deleted and the profile is saved.
// The reward is not handled here, since OnPlaySelectedNodeClick paid it right after the boss game.
void SessionMainScreen::OnWinScreenClick() {
    if (!playerProfile || !selectedMap) return;
    playerProfile->FinishSessionMap(selectedMap->MetadataId);
    auto& hub = DataContainer::Instance();
    hub.DeleteSessionMap();
    hub.SavePlayer();
    Finish(true);
}

void SessionMainScreen::OnResetKeyPressed() {
#ifdef XB_DEBUG_LOG
    DataContainer::Instance().DeleteSessionMap();
    Finish(true);
#endif
}

} // namespace xb
