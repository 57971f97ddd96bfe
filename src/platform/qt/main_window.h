// The top-level window: reports close, move, resize, activation and dropped files as
// platform events.
#pragma once

#include <QMainWindow>

#include <functional>

namespace platform {

class Platform;

class MainWindow final : public QMainWindow {
  public:
    MainWindow(Platform& platform, std::function<void()> onDeactivate);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    Platform& platform_;
    std::function<void()> onDeactivate_;
};

} // namespace platform
