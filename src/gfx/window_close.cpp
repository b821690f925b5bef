// A window's close by the window system, taken through the window's own close step (Qt).
#include "gfx/window_close.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <string>
#include <utility>

#include "base/text_utils.h"
#include "core/error_trace.h"
#include "platform/message_box.h"

namespace velmora {

namespace {

// Watches its parent window's close events.
class CloseRoute : public QObject {
  public:
    CloseRoute(QWidget* window, const char* title, std::function<void()> step)
        : QObject(window), title_(title), step_(std::move(step)) {
        window->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Close || watched != parent() || running_) return false;
        // A close that finds the window already let go (a held close's repeat reaching it as
        // its step's question hid it) has nothing to close: the step does not run again.
        if (!static_cast<QWidget*>(parent())->isVisible()) return false;
        // The step may release the window, and this route with it, before it returns.
        QPointer<CloseRoute> self(this);
        QPointer<QWidget> window(static_cast<QWidget*>(parent()));
        const std::string title = title_;
        const std::function<void()> step = step_;
        running_ = true;
        RunGuardedEntry(title, step);
        if (self) running_ = false;
        if (!window) return true;
        // The step let the window go (it hid it): the toolkit ends the close as its own.
        if (!window->isVisible()) return false;
        event->ignore();
        return true;
    }

  private:
    std::string title_;
    std::function<void()> step_;
    bool running_ = false;
};

// The note of its parent window for a press on a window that one blocks.
class BlockingNote : public QObject {
  public:
    BlockingNote(QWidget* window, std::function<std::string()> note)
        : QObject(window), note_(std::move(note)) {}
    std::string Note() const { return note_ ? note_() : std::string(); }

  private:
    std::function<std::string()> note_;
};

// The note `window` gives, null where it gives none.
BlockingNote* NoteOf(const QWidget* window) {
    if (!window) return nullptr;
    for (QObject* child : window->children())
        if (auto* note = dynamic_cast<BlockingNote*>(child)) return note;
    return nullptr;
}

}  // namespace

void SayHowToGoOnWhenBlocking(QWidget* window, std::function<std::string()> note) {
    if (!window) return;
    delete NoteOf(window);  // a note given again replaces the one before
    new BlockingNote(window, std::move(note));
}

bool SayHowTheModalWindowGoesOn() {
    const BlockingNote* note = NoteOf(QApplication::activeModalWidget());
    const std::string text = note ? note->Note() : std::string();
    return !text.empty() && SayHowToGoOn(text);
}

void RouteCloseToOwnStep(QWidget* window, const char* title, std::function<void()> ownClose) {
    if (!window) return;
    // A route given again replaces the one before.
    for (QObject* child : window->children()) {
        if (auto* old = dynamic_cast<CloseRoute*>(child)) {
            window->removeEventFilter(old);
            delete old;
            break;
        }
    }
    new CloseRoute(window, title, std::move(ownClose));
}

void RefuseCloseSayingHow(QCloseEvent* event, std::string_view waysOut) {
    event->ignore();
    SayHowToLeave(waysOut);
}

void SayHowToLeave(std::string_view waysOut) {
    SayHowToGoOn(HowToLeave(waysOut));
}

std::string HowToLeave(std::string_view waysOut) {
    return "Leave this window by " + std::string(waysOut) + ".";
}

std::string NamedCaption(const std::string& caption) {
    return "\"" + TrimBlanks(caption) + "\"";
}

std::string EitherCaption(const std::string& first, const std::string& second) {
    return NamedCaption(first) + " or " + NamedCaption(second);
}

}  // namespace velmora
