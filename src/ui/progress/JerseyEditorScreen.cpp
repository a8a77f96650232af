/*
 * Recolours a jersey preview and steps through its patterns, keeping the edits off the team until
 * they are validated. The picker is polled on each frame, and a changed colour is written to the
 * preview image of the selected area. Those images are the only store of the edited colours:
 * selecting an area reads its colour back into the picker, and validating reads all three to fill
 * the team. The pattern is held apart, in currentJerseyPattern.
 */
#include "ui/progress/JerseyEditorScreen.h"

#include "franchise/JerseyPatternCycle.h"
#include "model/CustomColor.h"
#include "state/DataContainer.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/JerseyView.h"
#include "ui/framework/PictureCache.h"
#include "ui/framework/TeamUiUtils.h"

#include <QVariantList>
#include <algorithm>

namespace xb {
namespace {

// Colours nearer than this, summed over the squared channel differences, are the same.
constexpr float SAME_COLOR_DISTANCE = 1e-10F;

// Channels run from 0 to 1, so one 8-bit step in a single channel gives (1/255)², about 1.5e-5.
// That is far above the limit, so the smallest visible pick still counts as a change and only
// float noise is ignored.
bool AreSame(const QColor& a, const QColor& b) {
    const auto square = [](float value) { return value * value; };
    const float distance = square(a.redF() - b.redF()) + square(a.greenF() - b.greenF()) +
                           square(a.blueF() - b.blueF()) + square(a.alphaF() - b.alphaF());
    return distance < SAME_COLOR_DISTANCE;
}

// HexRgb leaves the alpha out: a half-transparent red gives "#ff0000".
std::string RgbHex(const QColor& color) {
    return color.name(QColor::HexRgb).toStdString();
}

} // namespace

JerseyEditorScreen::JerseyEditorScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(ColorPicker, "ColorPicker");
    BindWidget(JerseyLogo, "JerseyLogo", WidgetKind::Image);
    BindWidget(CurrentPatternLabel, "CurrentPatternLabel", WidgetKind::Text);
    // The member JerseyView hides the class of that name here, hence the ::xb:: prefix.
    // JerseyView::PATTERN_COUNT below needs none, because a name before :: is looked up as a type
    // or namespace.
    if (auto* jersey = qobject_cast<QQuickItem*>(FindObject("JerseyView"))) JerseyView = new ::xb::JerseyView(jersey, this);
    for (int category = 0; category < 3; ++category)
        ConnectClick(("CategoryButton" + std::to_string(category)).c_str(), [this, category] { SelectCategory(category); });
    ConnectClick("PreviousPatternButton", [this] { OnPreviousPatternClick(); });
    ConnectClick("NextPatternButton", [this] { OnNextPatternClick(); });
    ConnectClick("ValidateButton", [this] { OnValidateClick(); });
}

void JerseyEditorScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    if (!coachTeam) return;
    // Coming back keeps the pattern being tried; only a forward arrival takes the team's again.
    if (!fromBack) currentJerseyPattern = coachTeam->JerseyPattern;
    if (JerseyView) JerseyView->DisplayTeamJersey(*coachTeam);
    if (JerseyLogo)
        PictureCache::ShowIn(JerseyLogo, QStringLiteral("jersey_logo/") + QString::fromStdString(coachTeam->Id),
                             TeamUiUtils::GetTeamLogo(*coachTeam));
    SetPickerColor(ColorOf(Category::JerseyBase));
    AddCustomColorsToPalette();
    UpdateJerseyPatternUi();
    if (Root()) Root()->setProperty("selectedCategory", static_cast<int>(selectedCategory));
}

// The property yields a copy of the list, so the extended palette has to be written back. Colours
// already in it are skipped, so opening the screen again does not add them twice.
void JerseyEditorScreen::AddCustomColorsToPalette() {
    if (!ColorPicker) return;
    QVariantList palette = ColorPicker->property("customPalette").toList();
    for (const CustomColor& custom : DataContainer::Instance().GetListCustomColors()) {
        const QColor color = ColorUtils::ParseColor(custom.ColorCode);
        const bool known = std::any_of(palette.begin(), palette.end(),
                                       [&](const QVariant& entry) { return entry.value<QColor>() == color; });
        if (!known) palette.append(color);
    }
    ColorPicker->setProperty("customPalette", palette);
}

