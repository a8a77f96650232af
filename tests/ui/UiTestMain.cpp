// Starts Qt without a display before the tests run: offscreen windows, the
// software renderer, a hand-driven animation clock, silent sound.
#include "state/DataContainer.h"
#include "state/GameSettings.h"
#include "state/SettingsService.h"
#include "store/DataSaver.h"
#include "store/WorkerPool.h"
#include "support/TestEnvironment.h"
#include "ui/UiTestSupport.h"
#include "ui/framework/AppHost.h"
#include "ui/framework/UiEnvironment.h"

#include <QGuiApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QSG_RENDER_LOOP", "basic");
    // The media backend the app uses, which needs no pipeline of the desktop.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    testing::InitGoogleTest(&argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication app(argc, argv);
    xb::test::TestClock::Instance().InstallAndRun();
    // Tests that forget their own folder still never write into the user's.
    const xb::test::TempDir dataFolder;
    xb::UiEnvironment::Instance().SetDataFolder(dataFolder.Path());
    xb::DataContainer::Instance().DataSaver =
        std::make_shared<xb::DataSaver>(dataFolder.Path(), std::make_shared<xb::WorkerPool>(2));
    xb::DataContainer::Instance().DataSaver->Init();
    xb::test::SetSoundSetting(false);
    // A test run is no device's first season: the welcome of a new player
    // shows where a test starts from a clean folder or asks for it.
    xb::SettingsService::GetInstance().GetGameSettings()->IsItFirstSeason = false;
    xb::SettingsService::GetInstance().SaveGameSettings(xb::SettingsService::GetInstance().GetGameSettings());
    xb::AppHost::LoadTextsAndFonts();
    xb::AppHost::LoadPackagedData(xb::test::AssetsDir());
    const int result = RUN_ALL_TESTS();
    xb::DataContainer::Instance().DataSaver.reset();
    return result;
}
