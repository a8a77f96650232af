// Starts Qt without a display before the tests run: offscreen windows, the
// software renderer, a hand-driven animation clock, silent sound.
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
    testing::InitGoogleTest(&argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication app(argc, argv);
    xb::test::TestClock::Instance().InstallAndRun();
    xb::UiEnvironment::Instance().SetSoundEnabled(false);
    // Tests that forget their own folder still never write into the user's.
    const xb::test::TempDir dataFolder;
    xb::UiEnvironment::Instance().SetDataFolder(dataFolder.Path());
    xb::AppHost::LoadTextsAndFonts();
    xb::AppHost::LoadPackagedData(xb::test::AssetsDir());
    return RUN_ALL_TESTS();
}
