// The top-level window: reports close, move, resize and activation as platform events.
#include "platform/qt/main_window.h"

#include "platform/event.h"
#include "platform/platform.h"

#include <QCloseEvent>

namespace platform {

MainWindow::MainWindow(Platform& platform, std::function<void()> onDeactivate)
    : platform_(platform), onDeactivate_(std::move(onDeactivate)) {}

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

} // namespace platform
