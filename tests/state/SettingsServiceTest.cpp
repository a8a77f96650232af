/*
 * Checks how the settings record is loaded, cached, saved and reloaded, through a real saver over
 * a temporary folder. Until a test attaches that saver to the hub, the service has no record to
 * give. The first successful read is cached and handed out as the same object, a save brings that
 * object up to date, and Reset drops it so that the next read comes from the store.
 */
#include "state/SettingsService.h"

#include "state/AppConsts.h"
#include "state/DataContainer.h"
#include "store/DataSaver.h"
#include "store/WorkerPool.h"
#include "support/TestEnvironment.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace xb {
namespace {

class SettingsServiceTest : public ::testing::Test {
protected:
    SettingsServiceTest() { saver->Init(); }

    void AttachSaver() { hub.DataSaver = saver; }
    // The += joins the extension to the file name, where /= would add another path component.
    std::filesystem::path File() const {
        auto file = temp.Path() / "XB21" / "Save" / AppConsts::PREFS_SETTINGS;
        file += ".binary";
        return file;
    }

    test::TempDir temp;
    std::shared_ptr<DataSaver> saver =
        std::make_shared<DataSaver>(temp.Path(), std::make_shared<WorkerPool>(1));
    // A hub of the test's own, not the shared instance. It must stand above the service, which is
    // built from it.
    DataContainer hub;
    SettingsService service{hub};
};

TEST_F(SettingsServiceTest, AFirstStartHasTheDefaultsAndStoresNothing) {
    AttachSaver();
    const auto settings = service.GetGameSettings();
    ASSERT_TRUE(settings);
    EXPECT_TRUE(settings->HasEnabledDailyBonusNotifications && settings->HasMpNotifications &&
                settings->IsItFirstSeason && settings->HasSoundEnabled);
    EXPECT_FALSE(settings->HasAcceptedTerms || settings->HasEnabledSlowGames ||
                 settings->HasEnabledInjuries || settings->HasEnabledLeaderboards ||
                 settings->HasPlayByPlayEnabled || settings->UsesGameFieldView ||
                 settings->IsDarkModeEnabled);
    EXPECT_EQ(service.GetGameSettings(), settings) << "cached";
    EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(SettingsServiceTest, WithoutASaveAdapterThereIsNoRecordUntilOneExists) {
    EXPECT_EQ(service.GetGameSettings(), nullptr);
    AttachSaver();
    EXPECT_TRUE(service.GetGameSettings()) << "nothing was cached meanwhile";
}

TEST_F(SettingsServiceTest, ASavedRecordDoesNotReplaceTheCachedOneButNeverDisagreesWithIt) {
    AttachSaver();
    auto settings = service.GetGameSettings();
    settings->IsDarkModeEnabled = true;
    service.SaveGameSettings(settings);
    EXPECT_EQ(service.GetGameSettings(), settings);

    auto other = std::make_shared<GameSettings>();
    other->HasSoundEnabled = false;
    service.SaveGameSettings(other);
    EXPECT_EQ(service.GetGameSettings(), settings) << "the record screens hold is not replaced";
    // Saving the other record carried its values into the cached object: sound goes off, and dark
    // mode, switched on earlier, returns to that record's default.
    EXPECT_FALSE(settings->HasSoundEnabled) << "the cache never hides what was stored";
    EXPECT_FALSE(settings->IsDarkModeEnabled);

    service.Reset();
    const auto reloaded = service.GetGameSettings();
    EXPECT_NE(reloaded, other);
    EXPECT_FALSE(reloaded->HasSoundEnabled);
    EXPECT_FALSE(reloaded->IsDarkModeEnabled);
}

TEST_F(SettingsServiceTest, ADamagedFileReadsAsTheDefaults) {
    AttachSaver();
    std::filesystem::create_directories(File().parent_path());
    // The folders are made first because an output stream creates none. The unnamed stream closes
    // at the end of this statement, so the bytes are written before the read.
    std::ofstream(File(), std::ios::binary) << "not a record";
    const auto settings = service.GetGameSettings();
    ASSERT_TRUE(settings);
    EXPECT_TRUE(settings->HasSoundEnabled);
}

} // namespace
} // namespace xb
