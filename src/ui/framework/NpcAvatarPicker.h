#pragma once
// A popup of the packaged portraits for a non-player character: the women's
// portraits, then the men's, answering with the picked portrait's name, or
// none when dismissed. The first answer counts; showing it again answers an
// unanswered earlier question with none.

#include "ui/framework/GamePopup.h"

#include <QFuture>
#include <QPromise>
#include <memory>
#include <optional>
#include <string>

class QQmlComponent;

namespace xb {

class INpc;

class NpcAvatarPicker : public GamePopup {
    Q_OBJECT

public:
    using Answer = std::optional<std::string>;

    // `root` holds the list "Content", the cell template (a button holding an
    // AvatarView) in `cellTemplate`, and the five portrait settings.
    explicit NpcAvatarPicker(QQuickItem* root, QObject* parent = nullptr);
    ~NpcAvatarPicker() override;

    using GamePopup::Show;
    // The list is the same for every character.
    QFuture<Answer> Show(const INpc* npc);
    void OnNothingSelected();

    QPointer<QQuickItem> Content;
    QPointer<QQmlComponent> CellTemplate;
    QString BaseAvatarPath;
    int MaxFemaleAvatarIndex = 0;
    QString FemaleSpritePath;
    int MaxMaleAvatarIndex = 0;
    QString MaleSpritePath;

private:
    void AddCell(const QString& path);
    void Complete(Answer answer);

    std::unique_ptr<QPromise<Answer>> selectionTask;
};

} // namespace xb
