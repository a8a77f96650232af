#pragma once
// One of the rival's secrets on the rivalry screen: its text once the user has
// found it, a padlock and a teaser while it is still hidden.

#include "ui/framework/VelkornComponent.h"

#include <string>

namespace xb {

class RivalrySecretCell : public VelkornComponent {
    Q_OBJECT

public:
    explicit RivalrySecretCell(QQuickItem* root, QObject* parent = nullptr);

    void SetSecret(const std::string& secret, bool isUnlocked);

    QPointer<QQuickItem> SecretImage;
    QPointer<QQuickItem> SecretText;
    QPointer<QQuickItem> LockedSprite;
    QPointer<QQuickItem> UnlockedSprite;
};

} // namespace xb
