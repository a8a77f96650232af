// The football calendar: making the days, storing them by themselves and
// reading them back on demand.
#include "model/ListExtensions.h"
#include "model/Logger.h"
#include "sports/football/FootballSeason.h"
#include "state/DataContainer.h"
#include "store/SlotChanges.h"
#include "store/StorageKey.h"

#include <exception>
#include <stdexcept>

namespace xb {

void FootballSeason::GenerateGameDayForDay(int /*day*/) {
    auto gameDay = std::make_shared<FootballGameDay>();
    auto teamIds = GetListTeamIds();
    ListExtensions::Shuffle(teamIds);
    for (std::size_t i = 0; i + 1 < teamIds.size(); i += 2) {
        auto score = std::make_shared<FootballGameScore>();
        score->homeTeamId = teamIds[i];
        score->visitorTeamId = teamIds[i + 1];
        gameDay->addGameScore(std::move(score));
    }
    AddGameDay(std::move(gameDay));
}

void FootballSeason::GenerateDaysForSeason(int days) {
    // Every day is kept in memory, so a failed commit is written by the next save.
    InOneSlotCommit(DataContainer::Instance().Saver(), [this, days] {
        for (int day = 0; day < days; ++day)
            GenerateGameDayForDay(day);
    });
}

void FootballSeason::AddGameDay(std::shared_ptr<FootballGameDay> gameDay) {
    StorageKey::ValidateId(gameDay->id);
    if (ListGamedays.contains(gameDay->id))
        throw std::invalid_argument("The football calendar already holds the game day " + gameDay->id);
    ListGamedays.emplace(gameDay->id, gameDay);
    ListGamedaysIds.push_back(gameDay->id);
    changedGameDays.Mark(gameDay->id);
    StoreGameDays({std::move(gameDay)});
}

void FootballSeason::AddNewGameDay(const std::shared_ptr<GameDay>& gameDay) {
    auto footballDay = std::dynamic_pointer_cast<FootballGameDay>(gameDay);
    if (!footballDay) throw std::invalid_argument("The football calendar takes football game days only");
    AddGameDay(std::move(footballDay));
}

void FootballSeason::SaveGamedays() {
    // Every day is held in memory; only those handed out since they were last
    // stored can differ from their stored copy.
    std::vector<std::shared_ptr<FootballGameDay>> changed;
    for (const auto& [id, gameDay] : ListGamedays)
        if (changedGameDays.IsMarked(id)) changed.push_back(gameDay);
    StoreGameDays(changed);
}

void FootballSeason::StoreGameDays(const std::vector<std::shared_ptr<FootballGameDay>>& days) {
    auto& hub = DataContainer::Instance();
    changedGameDays.Store(days, hub.Saver(), [&hub](const std::shared_ptr<FootballGameDay>& gameDay) {
        gameDay->PrepareForSave();
        hub.saveGameDay(gameDay);
    });
}

void FootballSeason::DeleteAllGameDays() {
    ListGamedays.clear();
    changedGameDays.Clear();
    auto& hub = DataContainer::Instance();
    for (const auto& id : ListGamedaysIds) {
        // Only an id can name a stored day; anything else would build a path of its own.
        if (!StorageKey::IsId(id)) {
            Logger::LogWarning("The football calendar lists a game day that is no id: " + id);
            continue;
        }
        try {
            hub.DeleteGameDay(id);
        } catch (const std::exception& e) {
            Logger::LogException(e);
        }
    }
    ListGamedaysIds.clear();
}

std::shared_ptr<FootballGameDay> FootballSeason::getGameDay(int day) {
    if (day < 0 || static_cast<std::size_t>(day) >= ListGamedaysIds.size()) return nullptr;
    return getGameDayById(ListGamedaysIds[static_cast<std::size_t>(day)]);
}

std::shared_ptr<FootballGameDay> FootballSeason::GetLastGameDay() {
    return CurrentDay == 0 ? nullptr : getGameDay(CurrentDay - 1);
}

std::shared_ptr<FootballGameDay> FootballSeason::getGameDayById(const std::string& gameDayId) {
    // A day handed out may be changed by its holder.
    if (const auto cached = ListGamedays.find(gameDayId); cached != ListGamedays.end()) {
        changedGameDays.Mark(gameDayId);
        return cached->second;
    }
    if (!StorageKey::IsId(gameDayId)) {
        Logger::LogWarning("No football game day can be stored under " + gameDayId);
        return nullptr;
    }
    std::shared_ptr<FootballGameDay> loaded;
    try {
        loaded = DataContainer::Instance().GetGameDay<FootballGameDay>(gameDayId);
    } catch (const std::exception& e) {
        Logger::LogException(e);
        return nullptr;
    }
    // A day missing now may be written by a save still on its way; it is not remembered as none.
    if (!loaded) {
        Logger::LogWarning("The football game day " + gameDayId + " could not be read");
        return nullptr;
    }
    ListGamedays.emplace(gameDayId, loaded);
    changedGameDays.Mark(gameDayId);
    return loaded;
}

std::shared_ptr<FootballGameScore> FootballSeason::getTodayTeamGameScore(const std::string& teamId) {
    const auto today = GetCurrentGameDay();
    return today ? today->getGameScoreByTeamId(teamId) : nullptr;
}

std::shared_ptr<FootballGameScore>
FootballSeason::getGameScoreForTeamAndDay(const FootballGameScore& gameScore) {
    const auto today = GetCurrentGameDay();
    if (!today) return nullptr;
    for (const auto& score : today->GetListGameScores())
        if (score->homeTeamId == gameScore.homeTeamId && score->visitorTeamId == gameScore.visitorTeamId)
            return score;
    return nullptr;
}

void FootballSeason::updateGameScoreForTeamAndDay(const FootballGameScore& gameScore) {
    if (const auto stored = getGameScoreForTeamAndDay(gameScore)) stored->copy(gameScore);
}

} // namespace xb
