#pragma once
// The prodigy's items that he is not wearing; the one chosen is worn.

#include "ui/prodigy/ProdigyAbstractScreen.h"

#include <vector>

namespace xb {

class ProdigyItemPickerScreen : public ProdigyAbstractScreen {
    Q_OBJECT

public:
    explicit ProdigyItemPickerScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_PRODIGY_ITEM_PICKER"; }

    // Every catalogue item in catalogue mode, else the owned ones not worn.
    std::vector<const ProdigyEquipment*> ListItems() const;
    void OnItemClick(const ProdigyEquipment& item);
    void OnItemPicked();

    QPointer<QQuickItem> Content;
    QPointer<QQuickItem> EmptyItemsCard;
    bool IsFullCatalogMode = false;

public slots:
    void OnRowTapped(int row);
    void OnCaseCreated(const QVariant& tile, int row);

private:
    std::vector<const ProdigyEquipment*> listItems;
};

} // namespace xb
