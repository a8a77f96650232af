/*
 * Opens the widget gallery and the colours screen in scenes that hold a screen stack, checks the
 * gallery's widgets by name and saves pictures of both screens. Each test runs once per value of a
 * bool parameter, which the fixture turns into dark or light mode on the shared UiEnvironment
 * before the body starts. Time passes only when a test advances TestClock, so opening, clicking
 * and hiding are followed by an advance before the next picture. The mode is part of every
 * picture's name, which keeps the second run from overwriting the first.
 */
#include "model/CustomColor.h"
#include "state/DataContainer.h"
#include "ui/GameFixtures.h"
#include "ui/framework/ColorsPickerScreen.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/UiEnvironment.h"
#include "ui/framework/WidgetGallery.h"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace xb {
namespace {

using test::Scene;
using test::StackScene;
using test::TestClock;

class GalleryScreenshot : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override { UiEnvironment::Instance().SetDarkModeEnabled(GetParam()); }
    // UiEnvironment is a singleton that outlives the test, so the mode goes back to light for
    // whatever test runs next in the same program.
    void TearDown() override { UiEnvironment::Instance().SetDarkModeEnabled(false); }

    // Moves the clock by 600 before returning, so callers get a screen that has already had time
    // to settle.
    AbstractScreen* Open(StackScene& stack, const char* route) {
        AbstractScreen* screen = stack.screens->LoadScreen(route, nullptr, true);
        TestClock::Instance().Advance(600);
        return screen;
    }
    QObject* Find(AbstractScreen* screen, const char* name) {
        return ObjectTreeUtils::FindDeepChild(screen->Root(), QString::fromLatin1(name));
    }
    std::string Mode() const { return GetParam() ? "dark" : "light"; }

    // Built before SetUp and destroyed after TearDown, so the session and hub it installs outlive
    // the scenes, which are locals of the test bodies.
    test::GameWorld world;
};

// Writes the gallery, its dialogs, pickers and a toast into the build folder
// in light and dark mode, so that anyone can look at the framework's widgets.
TEST_P(GalleryScreenshot, ShowsEveryWidgetByName) {
    // As wide as the default scene but 2100 high instead of 915, to fit more of the gallery into
    // one picture.
    StackScene tall(ScreenRoutes::App(), 412, 2100);
    AbstractScreen* gallery = Open(tall, "Developer/WidgetGallery");
    for (const char* name : {"ToolbarTitle",
                             "MatchCard",
                             "MatchScore",
                             "LogoGrid",
                             "EnergyBar",
                             "PortraitRow",
                             "ChipRow",
                             "GalleryTeamHeader",
                             "GalleryJersey",
                             "GalleryBottomBar",
                             "TranslatedLabel",
                             "HtmlLabel",
                             "LinkLabel",
                             "ConfirmShowButton",
                             "SheetShowButton",
                             "PopupShowButton",
                             "ToastShowButton",
                             "ToastQueueButton",
                             "StringPickerButton",
                             "LogoPickerButton",
                             "PortraitPickerButton",
                             "GalleryConfirmPopup",
                             "GalleryPopup",
                             "GallerySheet",
                             "GalleryStringPicker",
                             "GalleryPortraitPicker",
                             "GalleryLogoPicker"}) {
        // EXPECT rather than ASSERT lets the loop go on, so one run reports all the missing names.
        EXPECT_TRUE(Find(gallery, name)) << name;
    }
    EXPECT_EQ(Find(gallery, "TranslatedLabel")->property("text").toString(),
              QStringLiteral("Translated by key"));
    EXPECT_TRUE(Find(gallery, "HtmlLabel")->property("text").toString().contains(QLatin1Char('\n')));
    EXPECT_GT(tall.scene.Screenshot("gallery_" + Mode() + ".png").string().size(), 0u);

    StackScene phone(ScreenRoutes::App());
    AbstractScreen* dialogs = Open(phone, "Developer/WidgetGallery");
    const struct {
        const char* button;
        const char* close;
        const char* shot;
    } shots[] = {
        {"ConfirmShowButton", "CancelButton", "gallery_confirm_"},
        {"SheetShowButton", nullptr, "gallery_sheet_"},
        {"StringPickerButton", nullptr, "gallery_string_picker_"},
        {"PortraitPickerButton", nullptr, "gallery_portrait_picker_"},
    };
    for (const auto& shot : shots) {
        Scene::Click(Find(dialogs, shot.button));
        TestClock::Instance().Advance(400);
        phone.scene.Screenshot(shot.shot + Mode() + ".png");
        if (shot.close) Scene::Click(Find(dialogs, shot.close));
        auto* gallery = static_cast<WidgetGallery*>(dialogs);
        // Runs after every shot, whichever dialog was opened, so the next button is clicked with
        // the sheet and both pickers closed.
        gallery->GallerySheet->Hide(false);
        gallery->GalleryStringPicker->OnNothingSelected();
        gallery->GalleryPortraitPicker->OnNothingSelected();
        TestClock::Instance().Advance(400);
    }
    Scene::Click(Find(dialogs, "LogoPickerButton"));
    TestClock::Instance().Advance(400);
    phone.scene.Screenshot("gallery_logo_picker_" + Mode() + ".png");
    static_cast<WidgetGallery*>(dialogs)->GalleryLogoPicker->Hide();
    TestClock::Instance().Advance(400);
    Scene::Click(Find(dialogs, "PopupShowButton"));
    // Clicked with the popup still open and no advance between, so one picture shows popup and
    // toast together.
    Scene::Click(Find(dialogs, "ToastShowButton"));
    TestClock::Instance().Advance(300);
    phone.scene.Screenshot("gallery_popup_" + Mode() + ".png");
}

// The colours screen with a few colours and its editing sheet.
TEST_P(GalleryScreenshot, ShowsTheColoursScreen) {
    std::vector<CustomColor> colors(3);
    const char* names[][2] = {{"Harbour Teal", "#1A7F86"}, {"Brick", "#A8432F"}, {"Midnight", "#0F2347"}};
    for (std::size_t i = 0; i < colors.size(); ++i) {
        colors[i].Name = names[i][0];
        colors[i].ColorCode = names[i][1];
    }
    // Saved before the screen is opened, so the colours are there when it loads.
    DataContainer::Instance().SaveCustomColors(colors);
    StackScene stack(ScreenRoutes::App());
    auto* screen = static_cast<ColorsPickerScreen*>(Open(stack, "More/ColorsPicker"));
    stack.scene.Screenshot("colors_" + Mode() + ".png");
    // Calls the handler directly instead of clicking a row; index 1 is "Brick", so its sheet is
    // the one pictured.
    screen->OnColorClick(colors[1]);
    TestClock::Instance().Advance(400);
    stack.scene.Screenshot("colors_sheet_" + Mode() + ".png");
}

// The lambda names the runs, so false gives a test ending in /Light and true one ending in /Dark.
INSTANTIATE_TEST_SUITE_P(Modes, GalleryScreenshot, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Dark" : "Light"; });

} // namespace
} // namespace xb
