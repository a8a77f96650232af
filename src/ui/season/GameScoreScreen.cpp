/*
 * Shows the score of one game, whichever competition it was played in. OnNavigateTo hands the
 * arguments to ReadRecord, which finds the game and its two teams and stores them in the screen's
 * fields; the drawing methods and the buttons then work from those fields. UpdateGamescoreUi fills
 * the header, the summary card and the inning cards, while the stats table is built when the
 * player switches to it. A game that can't be found closes the screen, and an online game that
 * can't be read leaves an error on it.
 */
#include "ui/season/GameScoreScreen.h"

#include "model/Logger.h"
#include "online/MpGameScore.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballWorldCup.h"
#include "sports/baseball/GameScoreComparison.h"
#include "sports/baseball/HighSchoolEngine.h"
#include "sports/baseball/HighSchoolSeason.h"
#include "sports/baseball/WorldCupEngine.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/LinkableText.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/OsTaskHelper.h"
#include "ui/framework/PictureCache.h"
#include "ui/framework/ScreenManager.h"
#include "ui/framework/TeamUiUtils.h"
#include "ui/framework/TranslationService.h"
#include "ui/framework/UiTasks.h"
#include "ui/game/InningCard.h"
#include "ui/hub/GameSummaryCard.h"
#include "ui/hub/GameSummaryCell.h"
#include "ui/hub/GameSummaryInningsTableView.h"

#include <QQmlComponent>
#include <algorithm>

namespace xb {
namespace {

// Wait before a screen without a game closes, so that Finish runs after OnNavigateTo has returned.
constexpr int CLOSE_DELAY_MS = 16;

} // namespace

GameScoreScreen::GameScoreScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(HomeTeamLabel, "HomeTeamLabel", WidgetKind::Text);
    BindWidget(HomeTeamScore, "HomeTeamScore", WidgetKind::Text);
    BindWidget(VisitorTeamLabel, "VisitorTeamLabel", WidgetKind::Text);
    BindWidget(VisitorTeamScore, "VisitorTeamScore", WidgetKind::Text);
    BindWidget(TeamHeaderImage, "TeamHeaderImage", WidgetKind::Image);
    BindWidget(HomeTeamLogo, "HomeTeamLogo", WidgetKind::Image);
    BindWidget(VisitorTeamLogo, "VisitorTeamLogo", WidgetKind::Image);
    BindWidget(InningsScroll, "InningsScroll");
    BindWidget(Content, "Content");
    BindWidget(StatsSummaryScroll, "StatsSummaryScroll");
    BindWidget(StatsSummaryContent, "StatsSummaryContent");
    BindWidget(BoxscoreButton, "BoxscoreButton");
    BindWidget(ErrorView, "ErrorView");
    // The layout supplies the row templates and sounds as properties of the root item.
    if (root) {
        InningCardTemplate = root->property("inningCardTemplate").value<QQmlComponent*>();
        InningsTableTemplate = root->property("inningsTableTemplate").value<QQmlComponent*>();
        GameSummaryCellTemplate = root->property("gameSummaryCellTemplate").value<QQmlComponent*>();
        VictorySound = root->property("victorySound").toUrl();
        DefeatSound = root->property("defeatSound").toUrl();
    }
    if (QQuickItem* card = FindNamedItem(root, "GameSummaryCard"))
        gameSummaryCard = new GameSummaryCard(card, this);
    ConnectClick("BoxscoreButton", [this] { OpenBoxscore(); });
    ConnectClick("StatsButton", [this] { OnToggleGameStatsClick(); });
    ConnectClick("ShareButton", [this] { OnShareGameScoreClick(); });
    ConnectClick("ReadArticleButton", [this] { OnReadArticleClick(); });
}

void GameScoreScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // On a return the fields and the cards from the first entry are still there, so nothing is
    // read again and no sound is repeated.
    if (fromBack) return;
    bool found = false;
    try {
        found = ReadRecord(args);
    } catch (const MpGameScoreError& e) {
        Logger::LogException(e);
        ShowError("gamescore_online_error");
        return;
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
    // ReadRecord can return true with a team missing, as it does not check the team lookups. The
    // drawing code dereferences both teams, so they are tested here.
    if (!found || !currentGamescore || !homeTeam || !visitorTeam) {
        UiTasks::Delay(this, CLOSE_DELAY_MS, [this] { Finish(true); });
        return;
    }
    const auto seasonArgs = std::dynamic_pointer_cast<GameScoreArgs>(args);
    // Blacktop and online games set no currentGameDay, so they play no sound here. For the others
    // the winner's id is compared with the coach team's.
    if (currentGameDay && seasonArgs && seasonArgs->HasJustFinishedGame && coachTeam && FxManager::Instance())
        FxManager::Instance()->PlaySound(currentGamescore->GetWinnerTeamId() == coachTeam->Id ? VictorySound
                                                                                             : DefeatSound,
                                         false);
    UpdateGamescoreUi();
}

// The kinds of game are tried in a fixed order: blacktop, online, cup or school, then league. The
// first one that the arguments name decides the result, with no fall through to the next. False
// means no game was found, and an exception means that its data could not be read.
bool GameScoreScreen::ReadRecord(const std::shared_ptr<INavigationArgs>& args) {
    const auto record = std::dynamic_pointer_cast<GameScoreArgs>(args);
    if (!record) return false;
    if (record->BlacktopTeam) {
        // A score of another type casts to null, and the method then returns false.
        currentGamescore = std::dynamic_pointer_cast<BaseballGameScore>(record->BlacktopGameScore);
        homeTeam = record->BlacktopTeam;
        visitorTeam = coachTeam;
        isBlacktopGame = true;
        isSagaMode = record->IsSagaMode;
        return currentGamescore != nullptr;
    }
    if (record->MpGameScore) {
        // The details are read in full before anything of the screen changes.
        const MpGameScore details = MpGameScore::FromJson(record->MpGameScore->detailsAsJson);
        auto score = std::make_shared<BaseballGameScore>();
        BaseballGameScoreExtensions::Copy(*score, details);
        const auto& online = *record->MpGameScore;
        // Both teams travel inside the online record and are used in place of season teams.
        // Throwing here, before the fields are assigned, leads to the error view with no
        // half-loaded game behind it.
        if (!online.homeTeam || !online.homeTeam->teamJson || !online.visitorTeam || !online.visitorTeam->teamJson)
            throw MpGameScoreError("The online game has no teams");
        currentGamescore = score;
        mpGamescore = record->MpGameScore;
        homeTeam = mpGamescore->homeTeam->teamJson;
        visitorTeam = mpGamescore->visitorTeam->teamJson;
        isMultiplayerGame = true;
        return true;
    }
    if (record->IsWorldCup || record->IsHighSchool) {
        // Cup and school games live in their own competition, not in the league.
        const std::shared_ptr<BaseballWorldCup> cup =
            record->IsHighSchool ? HighSchoolEngine::GetInstance().GetSeason()
                                 : WorldCupEngine::GetInstance().GetCurrentWorldCup<BaseballWorldCup>();
        if (!cup) return false;
        // Empty days are skipped. The loop does not stop at a match, so if two days shared an id
        // the later one would be taken.
        for (const auto& day : cup->listGameDays)
            if (day && day->id == record->GameDayId) currentGameDay = day;
        currentGamescore = currentGameDay ? currentGameDay->getGameScoreById(record->GameScoreId) : nullptr;
        if (!currentGamescore) return false;
        homeTeam = cup->GetBaseballTeamById(currentGamescore->homeTeamId);
        visitorTeam = cup->GetBaseballTeamById(currentGamescore->visitorTeamId);
        // Set for school games as well as cup games; it is what hides the box score button for
        // both.
        isWorldCupGame = true;
        return true;
    }
    const auto current = std::dynamic_pointer_cast<BaseballSeason>(season);
    if (!current) return false;
    currentGameDay = current->GetGameDayById(record->GameDayId);
    currentGamescore = currentGameDay ? currentGameDay->getGameScoreById(record->GameScoreId) : nullptr;
    if (!currentGamescore) return false;
    homeTeam = current->getTeamById(currentGamescore->homeTeamId);
    visitorTeam = current->getTeamById(currentGamescore->visitorTeamId);
    // Success means that the day and the score were found. The caller checks the teams.
    return true;
}

