#pragma once
// The jersey of the user's club: three areas coloured with the picker, a
// pattern chosen from the packaged ones, stored on the club when validated.

#include "ui/framework/AbstractPlayerScreen.h"

#include <QColor>

namespace xb {

class JerseyView;

class JerseyEditorScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    enum class Category { JerseyBase = 0, JerseyColor = 1, JerseyAccent = 2 };

    explicit JerseyEditorScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_JERSEY_EDITOR"; }
    // After the back-key check: the picker's colour goes to the chosen area.
    void OnFrame() override;

    void SelectCategory(int category);
    void OnPreviousPatternClick();
    void OnNextPatternClick();
    void OnValidateClick();
    void UpdateJerseyPatternUi();

    int CurrentJerseyPattern() const { return currentJerseyPattern; }
    Category SelectedCategory() const { return selectedCategory; }

    QPointer<QQuickItem> ColorPicker;
    QPointer<QQuickItem> JerseyLogo;
    QPointer<QQuickItem> CurrentPatternLabel;
    QPointer<::xb::JerseyView> JerseyView;

private:
    QQuickItem* ImageOf(Category category) const;
    QColor ColorOf(Category category) const;
    QColor PickerColor() const;
    void SetPickerColor(const QColor& color);
    void AddCustomColorsToPalette();

    Category selectedCategory = Category::JerseyBase;
    QColor currentSelectedColor;
    int currentJerseyPattern = 0;
};

} // namespace xb
