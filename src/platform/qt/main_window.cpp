// The top-level window: reports close, move, resize, activation and dropped files as
// platform events.
#include "platform/qt/main_window.h"

#include "platform/event.h"
#include "platform/platform.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>

namespace platform {

namespace {

// The first local file among the dragged items, as the system names it; empty for none.
// One file at a time: each would replace the set the one before it opened.
QString firstLocalFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls()) {
        return {};
    }
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile() && !url.toLocalFile().isEmpty()) {
            return url.toLocalFile();
        }
    }
    return {};
}

} // namespace

MainWindow::MainWindow(Platform& platform, std::function<void()> onDeactivate)
    : platform_(platform), onDeactivate_(std::move(onDeactivate)) {
    setAcceptDrops(true);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The program decides whether and when to close.
    event->ignore();
    platform_.windowEvent(kEventWindowClose, 0, 0);
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    const QRect frame = frameGeometry();
    platform_.windowEvent(kEventWindowMove, frame.x(), frame.y());
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    const QRect frame = frameGeometry();
    platform_.windowEvent(kEventWindowSize, frame.width(), frame.height());
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange) {
        return;
    }
    if (isActiveWindow()) {
        platform_.windowEvent(kEventWindowActivate, 0, 0);
    } else {
        onDeactivate_();
    }
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!firstLocalFile(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QString file = firstLocalFile(event->mimeData());
    if (file.isEmpty()) {
        return;
    }
    event->acceptProposedAction();
    platform_.fileDropped(QFile::encodeName(file).toStdString());
}

} // namespace platform
