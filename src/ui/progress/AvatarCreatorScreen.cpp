/*
 * Lets the user build a character in CharacterViewer and stores a picture of it for playerId. Taps
 * on categories, slots, parts and colours change currentSlot or CharacterViewer; Redraw then
 * pushes the state into the picture layers, and FillChoices into the lists of parts and colours.
 * Saving prepares the page, waits for a tick, grabs the window, crops the character and registers
 * the file. A packaged portrait goes through the preview popup instead, and both ways end in
 * OnAvatarCreated. The capturing flag keeps captures from overlapping, and the batch tools chain
 * them through the save callback.
 */
#include "ui/progress/AvatarCreatorScreen.h"

#include "model/ListExtensions.h"
#include "model/Logger.h"
#include "model/RandomExtension.h"
#include "state/AppConsts.h"
#include "state/DataContainer.h"
#include "ui/framework/AvatarView.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/FrameTicker.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/GamePopup.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/TeamUiUtils.h"
#include "ui/framework/TintedPictures.h"

#include <QQuickWindow>
#include <QStringList>
#include <QVariantList>
#include <algorithm>

namespace xb {
namespace {

using Slot = AvatarCharacter::Slot;

// The builder's categories, each a row of slots.
const std::vector<std::vector<Slot>> CATEGORIES = {
    {Slot::Body, Slot::Eyes, Slot::Mouth}, {Slot::Hair, Slot::FacialHair}, {Slot::Shirt, Slot::Pants, Slot::Hat}};

// Indexed by the numeric value of a Slot, so the order has to follow the enum.
constexpr const char* SLOT_KEYS[AvatarCharacter::SLOT_COUNT] = {
    "avatar_slot_skin", "avatar_slot_pants", "avatar_slot_shirt", "avatar_slot_eyes",
    "avatar_slot_mouth", "avatar_slot_facial_hair", "avatar_slot_hair", "avatar_slot_hat"};

// Lengths of the two batch runs. The counter starts at 0, so 5 means captures 0 to 4.
constexpr int MASS_SKIN_CAPTURES = 5;
constexpr int MASS_CAPTURES = 100;

QUrl Clip(const char* name) {
    return QUrl(QStringLiteral("qrc:/assets/Sounds/%1.wav").arg(QLatin1String(name)));
}

// The picture of the slot's current part, tinted in the slot's colour. A slot without a picture
// gives an empty string, which clears the image it is assigned to.
QString SourceOf(const AvatarCharacter& character, Slot slot) {
    const std::string path = character.PicturePath(slot);
    return path.empty() ? QString()
                        : TintedPictures::SourceOf(QString::fromStdString(path),
                                                   ColorUtils::ParseColor(character.Color(slot)));
}

} // namespace

AvatarCreatorScreen::AvatarCreatorScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(Character, "Character");
    if (auto* popup = qobject_cast<QQuickItem*>(FindObject("PreviewPopup"))) PreviewPopup = new GamePopup(popup, this);
    if (auto* view = qobject_cast<QQuickItem*>(FindObject("PreviewAvatarView")))
        PreviewAvatarView = new AvatarView(view, this);
    ListChangeCategorySounds = {Clip("click_1"), Clip("click_2"), Clip("click_3")};
    ListSuccessSounds = {Clip("crowd_cheer_1"), Clip("crowd_cheer_2"), Clip("crowd_cheer_3")};
    ListSelectionFemaleSounds = {Clip("event_choice_1"), Clip("event_choice_2")};
    ListSelectionMaleSounds = {Clip("menu_click_1"), Clip("menu_click_2")};
    if (root) {
        connect(root, SIGNAL(categoryClicked(int)), this, SLOT(OnCategorySelected(int)));
        connect(root, SIGNAL(subCategoryClicked(int)), this, SLOT(OnSubCategorySelected(int)));
        connect(root, SIGNAL(itemClicked(int)), this, SLOT(OnItemSelected(int)));
        connect(root, SIGNAL(colorClicked(int)), this, SLOT(OnColorSelected(int)));
    }
    ConnectClick("RandomizeButton", [this] { OnRandomizeClick(); });
    ConnectClick("RandomPortraitButton", [this] { OnPickRandomPortraitClick(); });
    ConnectClick("SaveButton", [this] { OnSaveClick(); });
    ConnectClick("RefreshPreviewButton", [this] { OnRefreshPreviewClick(); });
    ConnectClick("ValidatePreviewButton", [this] { OnValidatePreviewClick(); });
    // The batch captures are tools for the team, shown in development builds.
    if constexpr (AppConsts::HasDevMenu()) {
        for (const char* name : {"SkinGeneratorButton", "MassGeneratorButton"})
            if (auto* button = qobject_cast<QQuickItem*>(FindObject(name))) button->setVisible(true);
        ConnectClick("SkinGeneratorButton", [this] { OnSecondaryMassGeneratorClick(0); });
        ConnectClick("MassGeneratorButton", [this] { GenerateMassAvatars(0); });
    }
    ConnectClick("ClosePreviewButton", [this] {
        if (PreviewPopup) PreviewPopup->Hide();
    });
    // However the preview closes (its button, a tap beside it), the character moves again.
    if (PreviewPopup && PreviewPopup->FadeGroup)
        connect(PreviewPopup->FadeGroup, &QQuickItem::visibleChanged, this, [this] {
            // The signal reports showing as well as hiding, so the current state decides; without
            // the test the character would start moving as the preview opens.
            if (!PreviewPopup->FadeGroup->isVisible()) OnPreviewHidden();
        });
}

void AvatarCreatorScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // Coming back keeps the character as it was left; the set-up below would overwrite the user's
    // choices.
    if (fromBack) return;
    const auto editor = std::dynamic_pointer_cast<AvatarEditorArgs>(args);
    // Without the editor's arguments there is no player to draw for, so the screen closes at once.
    if (!editor) {
        Finish(true);
        return;
    }
    // The record's id names the avatar: minor-team, free-agent and retired
    // players are not in the season's lists but may have a portrait too.
    playerId = editor->PlayerId;
    // Stays null for a player outside the season; ShowPreview then finds the portrait by playerId.
    selectedPlayer = season ? season->GetPlayerById(playerId) : nullptr;
    CharacterViewer.SetBodyType(editor->IsFemale ? AvatarCharacter::BodyType::Female : AvatarCharacter::BodyType::Male);
    // Part 0 means an empty slot, so 1 is the first real shirt and the first real pair of pants.
    CharacterViewer.Equip(Slot::Shirt, 1);
    CharacterViewer.Equip(Slot::Pants, 1);
    CharacterViewer.RandomizeSkinColor();
    // The club's colour on the shirt to start with.
    if (coachTeam)
        if (const QColor club = ColorUtils::ParseColor(coachTeam->Color); club.isValid())
            CharacterViewer.SetColor(Slot::Shirt, club.name(QColor::HexRgb).toStdString());
    if (auto* fx = FxManager::Instance()) fx->PlayMusic(FxManager::RANDOM_EVENT, false);
    // Sets the first category and slot on the page, with the usual click sound. Redraw follows to
    // draw the layers, which choosing a category does not touch.
    OnCategorySelected(0);
    Redraw();
}

void AvatarCreatorScreen::Finish(bool shouldEnablePreviousScreen) {
    // Before the close: the screen below, woken by it, may choose its own music.
    if (auto* fx = FxManager::Instance()) fx->RestorePreviousMusic();
    AbstractPlayerScreen::Finish(shouldEnablePreviousScreen);
}

void AvatarCreatorScreen::OnCategorySelected(int category) {
    if (category < 0 || category >= static_cast<int>(CATEGORIES.size())) return;
    currentCategory = category;
    if (auto* fx = FxManager::Instance()) fx->PlaySound(ListExtensions::Sample(ListChangeCategorySounds), true);
    QStringList names;
    for (Slot slot : CATEGORIES[static_cast<std::size_t>(category)])
        names.append(QString::fromStdString(GetString(SLOT_KEYS[static_cast<std::size_t>(slot)])));
    if (Root()) {
        Root()->setProperty("selectedCategory", category);
        Root()->setProperty("subCategoryNames", names);
    }
    // A new category starts at its first slot: category 1 selects Hair, and FacialHair takes a
    // second tap. currentSlot must be set before FillChoices, which reads it.
    currentSlot = CATEGORIES[static_cast<std::size_t>(category)].front();
    if (Root()) Root()->setProperty("selectedSubCategory", 0);
    FillChoices();
}