// Hides the score, its actions and both scroll areas, so that the message stands alone. Items that
// the layout lacks are skipped.
void GameScoreScreen::ShowError(const std::string& key) {
    if (ErrorView) {
        ErrorView->setVisible(true);
        SetText(FindNamedItem(ErrorView, "ErrorText"), GetString(key));
    }
    for (QQuickItem* item : {InningsScroll.data(), StatsSummaryScroll.data()})
        if (item) item->setVisible(false);
    for (const char* name : {"GameScoreActions", "ScoreBoard", "ShareButton"})
        if (QQuickItem* item = FindNamedItem(Root(), name)) item->setVisible(false);
}

// Needs the score and both teams set, which OnNavigateTo has checked before the call.
void GameScoreScreen::UpdateGamescoreUi() {
    SetText(HomeTeamScore, std::to_string(currentGamescore->homeTeamScore));
    SetText(VisitorTeamScore, std::to_string(currentGamescore->visitorTeamScore));
    SetText(HomeTeamLabel, homeTeam->teamCompleteName());
    SetText(VisitorTeamLabel, visitorTeam->teamCompleteName());
    PictureCache::ShowIn(HomeTeamLogo, QStringLiteral("score_logo/") + QString::fromStdString(homeTeam->Id),
                         TeamUiUtils::GetTeamLogo(*homeTeam));
    PictureCache::ShowIn(VisitorTeamLogo, QStringLiteral("score_logo/") + QString::fromStdString(visitorTeam->Id),
                         TeamUiUtils::GetTeamLogo(*visitorTeam));
    PictureCache::ShowIn(TeamHeaderImage, QStringLiteral("score_header/") + QString::fromStdString(homeTeam->City),
                         TeamUiUtils::GetTeamBackground(homeTeam->CustomBackgroundUrl, homeTeam->City));
    if (gameSummaryCard) gameSummaryCard->UpdateUi(*currentGamescore, *homeTeam, *visitorTeam, League());
    DisplayInningCards();
    // The box score reads the season's days, which hold no cup game.
    if (BoxscoreButton && (isSagaMode || isBlacktopGame || isWorldCupGame)) BoxscoreButton->setVisible(false);
}

void GameScoreScreen::DisplayInningCards() {
    if (!Content) return;
    ObjectTreeUtils::DeleteChildItems(Content);
    // Both maps are keyed by inning number, starting at 1. They are dereferenced unchecked, so the
    // score must carry them even when a side has no hits.
    const GameHitsByInning& home = *currentGamescore->HomeHitResults;
    const GameHitsByInning& visitor = *currentGamescore->VisitorHitResults;
    // The visitors bat in every inning played.
    const int innings = static_cast<int>(visitor.size());
    // The count of the visitors' entries stands for the last inning: with entries 1 to 9 the loop
    // makes nine cards. If the home side has entries 1 to 8, the ninth card gets a null for it.
    for (int k = 1; k <= innings; ++k) {
        QQuickItem* item = InstantiateTemplate(InningCardTemplate, Content, true);
        if (!item) return;
        item->setObjectName(QStringLiteral("InningCard_%1").arg(k));
        // The last inning on top.
        const auto siblings = Content->childItems();
        // Each new card goes in front of the first child, so after three innings the order is 3,
        // 2, 1. The first card has no sibling to go before.
        if (siblings.size() > 1) item->stackBefore(siblings.front());
        // Each card gets maps holding just its own inning, still under the key k. They are local
        // to this pass of the loop, so the pointers given to SetInningData must not be kept.
        GameHitsByInning homeInning;
        GameHitsByInning visitorInning;
        if (const auto it = home.find(k); it != home.end()) homeInning[k] = it->second;
        if (const auto it = visitor.find(k); it != visitor.end()) visitorInning[k] = it->second;
        auto* card = new InningCard(item, item);
        card->SetInningData(k, homeInning.empty() ? nullptr : &homeInning,
                            visitorInning.empty() ? nullptr : &visitorInning, *homeTeam, *visitorTeam);
        for (const char* name : {"HomeHits", "VisitorHits"})
            if (QQuickItem* label = FindNamedItem(item, name)) {
                auto* links = new LinkableText(label, item);
                // The links in the hit texts need a screen to act on, and this one is handed to
                // them.
                links->ParentScreen = this;
            }
    }
}