void JerseyEditorScreen::OnFrame() {
    AbstractPlayerScreen::OnFrame();
    const QColor picked = PickerColor();
    // Comparing with the last applied colour keeps a resting picker from writing to the image on
    // each frame.
    if (!picked.isValid() || AreSame(picked, currentSelectedColor)) return;
    currentSelectedColor = picked;
    if (QQuickItem* image = ImageOf(selectedCategory)) image->setProperty("color", picked);
}

// Values other than 1 and 2 select the base. The area changes together with the picker's colour,
// before the next OnFrame copies that colour to the selected area.
void JerseyEditorScreen::SelectCategory(int category) {
    selectedCategory = category == 2   ? Category::JerseyAccent
                       : category == 1 ? Category::JerseyColor
                                       : Category::JerseyBase;
    if (Root()) Root()->setProperty("selectedCategory", static_cast<int>(selectedCategory));
    SetPickerColor(ColorOf(selectedCategory));
}

void JerseyEditorScreen::OnPreviousPatternClick() {
    currentJerseyPattern = JerseyPatternCycle::Previous(currentJerseyPattern, JerseyView::PATTERN_COUNT);
    UpdateJerseyPatternUi();
}

void JerseyEditorScreen::OnNextPatternClick() {
    currentJerseyPattern = JerseyPatternCycle::Next(currentJerseyPattern, JerseyView::PATTERN_COUNT);
    UpdateJerseyPatternUi();
}

// Values below 1 mean no pattern and show a text; pattern 3 shows as "3/" followed by the pattern
// count.
void JerseyEditorScreen::UpdateJerseyPatternUi() {
    SetText(CurrentPatternLabel, currentJerseyPattern < 1
                                     ? GetString("jersey_pattern_none")
                                     : std::to_string(currentJerseyPattern) + "/" +
                                           std::to_string(JerseyView::PATTERN_COUNT));
    if (JerseyView) JerseyView->UpdateJerseyPattern(currentJerseyPattern);
}

void JerseyEditorScreen::OnValidateClick() {
    if (!coachTeam) return;
    // The colours come from the preview images, not from the picker, which holds only one of them.
    coachTeam->EditJerseyColors(RgbHex(ColorOf(Category::JerseyBase)), RgbHex(ColorOf(Category::JerseyColor)),
                                RgbHex(ColorOf(Category::JerseyAccent)));
    coachTeam->JerseyPattern = currentJerseyPattern;
    SaveSeason(false);
    Finish(true);
}

QQuickItem* JerseyEditorScreen::ImageOf(Category category) const {
    if (!JerseyView) return nullptr;
    switch (category) {
    case Category::JerseyAccent: return JerseyView->JerseyAccent;
    case Category::JerseyColor: return JerseyView->JerseyColor;
    case Category::JerseyBase: break;
    }
    // The base also serves as the result for a value outside the enum.
    return JerseyView->JerseyBase;
}

// A missing image gives an invalid colour, which SetPickerColor ignores.
QColor JerseyEditorScreen::ColorOf(Category category) const {
    QQuickItem* image = ImageOf(category);
    return image ? image->property("color").value<QColor>() : QColor();
}

QColor JerseyEditorScreen::PickerColor() const {
    return ColorPicker ? ColorPicker->property("color").value<QColor>() : QColor();
}

void JerseyEditorScreen::SetPickerColor(const QColor& color) {
    // The picker is reached by method name, and functions written in QML take their untyped
    // arguments as QVariant.
    if (ColorPicker && color.isValid()) QMetaObject::invokeMethod(ColorPicker, "pick", Q_ARG(QVariant, color));
}

} // namespace xb
