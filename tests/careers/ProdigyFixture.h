#pragma once
// A prodigy career over a temporary save slot, on a clock the test moves: the
// engine starts with no prodigy and a small tuning of the test's own, the
// device's zone is UTC and the day a Monday noon, and everything is
// forgotten afterwards.

#include "careers/ProdigyEngine.h"
#include "careers/ProdigyMetadata.h"
#include "model/JsonConverter.h"
#include "model/RandomExtension.h"
#include "model/Resources.h"
#include "model/TimeUtils.h"
#include "state/DataContainer.h"
#include "store/DataSaver.h"
#include "store/WorkerPool.h"
#include "support/TestEnvironment.h"
#include "text/ProceduralTextMetadata.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

namespace xb::test {

class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) previous = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedTimeZone() {
        if (previous)
            setenv("TZ", previous->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> previous;
};

// Milliseconds since the epoch of a UTC date and hour.
inline std::int64_t UtcMs(std::chrono::year_month_day date, int hour) {
    using namespace std::chrono;
    return duration_cast<milliseconds>((sys_days{date} + hours{hour}).time_since_epoch()).count();
}

inline ProdigyEquipment TestItem(const std::string& id, EquipmentType type, EquipmentRarity rarity,
                                 bool forPitchers = true, bool forBatters = true) {
    ProdigyEquipment item;
    item.Id = id;
    item.Name = id;
    item.Type = type;
    item.Rarity = rarity;
    item.IsForPitchers = forPitchers;
    item.IsForBatters = forBatters;
    return item;
}

// A small tuning of the test's own, with a starter glove and a glove and a bat of each rarity.
inline std::shared_ptr<ProdigyMetadata> SmallProdigyMetadata() {
    auto metadata = std::make_shared<ProdigyMetadata>();
    metadata->HighSchoolName = "Cedar Hollow High";
    // Level n costs n points: half a point above n before the truncation.
    metadata->SkillPricesCurve.Keys = {{0, 0.0005}, {1, 0.1005}};
    metadata->SimulationScoringCurve.Keys = {{0, 0}, {1, 1}};
    metadata->RewardProdigyPointsCurve.Keys = {{0, 0}, {1, 0.5}};
    metadata->RewardSkillsPointsCurve.Keys = {{0, 0}, {1, 0.3}};
    metadata->DaysInSeason = 82;
    metadata->TimeBetweenGames = 2;
    metadata->DropRateLegendary = 5;
    metadata->DropRateEpic = 15;
    metadata->DropRateRare = 35;
    metadata->DropRateUncommon = 65;
    metadata->EquipmentCommonPrice = 50;
    metadata->EquipmentUncommonPrice = 100;
    metadata->EquipmentRarePrice = 200;
    metadata->EquipmentEpicPrice = 300;
    metadata->EquipmentLegendaryPrice = 500;
    metadata->EquipmentHoursBetweenRefresh = 6;
    metadata->PriceToRefreshShop = 20;
    metadata->ProbabilityForRandomEvent = 10;
    metadata->InitialItemId = "starter_glove";
    metadata->ListTrainingPrices = {30, 60, 90};
    metadata->ListTrainingSkillsPoints = {15, 35, 60};
    const EquipmentRarity rarities[] = {EquipmentRarity::COMMON, EquipmentRarity::UNCOMMON, EquipmentRarity::RARE,
                                        EquipmentRarity::EPIC, EquipmentRarity::LEGENDARY};
    metadata->ListEquipments.push_back(TestItem("starter_glove", EquipmentType::GLOVE, EquipmentRarity::COMMON));
    metadata->ListEquipments.back().Skill4Bonus = 1;
    for (const auto rarity : rarities) {
        const std::string suffix = std::to_string(static_cast<int>(rarity));
        metadata->ListEquipments.push_back(TestItem("glove_" + suffix, EquipmentType::GLOVE, rarity));
        metadata->ListEquipments.push_back(TestItem("bat_" + suffix, EquipmentType::BAT, rarity, false, true));
    }
    return metadata;
}

class ProdigyTest : public ::testing::Test {
protected:
    static constexpr const char* SLOT = "8a41f0c2-6b3d-4e71-9f25-0c9d7e1b5a36";
    // Monday 28 December 2026, noon.
    static inline const std::int64_t MONDAY_NOON = UtcMs(std::chrono::year{2026} / 12 / 28, 12);
    static inline const std::int64_t SATURDAY_NOON = UtcMs(std::chrono::year{2026} / 12 / 26, 12);

    ProdigyTest() {
        RandomExtension::Seed(130);
        Resources::SetRoot(AssetsDir());
        // The entourage and the opponents take the packaged names.
        textMetadata = std::make_shared<ProceduralTextMetadata>(
            JsonConverter::FromResFile<ProceduralTextMetadata>(ProceduralTextMetadata::RESOURCE_PATH));
        saver->Init();
        saver->SetCurrentGameId(SLOT);
        DataContainer::Instance().DataSaver = saver;
        TimeUtils::SetClock([this] { return static_cast<double>(now); });
        engine.RestartGame();
        engine.InitMetadata(metadata, textMetadata);
    }
    ~ProdigyTest() override {
        saver->WaitForPendingSaves();
        engine.RestartGame();
        engine.InitMetadata(nullptr, nullptr);
        TimeUtils::SetClock(nullptr);
        DataContainer::Instance().DataSaver.reset();
    }

    ProdigyCharacter& Create(const std::string& position = "SS") {
        return *engine.CreateCharacter(position, "Tomas", "Kerrigan");
    }
    // The stored prodigy, read afresh from the slot.
    std::shared_ptr<ProdigyCharacter> Stored() {
        saver->WaitForPendingSaves();
        return saver->Load<ProdigyCharacter>(ProdigyEngine::PREFS_PRODIGY);
    }
    void AdvanceMinutes(double minutes) { now += static_cast<std::int64_t>(minutes * ProdigyEngine::MINUTE_MS); }

    ScopedTimeZone zone{"UTC"};
    std::int64_t now = MONDAY_NOON;
    TempDir temp;
    std::shared_ptr<WorkerPool> pool = std::make_shared<WorkerPool>(1);
    std::shared_ptr<DataSaver> saver = std::make_shared<DataSaver>(temp.Path(), pool);
    std::shared_ptr<ProdigyMetadata> metadata = SmallProdigyMetadata();
    std::shared_ptr<ProceduralTextMetadata> textMetadata;
    ProdigyEngine& engine = ProdigyEngine::GetInstance();
};

} // namespace xb::test
