#pragma once
// The portrait of one player drawn with the avatar builder: parts and
// colours by category and slot, a randomiser, or a packaged portrait
// instead. Saving captures the drawn character and stores it as the
// player's avatar picture.

#include "franchise/AvatarCharacter.h"
#include "model/SportsPlayer.h"
#include "ui/framework/AbstractPlayerScreen.h"

#include <QImage>
#include <QUrl>
#include <functional>
#include <vector>

namespace xb {

class AvatarView;
class GamePopup;

class AvatarCreatorScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    using Slot = AvatarCharacter::Slot;
    // Saved portraits are no larger than this on a side.
    static constexpr int MAX_EXPORT_SIZE = 512;

    explicit AvatarCreatorScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_AVATAR_CREATOR"; }
    void Finish(bool shouldEnablePreviousScreen) override;

    void OnRandomizeClick();
    void PlaySelectionSound();
    void OnPickRandomPortraitClick();
    void OnRefreshPreviewClick();
    void ShowPreview();
    void OnPreviewHidden();
    void OnValidatePreviewClick();
    void OnSaveClick();
    // Waits for the end of the frame, then captures the character and stores it.
    void SaveAvatarAsJpg(std::function<void()> callback);
    void OnAvatarCreated();
    void OnSecondaryMassGeneratorClick(int counter);
    void GenerateMassAvatars(int counter);

    // The square around the character in a drawn frame, at most MAX_EXPORT_SIZE on a side.
    static QImage CapturePortrait(const QImage& frame, const QRectF& characterRect);

public slots:
    void OnCategorySelected(int category);
    void OnSubCategorySelected(int subCategory);
    // A part of the current slot (0 for none where a slot may be empty).
    void OnItemSelected(int part);
    // A colour of the current slot's palette.
    void OnColorSelected(int colorIndex);

public:
    const AvatarCharacter& Builder() const { return CharacterViewer; }
    Slot CurrentSlot() const { return currentSlot; }
    const std::string& PlayerId() const { return playerId; }

    // The drawn character: one picture layer per slot.
    QPointer<QQuickItem> Character;
    QPointer<::xb::AvatarView> PreviewAvatarView;
    int ProbabilityForSoundOnSelection = 30;
    std::vector<QUrl> ListChangeCategorySounds;
    std::vector<QUrl> ListSuccessSounds;
    std::vector<QUrl> ListSelectionFemaleSounds;
    std::vector<QUrl> ListSelectionMaleSounds;

private:
    void Redraw();
    void FillChoices();
    void CaptureNow(const std::function<void()>& callback);

    AvatarCharacter CharacterViewer;
    GamePopup* PreviewPopup = nullptr;
    int currentCategory = 0;
    Slot currentSlot = Slot::Body;
    std::string playerId = "test";
    std::shared_ptr<SportsPlayer> selectedPlayer;
    bool capturing = false;
};

} // namespace xb
