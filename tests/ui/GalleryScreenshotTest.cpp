#include <gtest/gtest.h>

#include <QQuickItem>

#include "ui/UiTestSupport.h"
#include "ui/framework/UiEnvironment.h"
#include "ui/framework/WidgetGallery.h"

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

    Scene tall("Item { WidgetGallery { objectName: \"WidgetGallery\"; anchors.fill: parent } ToastLayer {} }", 412, 1240);
    WidgetGallery gallery(tall.Item("WidgetGallery"));
    for (const char* name : {"ToolbarTitle", "MatchCard", "MatchScore", "LogoGrid", "EnergyBar", "TranslatedLabel",
                             "HtmlLabel", "LinkLabel", "ConfirmShowButton", "SheetShowButton", "PopupShowButton",
                             "ToastShowButton", "ToastQueueButton", "GalleryConfirmPopup", "GalleryPopup",
                             "GallerySheet"}) {
        EXPECT_TRUE(tall.Object(name)) << name;
    }
    EXPECT_EQ(tall.Item("TranslatedLabel")->property("text").toString(), QStringLiteral("Translated by key"));
    EXPECT_TRUE(tall.Item("HtmlLabel")->property("text").toString().contains(QLatin1Char('\n')));
    TestClock::Instance().Advance(600);
    EXPECT_GT(tall.Screenshot("gallery_" + mode + ".png").string().size(), 0u);

    Scene phone("Item { WidgetGallery { objectName: \"WidgetGallery\"; anchors.fill: parent } ToastLayer {} }");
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

} // namespace
} // namespace xb
