// The widget that shows the back buffer and turns mouse input into platform events.
#pragma once

#include "platform/graphics/image.h"

#include <QWidget>

namespace platform {

class Platform;

class CanvasWidget final : public QWidget {
  public:
    CanvasWidget(Platform& platform, QWidget* parent);

    // Shows the image at the next paint; the image must stay alive until the next call.
    void setFrame(const Image& image);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    Platform& platform_;
    const Image* frame_ = nullptr;
    bool framePending_ = false;
};

int modifierMask(Qt::KeyboardModifiers modifiers);

} // namespace platform