void AvatarCreatorScreen::OnSubCategorySelected(int subCategory) {
    // currentCategory is stored only after its range check, so this index needs no check of its
    // own; the slot number from the page does.
    const auto& categorySlots = CATEGORIES[static_cast<std::size_t>(currentCategory)];
    if (subCategory < 0 || subCategory >= static_cast<int>(categorySlots.size())) return;
    FxManager::Play(FxManager::MENU_CLICK);
    currentSlot = categorySlots[static_cast<std::size_t>(subCategory)];
    if (Root()) Root()->setProperty("selectedSubCategory", subCategory);
    FillChoices();
}

void AvatarCreatorScreen::OnItemSelected(int part) {
    CharacterViewer.Equip(currentSlot, part);
    // Only some selections make a sound: with the default of 30, a roll of 29 plays one and a roll
    // of 30 does not.
    if (RandomExtension::RollD100() < ProbabilityForSoundOnSelection) PlaySelectionSound();
    Redraw();
}

void AvatarCreatorScreen::OnColorSelected(int colorIndex) {
    const auto& colors = AvatarCharacter::Colors(currentSlot);
    if (colorIndex < 0 || colorIndex >= static_cast<int>(colors.size())) return;
    const std::string& color = colors[static_cast<std::size_t>(colorIndex)];
    // The body goes through the skin setter, while the other slots take a plain colour.
    if (currentSlot == Slot::Body)
        CharacterViewer.SetSkinColor(color);
    else
        CharacterViewer.SetColor(currentSlot, color);
    // The beard follows the hair, but not the other way round: a colour picked later for
    // FacialHair leaves the hair alone and lasts until the next hair colour.
    if (currentSlot == Slot::Hair) CharacterViewer.SetColor(Slot::FacialHair, color);
    Redraw();
}

void AvatarCreatorScreen::OnRandomizeClick() {
    CharacterViewer.Randomize();
    PlaySelectionSound();
    Redraw();
}

// Picks the clips by the body type of the drawn character; an empty list plays nothing.
void AvatarCreatorScreen::PlaySelectionSound() {
    const auto& clips = CharacterViewer.IsFemale() ? ListSelectionFemaleSounds : ListSelectionMaleSounds;
    if (auto* fx = FxManager::Instance(); fx && !clips.empty()) fx->PlaySound(ListExtensions::Sample(clips), true);
}

// The portrait is assigned to the player first, because ShowPreview shows what the player or the
// avatar store holds and is not handed a picture.
void AvatarCreatorScreen::OnPickRandomPortraitClick() {
    PlaySelectionSound();
    SetDefaultAvatarToPlayer(playerId, CharacterViewer.IsFemale(), true);
    ShowPreview();
}

// Draws another portrait while the popup is open; ShowPreview then just changes the picture.
void AvatarCreatorScreen::OnRefreshPreviewClick() {
    OnPickRandomPortraitClick();
}

void AvatarCreatorScreen::ShowPreview() {
    // Shown only when hidden, so a refresh does not open the popup a second time.
    if (PreviewPopup && PreviewPopup->FadeGroup && !PreviewPopup->FadeGroup->isVisible()) PreviewPopup->Show();
    if (PreviewAvatarView) {
        // A player of the season is shown directly. For others the avatar record is looked up by
        // id, and the view stays as it is when there is none.
        if (selectedPlayer)
            PreviewAvatarView->SetPlayer(selectedPlayer);
        else if (const auto avatar = DataContainer::Instance().GetPlayerAvatar(playerId))
            PreviewAvatarView->LoadDefaultAvatar(*avatar);
    }
    // The character stands still behind the preview.
    if (Character) Character->setProperty("animationSpeed", 0);
}

void AvatarCreatorScreen::OnPreviewHidden() {
    if (Character) Character->setProperty("animationSpeed", 1);
}