// The visibility of the innings area is the state of the switch, with no separate flag. The stats
// are rebuilt each time they are opened.
void GameScoreScreen::OnToggleGameStatsClick() {
    if (!InningsScroll || !StatsSummaryScroll || !currentGamescore) return;
    if (InningsScroll->isVisible()) {
        InningsScroll->setVisible(false);
        StatsSummaryScroll->setVisible(true);
        UpdateGameStatsSummaryUi();
    } else {
        InningsScroll->setVisible(true);
        StatsSummaryScroll->setVisible(false);
    }
}

// An empty list stands for no loaded season, which lets games that bring their own teams be drawn
// without one.
std::vector<std::shared_ptr<SportsTeam>> GameScoreScreen::League() const {
    return season ? season->GetListTeams() : std::vector<std::shared_ptr<SportsTeam>>{};
}

// Clears the old rows first, as this runs on every switch to the stats. A missing table template
// skips the table but not the comparison rows.
void GameScoreScreen::UpdateGameStatsSummaryUi() {
    if (!StatsSummaryContent) return;
    ObjectTreeUtils::DeleteChildItems(StatsSummaryContent);
    const QColor homeColor = ColorUtils::ParseColor(homeTeam->Color);
    const QColor visitorColor = ColorUtils::ParseColor(visitorTeam->Color);
    if (QQuickItem* table = InstantiateTemplate(InningsTableTemplate, StatsSummaryContent, true)) {
        table->setObjectName(QStringLiteral("InningsTable"));
        auto* view = new GameSummaryInningsTableView(table, table);
        view->SetGameScore(*currentGamescore, *homeTeam, *visitorTeam, League());
    }
    // Both bars of a row share a scale from 0 to the larger value: with 7 hits against 4, the
    // scale ends at 7 and the bars stand at 7 and 4.
    for (const GameScoreComparisonRow& row : GameScoreComparison::GetRows(*currentGamescore))
        AddCell(row.labelKey, std::to_string(row.homeValue), std::to_string(row.visitorValue), 0,
                static_cast<float>(std::max(row.homeValue, row.visitorValue)), static_cast<float>(row.homeValue),
                static_cast<float>(row.visitorValue), homeColor, visitorColor);
}

void GameScoreScreen::AddCell(const std::string& label, const std::string& homeValueLabel,
                              const std::string& visitorValueLabel, float minValue, float maxValue, float homeValue,
                              float visitorValue, const QColor& homeColor, const QColor& visitorColor) {
    // A row where neither side has anything is left out, which also keeps the scale from being 0
    // to 0. With 0 against 3 the row is shown.
    if (std::max(homeValue, visitorValue) <= 0) return;
    QQuickItem* item = InstantiateTemplate(GameSummaryCellTemplate, StatsSummaryContent, true);
    if (!item) return;
    item->setObjectName(QStringLiteral("StatsRow_") + QString::fromStdString(label));
    auto* cell = new GameSummaryCell(item, item);
    cell->SetStats(GetString(label), homeValueLabel, visitorValueLabel, minValue, maxValue, homeValue, visitorValue);
    cell->SetBarColor(homeColor, visitorColor);
}

void GameScoreScreen::OnShareGameScoreClick() {
    if (!currentGamescore) return;
    // The text is put together from the score and both teams, so the guard on the score above must
    // come first.
    const std::string text = GameScoreComparison::GetShareText(*TranslationService::Instance(), *currentGamescore,
                                                               *homeTeam, *visitorTeam);
    OsTaskHelper::ShareText(GetString("share"), text);
    ToastWithTranslation("share_copied");
    SendEvent("EVENT_GAME_SHARE");
}

// An online game is passed on as its whole record, because no season day holds it. Other games are
// passed as the ids of the day and the score, with an empty day id when no day was found.
void GameScoreScreen::OpenBoxscore() {
    if (!currentGamescore || !ScreenManager) return;
    std::shared_ptr<INavigationArgs> args =
        isMultiplayerGame ? std::make_shared<BoxscoreArgs>(mpGamescore)
                          : std::make_shared<BoxscoreArgs>(currentGameDay ? currentGameDay->id : std::string(),
                                                           currentGamescore->id);
    NavigateToScreen("Game/Boxscore", args);
}

void GameScoreScreen::OnReadArticleClick() {
    // The article is looked up by the id of the score, with nothing done while no game is loaded.
    if (currentGamescore) DisplayQuilloArticle(currentGamescore->id);
}

} // namespace xb
