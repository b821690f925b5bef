// Monitor, documents folder and single-instance lock through Qt.
#include "platform/system.h"

#include <QGuiApplication>
#include <QLockFile>
#include <QScreen>
#include <QStandardPaths>

#include <memory>
#include <utility>

#include "platform/paths.h"

namespace velmora {

namespace {
// Monitor and documents answers come from an override while one is set, otherwise from Qt on each
// call. The instance lock lasts as long as the object in gLock, so a release, or another acquire,
// gives it up.
std::optional<ScreenSize> gMonitorOverride;
std::optional<std::string> gDocumentsOverride;
std::unique_ptr<QLockFile> gLock;
}  // namespace

ScreenSize MonitorSize() {
    if (gMonitorOverride) return *gMonitorOverride;
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        if (QScreen* s = app->primaryScreen()) return {s->size().width(), s->size().height()};
    }
    // 0 x 0 stands for no GUI application or no primary screen.
    return {0, 0};
}

void SetMonitorSizeOverride(std::optional<ScreenSize> size) {
    gMonitorOverride = size;
}

std::string DocumentsFolder() {
    if (gDocumentsOverride) return *gDocumentsOverride;
    QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    while (docs.endsWith('/') && docs.size() > 1) docs.chop(1);
    return docs.toStdString();
}

void SetDocumentsFolderOverride(std::optional<std::string> folder) {
    gDocumentsOverride = std::move(folder);
}

LockResult AcquireSingleInstanceLock(const std::string& lockPath) {
    const auto native = ResolvePath(lockPath);
    gLock = std::make_unique<QLockFile>(QString::fromStdString(native.string()));
    // Zero keeps age alone from making a lock stale; with Qt's 30-second default a long session
    // could lose its lock.
    gLock->setStaleLockTime(0);
    if (gLock->tryLock(0)) return LockResult::Taken;
    // Read before the reset, which destroys the object holding the error.
    const bool held = gLock->error() == QLockFile::LockFailedError;
    gLock.reset();
    return held ? LockResult::HeldByAnotherCopy : LockResult::CannotBeMade;
}

void ReleaseSingleInstanceLock() {
    gLock.reset();
}

}  // namespace velmora