// The portrait was assigned when it was picked, so accepting it needs no capture.
void AvatarCreatorScreen::OnValidatePreviewClick() {
    OnAvatarCreated();
}

// The success step is passed as the callback, so the screen closes only after the picture has been
// written and registered.
void AvatarCreatorScreen::OnSaveClick() {
    SaveAvatarAsJpg([this] { OnAvatarCreated(); });
}

// A request made during a running capture is dropped, and its callback is never called. The flag
// stays set until CaptureNow has grabbed the window.
void AvatarCreatorScreen::SaveAvatarAsJpg(std::function<void()> callback) {
    if (capturing || !Character) return;
    capturing = true;
    // Still, unzoomed and on a plain background, then drawn once more before the capture.
    Character->setProperty("animationSpeed", 0);
    Character->setProperty("zoom", Character->property("minimumZoom"));
    if (Root()) Root()->setProperty("capturing", true);
    // The property changes above show up only in a frame drawn after them, so the capture waits
    // for a tick instead of grabbing the window here.
    auto* ticker = new FrameTicker(nullptr, this);
    ticker->SetTick([this, ticker, callback = std::move(callback)](double) {
        // Stopping on the first tick makes this a single capture. The ticker is still running this
        // handler, so it is deleted later and not on the spot.
        ticker->stop();
        ticker->deleteLater();
        CaptureNow(callback);
    });
    ticker->start();
}

// Grabs and measures first, while the page is still prepared, and then gives the page back before
// the slower saving. Without a character or a window the image and area stay empty, and
// CapturePortrait returns a null image.
void AvatarCreatorScreen::CaptureNow(const std::function<void()>& callback) {
    QQuickWindow* window = Character ? Character->window() : nullptr;
    const QImage frame = window ? window->grabWindow() : QImage();
    const QRectF area = Character ? Character->mapRectToScene(QRectF(0, 0, Character->width(), Character->height()))
                                  : QRectF();
    if (Root()) Root()->setProperty("capturing", false);
    if (Character) Character->setProperty("animationSpeed", 1);
    // Cleared before the callback runs: the batch tools start their next capture from it, and
    // SaveAvatarAsJpg would ignore them if the flag were still set.
    capturing = false;
    const QImage portrait = CapturePortrait(frame, area);
    // The player's cached pictures are dropped so that the old one is not shown in place of the
    // file written next.
    TeamUiUtils::ClearAvatarCache(playerId);
    const auto path = TeamUiUtils::SavePngTextureToAvatarFile(portrait, playerId);
    // A failed save leaves the screen open without the success step; in a batch run it also ends
    // the chain, as the callback starts the next capture.
    if (!path) {
        Logger::LogError("Avatar could not be saved for " + playerId);
        return;
    }
    DataContainer::Instance().AddNewAvatar(playerId, path->string(), true);
    Logger::Log("Avatar saved at " + path->string());
    if (callback) callback();
}

