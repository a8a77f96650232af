#pragma once
// The newsletter sign-up: an e-mail address checked on the device, then sent
// to the maker's server in the body of a request with the gamer tag and the
// coach's name. A bad address never leaves the device.

#include "ui/framework/AbstractPlayerScreen.h"

namespace xb {

class RegisterNewsletterScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    explicit RegisterNewsletterScreen(QQuickItem* root);

    std::string GetScreenNameForAnalytics() const override { return "SCREEN_NEWSLETTER"; }

    void OnValidateClick();
    void OnWsError();

    QPointer<QQuickItem> EmailField;
    QPointer<QQuickItem> ValidateButton;
    QPointer<QQuickItem> LoadingLayout;
};

} // namespace xb
