#include "ui/UiTestSupport.h"
#include "ui/framework/AppHost.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/UiEnvironment.h"
#include "ui/framework/WidgetGallery.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

namespace xb {
namespace {

using test::Scene;
using test::TestClock;

class GalleryScreenshot : public ::testing::TestWithParam<bool> {
protected:
    void TearDown() override { UiEnvironment::Instance().SetDarkModeEnabled(false); }
};

// Writes the gallery, its dialogs and a toast into the build folder in light
// and dark mode, so that anyone can look at the framework's widgets.
TEST_P(GalleryScreenshot, ShowsEveryWidgetByName) {
    const bool dark = GetParam();
    UiEnvironment::Instance().SetDarkModeEnabled(dark);
    const std::string mode = dark ? "dark" : "light";

    Scene tall("Item { WidgetGallery { objectName: \"WidgetGallery\"; anchors.fill: parent } ToastLayer {} }",
               412, 1240);
    WidgetGallery gallery(tall.Item("WidgetGallery"));
    for (const char* name :
         {"ToolbarTitle", "MatchCard", "MatchScore", "LogoGrid", "EnergyBar", "TranslatedLabel", "HtmlLabel",
          "LinkLabel", "ConfirmShowButton", "SheetShowButton", "PopupShowButton", "ToastShowButton",
          "ToastQueueButton", "GalleryConfirmPopup", "GalleryPopup", "GallerySheet"}) {
        EXPECT_TRUE(tall.Object(name)) << name;
    }
    EXPECT_EQ(tall.Item("TranslatedLabel")->property("text").toString(), QStringLiteral("Translated by key"));
    EXPECT_TRUE(tall.Item("HtmlLabel")->property("text").toString().contains(QLatin1Char('\n')));
    TestClock::Instance().Advance(600);
    EXPECT_GT(tall.Screenshot("gallery_" + mode + ".png").string().size(), 0u);

    Scene phone(
        "Item { WidgetGallery { objectName: \"WidgetGallery\"; anchors.fill: parent } ToastLayer {} }");
    WidgetGallery dialogs(phone.Item("WidgetGallery"));
    Scene::Click(phone.Object("ConfirmShowButton"));
    TestClock::Instance().Advance(300);
    phone.Screenshot("gallery_confirm_" + mode + ".png");
    Scene::Click(phone.Object("CancelButton"));
    TestClock::Instance().Advance(300);
    Scene::Click(phone.Object("SheetShowButton"));
    TestClock::Instance().Advance(200);
    phone.Screenshot("gallery_sheet_" + mode + ".png");
    dialogs.GallerySheet->Hide(false);
    Scene::Click(phone.Object("PopupShowButton"));
    Scene::Click(phone.Object("ToastShowButton"));
    TestClock::Instance().Advance(300);
    phone.Screenshot("gallery_popup_" + mode + ".png");
}

INSTANTIATE_TEST_SUITE_P(Modes, GalleryScreenshot, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Dark" : "Light"; });

// The app's own window opens on the start page, whose developer option leads
// to the gallery.
TEST(AppWindow, StartsOnTheStartPageWithTheGalleryBehindTheDeveloperOption) {
    QQmlApplicationEngine engine;
    AppHost::PrepareEngine(engine);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/XB/Ui/framework/Main.qml")));
    ASSERT_FALSE(engine.rootObjects().isEmpty());
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    ASSERT_TRUE(window);
    EXPECT_NEAR(double(window->width()) / window->height(),
                double(AppHost::DESIGN_WIDTH) / AppHost::DESIGN_HEIGHT, 0.01)
        << "portrait phone shape";
    QQuickItem* root = window->contentItem();
    auto find = [root](const char* name) {
        return qobject_cast<QQuickItem*>(ObjectTreeUtils::FindDeepChild(root, QString::fromLatin1(name)));
    };
    ASSERT_TRUE(find("StartScreen") && find("WidgetGallery") && find("ToastLayer"));
    EXPECT_EQ(find("GameTitle")->property("text").toString(), QStringLiteral("XB21"));
    EXPECT_FALSE(find("WidgetGallery")->isVisible());
    TestClock::Instance().Advance(32);
    const QImage start = window->grabWindow().convertToFormat(QImage::Format_RGB32);
    start.save(QString::fromLatin1(XB_TEST_OUTPUT_DIR) + QStringLiteral("/start_screen.png"));
    Scene::Click(find("GalleryButton"));
    EXPECT_TRUE(find("WidgetGallery")->isVisible());
    Scene::Click(find("BackButton"));
    EXPECT_FALSE(find("WidgetGallery")->isVisible());
}

} // namespace
} // namespace xb
