// The opening-credits designer's pages on screen (Qt): separate borderless windows of
// 1024 x 375 placed under the designer window, each showing its rules' state.
#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

#include <functional>
#include <string>

class QDialog;
class QGroupBox;

namespace velmora {

class CreditsDesignerPage : public QWidget {
  public:
    using QWidget::QWidget;
    // Shows the rules' state again.
    virtual void Refresh() = 0;
    // The page's frame off during a run, on again after it.
    virtual void SetFrameEnabled(bool enabled) = 0;
};

// Page 0, "Background Image", and page 1, "Background Element(s)", owned by `owner` (the
// designer window), with the owner's background colour. Each fills its lists on creation.
CreditsDesignerPage* MakeCreditImagePage(QWidget* owner);
CreditsDesignerPage* MakeCreditElementPage(QWidget* owner);
// Page 2, "Text Elements", and page 3, "Default/Saved Elements".
CreditsDesignerPage* MakeCreditTextPage(QWidget* owner);
CreditsDesignerPage* MakeCreditFilesPage(QWidget* owner);
// The font grabber over `owner`, loaded (the caller shows it modally and deletes it).
QDialog* MakeFontGrabberWindow(QWidget* owner);

// What the pages share: their texts, font and frames.
QString PageText(const std::string& cp1252);
QFont PageFont(bool bold = false, double size = 9.75);
// A frame with its caption in white bold, kept readable by a dark band behind it.
QGroupBox* PageFrame(QWidget* parent, const char* name, const char* caption, QRect place);
// A page window of 1024 x 375 named `name`, in the owner's background colour; its close by the
// window system closes the owner.
void PreparePage(QWidget* page, QWidget* owner, const char* name);
// A click handler that runs `act` as a guarded entry.
std::function<void()> Guarded(const char* title, std::function<void()> act);

}  // namespace velmora
