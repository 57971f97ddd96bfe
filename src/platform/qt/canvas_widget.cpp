// The widget that shows the back buffer and turns mouse input into platform events.
#include "platform/qt/canvas_widget.h"

#include "platform/event.h"
#include "platform/platform.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

namespace platform {

namespace {

int buttonNumber(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return kMouseLeft;
    case Qt::RightButton:
        return kMouseRight;
    case Qt::MiddleButton:
        return kMouseMiddle;
    default:
        return 0;
    }
}

} // namespace

int modifierMask(Qt::KeyboardModifiers modifiers) {
    int mask = 0;
    if (modifiers & Qt::ShiftModifier) {
        mask |= kModShift;
    }
    if (modifiers & Qt::ControlModifier) {
        mask |= kModControl;
    }
    if (modifiers & Qt::AltModifier) {
        mask |= kModAlt;
    }
    if (modifiers & Qt::MetaModifier) {
        mask |= kModSystem;
    }
    return mask;
}

CanvasWidget::CanvasWidget(Platform& platform, QWidget* parent)
    : QWidget(parent), platform_(platform) {
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

void CanvasWidget::setFrame(const Image& image) {
    frame_ = &image;
    framePending_ = true;
    update();
}

void CanvasWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (frame_ == nullptr || frame_->empty()) {
        painter.fillRect(rect(), Qt::black);
    } else {
        // Our pixels are already 0xAARRGGBB words: shown without any conversion.
        const QImage view(reinterpret_cast<const uchar*>(frame_->pixels()), frame_->width(),
                          frame_->height(), frame_->width() * 4, QImage::Format_RGB32);
        painter.drawImage(0, 0, view);
        if (frame_->width() < width()) {
            painter.fillRect(frame_->width(), 0, width() - frame_->width(), height(), Qt::black);
        }
        if (frame_->height() < height()) {
            painter.fillRect(0, frame_->height(), width(), height() - frame_->height(), Qt::black);
        }
    }
    // An expose that our own presentation did not ask for wants a fresh frame; answering
    // our own repaints that way would paint in a loop.
    if (!framePending_) {
        platform_.canvasPaint();
    }
    framePending_ = false;
}

void CanvasWidget::mousePressEvent(QMouseEvent* event) {
    const int button = buttonNumber(event->button());
    if (button != 0) {
        const QPoint p = event->position().toPoint();
        platform_.mouseDown(button, p.x(), p.y(), modifierMask(event->modifiers()));
    }
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent* event) {
    const int button = buttonNumber(event->button());
    if (button != 0) {
        const QPoint p = event->position().toPoint();
        platform_.mouseUp(button, p.x(), p.y(), modifierMask(event->modifiers()));
    }
}

void CanvasWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    platform_.mouseMove(p.x(), p.y(), modifierMask(event->modifiers()));
}

void CanvasWidget::wheelEvent(QWheelEvent* event) {
    const QPoint p = event->position().toPoint();
    const int steps = event->angleDelta().y() / 120;
    if (steps != 0) {
        platform_.mouseWheel(steps, p.x(), p.y(), modifierMask(event->modifiers()));
    }
}

} // namespace platform
