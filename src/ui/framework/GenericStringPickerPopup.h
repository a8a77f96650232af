#pragma once
// The app's one-of-many menu: a popup listing strings, answering with the
// index of the tapped row, or -1 when dismissed. The first answer counts;
// showing the popup again answers an unanswered earlier question with -1.

#include "ui/framework/GamePopup.h"

#include <QFuture>
#include <QPromise>
#include <memory>
#include <string>
#include <vector>

class QQmlComponent;

namespace xb {

class GenericStringPickerPopup : public GamePopup {
    Q_OBJECT

public:
    // `root` holds "Title", the list "Content" and the row template in its
    // `itemTemplate` property (a row: a button with a text and a hidden
    // image named "Checkmark").
    explicit GenericStringPickerPopup(QQuickItem* root, QObject* parent = nullptr);
    ~GenericStringPickerPopup() override;

    // A new picker from a popup template, under `parent`; it belongs to its
    // layout object.
    static GenericStringPickerPopup* InstantiateNewPopup(const VelkornComponent& parentScreen,
                                                         QQmlComponent* popupTemplate, QQuickItem* parent);

    using GamePopup::Show;
    // `selection` marks the current choice (none below 0 or past the list),
    // shortly after the rows are made.
    QFuture<int> Show(const std::string& title, const std::vector<std::string>& listItems, int selection);
    void OnItemSelected(int index);
    void OnNothingSelected();
    void SetSelection(int index);

    QPointer<QQuickItem> Title;
    QPointer<QQuickItem> Content;
    QPointer<QQmlComponent> ItemTemplate;

private:
    void Answer(int index);

    std::unique_ptr<QPromise<int>> selectionTask;
};

} // namespace xb
