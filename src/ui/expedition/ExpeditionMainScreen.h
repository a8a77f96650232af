/*
 * Declares the hub screen, whose widgets are guarded pointers that are null when unbound or
 * destroyed. UpdateUi is the general refresh; the museum and artefact parts can also be refreshed
 * alone after a tap on a piece.
 */
#pragma once
// The expedition hub: the museum's attractiveness, the running expedition's
// news with the button that starts, continues or closes it, and the museum's
// pieces with their display options.

#include "stadium/ExpeditionArtefact.h"
#include "ui/stadium/StadiumBaseScreen.h"

#include <QPointer>
#include <vector>

class QQmlComponent;

namespace xb {

class GamePopup;
class GenericStringPickerPopup;

class ExpeditionMainScreen : public StadiumBaseScreen {
    Q_OBJECT

public:
    // Screen routes handed to NavigateToScreen; they have to match the names the navigation knows.
    static inline const std::string OFFERS_ROUTE = "Stadium/Expeditions/ExpeditionAvailableExpeditions";
    static inline const std::string CREW_ROUTE = "Stadium/Expeditions/ExpeditionCrew";

    explicit ExpeditionMainScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_EXPEDITION_MAIN"; }

    // False keeps the present artefact cells, unless the full collection is on display.
    void UpdateUi(bool shouldUpdateArtefacts);
    void UpdateMuseumUi();
    void UpdateArtefactsUi();
    void AddArtefactCell(const ExpeditionArtefact& artefact);
    void OnToggleArtefactsViewClick();
    void OnArtefactClick(const ExpeditionArtefact& artefact);
    void OnExpeditionClick();

    QPointer<QQuickItem> MuseumAttractivenessProgressBar;
    QPointer<QQuickItem> MuseumAttractivenessLabel;
    QPointer<QQuickItem> ExpeditionLabel;
    QPointer<QQuickItem> ExpeditionStatus;
    QPointer<QQuickItem> StoryButton;
    QPointer<QQuickItem> Content;
    QPointer<QQmlComponent> ArtefactCellTemplate;
    QPointer<QQuickItem> RewardArtefactCell;
    QPointer<QQuickItem> ArtefactsSectionTitle;
    QPointer<QQuickItem> ArtefactsSectionButton;
    QPointer<QQuickItem> ArtefactsEmptyView;
    QPointer<QQuickItem> ArtefactsEmptyViewText;
    // Null when the layout lacks the item, so uses check it first.
    GamePopup* RewardPopup = nullptr;
    GenericStringPickerPopup* ArtefactOptionPicker = nullptr;

    // The cells made by the last artefact refresh, kept so that the next one removes exactly
    // these.
    std::vector<QPointer<QQuickItem>> listArtefactCells;
    // Picks the source of the cells: all owned ids when true, the exposed ones when false.
    bool isShowingAllArtefacts = false;
};

} // namespace xb