// Turns the character's area from logical units into the frame's pixels and cuts a square from it.
// With a 2160x3840 frame at ratio 2 and an area of 800x1200 at (100, 200), the pixels are
// 1600x2400 at (200, 400), the side is 1600, and the result is scaled down to 512.
QImage AvatarCreatorScreen::CapturePortrait(const QImage& frame, const QRectF& characterRect) {
    if (frame.isNull() || characterRect.isEmpty()) return {};
    const qreal ratio = frame.devicePixelRatio();
    const QRect pixels = QRectF(characterRect.topLeft() * ratio, characterRect.size() * ratio).toAlignedRect();
    // A square as wide as the character, from its top: the head and shoulders.
    const int side = std::min({pixels.width(), frame.width(), frame.height()});
    if (side <= 0) return {};
    // The side is no larger than the frame, so the upper bounds are never negative, as clamp
    // requires. A character partly outside moves the square inwards: x of -30 becomes 0, and no
    // empty border is copied.
    const int x = std::clamp(pixels.x(), 0, frame.width() - side);
    const int y = std::clamp(pixels.y(), 0, frame.height() - side);
    // RGB888 has no alpha channel, so the stored portrait is opaque.
    QImage square = frame.copy(x, y, side, side).convertToFormat(QImage::Format_RGB888);
    // The copy inherits the screen's pixel ratio; at 1 its logical size equals its size in pixels.
    square.setDevicePixelRatio(1);
    // Larger squares shrink to the limit, while smaller ones keep their size and are not blown up.
    if (side > MAX_EXPORT_SIZE)
        square = square.scaled(MAX_EXPORT_SIZE, MAX_EXPORT_SIZE, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return square;
}

void AvatarCreatorScreen::OnAvatarCreated() {
    SendEvent("EVENT_AVATAR_CREATED");
    if (auto* fx = FxManager::Instance()) fx->PlaySound(ListExtensions::Sample(ListSuccessSounds), true);
    Finish(true);
}

// Each finished capture starts the next one with a new skin colour, so the captures run one after
// another. The other parts stay as they are, and the screen stays open since OnAvatarCreated is
// not called.
void AvatarCreatorScreen::OnSecondaryMassGeneratorClick(int counter) {
    if (counter >= MASS_SKIN_CAPTURES) return;
    CharacterViewer.RandomizeSkinColor();
    // The mouth takes the skin's new colour so that the two match.
    CharacterViewer.SetColor(Slot::Mouth, CharacterViewer.Color(Slot::Body));
    Redraw();
    SaveAvatarAsJpg([this, counter] { OnSecondaryMassGeneratorClick(counter + 1); });
}

// The same chain as the skin generator, but with a wholly random character for each of the
// counters 0 to 99.
void AvatarCreatorScreen::GenerateMassAvatars(int counter) {
    if (counter >= MASS_CAPTURES) return;
    CharacterViewer.Randomize();
    Redraw();
    SaveAvatarAsJpg([this, counter] { GenerateMassAvatars(counter + 1); });
}

// Copies each slot's picture to the layer numbered like the slot: the slot with value 3 goes to
// Layer3. A layer the page does not have is skipped.
void AvatarCreatorScreen::Redraw() {
    if (Character)
        for (std::size_t i = 0; i < AvatarCharacter::SLOT_COUNT; ++i)
            if (auto* layer = qobject_cast<QQuickItem*>(
                    ObjectTreeUtils::FindDeepChild(Character, QStringLiteral("Layer%1").arg(i))))
                layer->setProperty("source", SourceOf(CharacterViewer, static_cast<Slot>(i)));
    // The choices are tinted and marked from the same character, so they are renewed with each
    // change to it.
    FillChoices();
}

void AvatarCreatorScreen::FillChoices() {
    if (!Root()) return;
    QVariantList items;
    // Parts are tried on a copy, which keeps the slot's colour for the pictures and leaves the
    // drawn character unchanged.
    AvatarCharacter sample = CharacterViewer;
    // Real parts count from 1, and 0 is the empty choice. With 4 parts, a slot that may be empty
    // lists 0 to 4, and one that may not lists 1 to 4.
    const int first = AvatarCharacter::CanBeEmpty(currentSlot) ? 0 : 1;
    for (int part = first; part <= AvatarCharacter::PartCount(currentSlot); ++part) {
        sample.Equip(currentSlot, part);
        items.append(SourceOf(sample, currentSlot));
    }
    QVariantList colors;
    for (const std::string& color : AvatarCharacter::Colors(currentSlot)) colors.append(QString::fromStdString(color));
    // The part of the picture to keep in view: the lower end for pants, the middle for shirts, and
    // the top for the other slots.
    const Qt::Alignment framing = currentSlot == Slot::Pants   ? Qt::AlignBottom
                                  : currentSlot == Slot::Shirt ? Qt::AlignVCenter
                                                               : Qt::AlignTop;
    Root()->setProperty("itemAlignment", static_cast<int>(framing));
    // The part number of the first picture in the list: at 1, the picture at index 0 is part 1.
    Root()->setProperty("firstItem", first);
    Root()->setProperty("itemSources", items);
    Root()->setProperty("selectedItem", CharacterViewer.Part(currentSlot));
    Root()->setProperty("colorCodes", colors);
    Root()->setProperty("selectedColor", QString::fromStdString(CharacterViewer.Color(currentSlot)));
}

} // namespace xb
