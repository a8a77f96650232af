#pragma once
// The popup that renames the prodigy, his best friend and, once he has one,
// his girlfriend. Quotes, backslashes and slashes are dropped from what is
// typed; every shown name must then have 2 to 16 characters, or nothing is
// stored.

#include "ui/framework/GamePopup.h"

#include <QString>

namespace xb {

class ProdigyCharacter;

class ProdigyRenameDialog : public GamePopup {
    Q_OBJECT

public:
    explicit ProdigyRenameDialog(QQuickItem* root, QObject* parent = nullptr);

    void Show(ProdigyCharacter& character);
    // True when the names were stored.
    bool OnValidateClick();

    // 2 to 16 characters, as every name of the game.
    static bool IsValidName(const QString& name);

    QPointer<QQuickItem> NameInput;
    QPointer<QQuickItem> LastNameInput;
    QPointer<QQuickItem> BestFriendNameInput;
    QPointer<QQuickItem> GirlfriendNameInput;

signals:
    void renamed();

private:
    ProdigyCharacter* character = nullptr;
    bool hasGirlfriend = false;
};

} // namespace xb
