// Opening the music file chooser for the release display: the skin picture, the list colours,
// the label buttons under the file list and the modal display over the main window.
#include "gfx/music_chooser_opener.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPixmap>
#include <QPointer>

#include <algorithm>
#include <string>

#include "base/text_utils.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "core/startup_files.h"
#include "gfx/music_chooser.h"
#include "platform/paths.h"
#include "gfx/picture_box_widget.h"
#include "gfx/skin_background_window.h"
#include "platform/text_codec.h"

namespace velmora {

std::function<void(MusicForm& form)> ShowMusicFormModal;

namespace {

QPointer<QWidget> gOwner;
// The folder the chooser last showed, so a choice outside the three purposes finds the folder
// list where the player left it.
std::string gLastFolder;

constexpr int kButtonGap = 10;
constexpr int kButtonHeight = 25;
// The fanfare window's info label: its top, and the gap between it and the file list.
constexpr int kLabelTop = 5;
constexpr int kLabelGap = 5;
// The least height of the fanfare window's file list under a tall info label: five rows.
constexpr int kLeastListHeight = 100;

// The skin's background picture; a name that is not one plain file name, or a picture that
// does not load, leaves the window black.
void LoadSkinPicture(MusicForm& form) {
    const std::string name = CurGame.SkinBGFile.trimmed();
    if (name.empty() || !IsSafeName(name)) return;
    const std::string path = SafeJoin(DataPath + "\\PicBG", name);
    QImage picture;
    if (!picture.load(QString::fromStdString(ResolvePath(path).string()))) return;
    QPalette pal = form.palette();
    pal.setBrush(QPalette::Window, SkinBackgroundPixmap(QPixmap::fromImage(picture), form.size()));
    form.setPalette(pal);
}

// Black lists in the frame colour.
void ColourList(QWidget* list) {
    QPalette pal = list->palette();
    pal.setColor(QPalette::Base, Qt::black);
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::Button, Qt::black);
    pal.setColor(QPalette::Text, QtColour(FrameLightColor));
    pal.setColor(QPalette::WindowText, QtColour(FrameLightColor));
    pal.setColor(QPalette::ButtonText, QtColour(FrameLightColor));
    list->setPalette(pal);
    list->setAutoFillBackground(true);
}

// The three label buttons under the file list, 10 pixels apart, each as wide as the list.
// The labels' font: the main font at 10 points, bold.
QFont LabelFont() {
    FontSpec spec;
    spec.name = TrimBlanks(MainFontName);
    spec.size = 10;
    spec.bold = true;
    return MakeFont(spec);
}

void StackLabelButtons(MusicForm& form) {
    const QFont font = LabelFont();
    const QRect list = form.File1->geometry();
    int top = list.y() + list.height() + kButtonGap;
    for (QLabel* label : form.MusicAction) {
        label->setGeometry(list.x(), top, list.width(), kButtonHeight);
        label->setFont(font);
        top += kButtonHeight + kButtonGap;
    }
}

// The info label of the fanfare window in the room the hidden drive and folder lists leave,
// 5 pixels down, as tall as its text; the file list starts under it and keeps its bottom, so
// the label covers no row (it would take the row's clicks) and the list hides none of the
// label's lines. A text too tall for that room pushes the list's bottom, the buttons under it
// and the window's bottom down, so the list keeps room for a few rows.
void PlaceFanfareLabel(MusicForm& form, const std::string& caption) {
    QLabel* label = form.MusicLabel;
    const QRect list = form.File1->geometry();
    label->setFont(LabelFont());
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setText(QString::fromStdString(Cp1252ToUtf8(caption)));
    const int height = label->heightForWidth(list.width());
    label->setGeometry(list.x(), kLabelTop, list.width(), height);
    label->show();
    const int top = std::max(list.top(), kLabelTop + height + kLabelGap);
    const int bottom = std::max(list.bottom(), top + kLeastListHeight - 1);
    form.File1->setGeometry(list.x(), top, list.width(), bottom - top + 1);
    if (bottom > list.bottom()) form.setFixedHeight(form.height() + bottom - list.bottom());
}

// The skin picture behind the window and the black lists.
void DressForm(MusicForm& form) {
    LoadSkinPicture(form);
    for (QWidget* list : {static_cast<QWidget*>(form.Drive1), static_cast<QWidget*>(form.Dir1),
                          static_cast<QWidget*>(form.File1)})
        ColourList(list);
}

// The label buttons stacked under the list, the assistant hidden, the window shown modally.
void ShowOverMainWindow(MusicForm& form) {
    StackLabelButtons(form);
    Run(Hooks.HideAssistantWindow);
    if (ShowMusicFormModal)
        ShowMusicFormModal(form);
    else
        form.exec();
}

}  // namespace

void OpenMusicChooser() {
    MusicForm form(gOwner.data());
    DressForm(form);
    form.PrepareForRelease(UserChoice);
    const bool ownFolder = UserChoice >= MusicForTheme && UserChoice <= MusicForSecondSound;
    if (!ownFolder && !gLastFolder.empty()) form.SetFolder(gLastFolder);
    ShowOverMainWindow(form);
    gLastFolder = form.FolderPath();
}

void OpenFanfareChooser(const std::string& labelCaption) {
    MusicForm form(gOwner.data());
    form.PrepareForFanfare();
    PlaceFanfareLabel(form, labelCaption);
    DressForm(form);  // once the window has its height: the skin picture covers it
    ShowOverMainWindow(form);
}

void InstallMusicChooserOwner(QWidget* owner) {
    gOwner = owner;
}

void ResetMusicChooserOpener() {
    gLastFolder.clear();
    ShowMusicFormModal = nullptr;
}

}  // namespace velmora
