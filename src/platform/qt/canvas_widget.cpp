// The widget that shows the frames (drawn in its pixels, or copied) and turns mouse input
// into platform events.
#include "platform/qt/canvas_widget.h"

#include "platform/event.h"
#include "platform/graphics/zoom_blit.h"
#include "platform/platform.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEngine>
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

QRegion CanvasWidget::regionOf(const std::vector<PixelRect>& rects) const {
    QRegion region;
    for (const PixelRect& rect : rects) {
        const PixelRect r = zoomedRect(rect, zoom_);
        region += QRect(r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
    }
    return region;
}

void CanvasWidget::setZoom(int zoom) {
    if (zoom == zoom_) {
        return;
    }
    zoom_ = zoom;
    // The pixels lent before hold a frame of another scale.
    fresh_ = true;
    drawnInPlace_ = false;
    zoomedWhole_ = false;
    zoomPending_ = QRegion();
    zoomAsked_ = QRegion();
    update();
}

void CanvasWidget::setFrame(const Image& image, const std::vector<PixelRect>& changed) {
    const bool sameFrame = frame_ == &image && !drawnInPlace_;
    frame_ = &image;
    framePending_ = true;
    drawnInPlace_ = false;
    if (zoom_ > 1) {
        // What changed is zoomed; as in place, one rectangle around it is asked for where Qt
        // does not clear what it paints.
        const QRegion changedRegion = sameFrame ? regionOf(changed) : QRegion(rect());
        const QRegion ask = clearsPainted_ ? changedRegion : QRegion(changedRegion.boundingRect());
        zoomPending_ += changedRegion;
        zoomAsked_ += ask;
        update(ask);
        return;
    }
    if (sameFrame) {
        update(regionOf(changed));
    } else {
        update();
    }
}

bool CanvasWidget::drawInPlace(const Backend::DrawInPlace& draw,
                               const std::vector<PixelRect>& changed) {
    if (cannotLend_ || zoom_ > 1 || !isVisible()) {
        return false;
    }
    if (changed.empty() && !fresh_) {
        // Nothing changed: the shown pixels hold the frame already, and no paint would
        // come to draw it; the frame is taken in without touching them.
        draw(shown_, false);
        return true;
    }
    draw_ = &draw;
    // Pixels that do not hold the last frame are drawn whole, and all of them are asked
    // for. Otherwise Qt and the X server take longer over each rectangle of a region than
    // over the pixels between them, so one rectangle around the changes is asked for; but
    // where Qt clears what it is asked to paint (a window with alpha, as on Wayland), only
    // what is drawn can be, and Wayland takes the rectangles of a frame in one request.
    const bool sameSize = width() == shown_.width() && height() == shown_.height();
    if (fresh_ || !sameSize) {
        asked_ = rect();
    } else if (clearsPainted_) {
        asked_ = regionOf(changed);
    } else {
        asked_ = regionOf(changed).boundingRect();
    }
    drawnInPlace_ = false;
    repaint(asked_);
    draw_ = nullptr;
    return drawnInPlace_;
}

bool CanvasWidget::lendPixels(QPainter& painter) {
    QPaintEngine* engine = painter.paintEngine();
    QPaintDevice* device = engine != nullptr ? engine->paintDevice() : nullptr;
    if (device == nullptr || device->devType() != QInternal::Image) {
        return false;
    }
    auto* image = static_cast<QImage*>(device);
    const QTransform toDevice = painter.deviceTransform();
    // The window is opaque, so its alpha is not looked at: premultiplied words take our
    // pixels as they are.
    const bool ourWords = image->format() == QImage::Format_RGB32 ||
                          image->format() == QImage::Format_ARGB32_Premultiplied;
    if (!ourWords || image->devicePixelRatio() != 1.0 ||
        toDevice.type() > QTransform::TxTranslate) {
        return false;
    }
    const QPoint offset(qRound(toDevice.dx()), qRound(toDevice.dy()));
    const QRect area = QRect(offset, size()).intersected(image->rect());
    if (area.isEmpty() || area.topLeft() != offset) {
        return false;
    }
    const int stride = static_cast<int>(image->bytesPerLine() / sizeof(Pixel));
    Pixel* first =
        reinterpret_cast<Pixel*>(image->bits() + offset.y() * image->bytesPerLine()) + offset.x();
    if (area.width() != shown_.width() || area.height() != shown_.height() ||
        stride != shown_.stride()) {
        fresh_ = true;
    }
    // The same pixels may come at another address: on Wayland Qt takes turns between
    // buffers, and copies the last one into the next.
    shown_ = Image::view(first, area.width(), area.height(), stride);
    clearsPainted_ = image->hasAlphaChannel();
    return true;
}

void CanvasWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (zoom_ > 1) {
        paintZoomed(painter, event->region());
        if (!framePending_) {
            platform_.canvasPaint();
        }
        framePending_ = false;
        return;
    }
    if (draw_ != nullptr) {
        if (!lendPixels(painter)) {
            // The frame goes through the back buffer from now on; until it comes, the last
            // one is shown.
            cannotLend_ = true;
            paintCopy(painter);
            return;
        }
        // Qt keeps what it painted; it asks for more than the frame changed where the
        // pixels lost that (an expose).
        const bool fresh = fresh_ || !(event->region() - asked_).isEmpty();
        (*draw_)(shown_, fresh);
        // A whole frame drawn where less was asked for is not all kept: the next is drawn
        // whole again, over all the canvas.
        fresh_ = fresh && !(QRegion(rect()) - event->region()).isEmpty();
        drawnInPlace_ = true;
        framePending_ = false;
        return;
    }
    if (drawnInPlace_ && lendPixels(painter)) {
        // The window's pixels still hold the last frame, unless they are new.
        if (fresh_) {
            shown_.fill(makePixel(0, 0, 0));
        }
    } else {
        paintCopy(painter);
    }
    // An expose that our own presentation did not ask for wants a fresh frame; answering
    // our own repaints that way would paint in a loop.
    if (!framePending_) {
        platform_.canvasPaint();
    }
    framePending_ = false;
}

void CanvasWidget::paintCopy(QPainter& painter) {
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (frame_ == nullptr || frame_->empty()) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    // Our pixels are already 0xAARRGGBB words: shown without any conversion.
    const QImage view(reinterpret_cast<const uchar*>(frame_->pixels()), frame_->width(),
                      frame_->height(), frame_->stride() * 4, QImage::Format_RGB32);
    painter.drawImage(0, 0, view);
    if (frame_->width() < width()) {
        painter.fillRect(frame_->width(), 0, width() - frame_->width(), height(), Qt::black);
    }
    if (frame_->height() < height()) {
        painter.fillRect(0, frame_->height(), width(), height() - frame_->height(), Qt::black);
    }
}

void CanvasWidget::paintZoomed(QPainter& painter, const QRegion& region) {
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (frame_ == nullptr || frame_->empty()) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    const bool lent = lendPixels(painter);
    QRegion toZoom = region;
    if (lent && zoomedWhole_ && !fresh_ && !clearsPainted_) {
        // The rest of what was asked for holds the frame already; what nobody asked for (an
        // expose) is zoomed anew.
        toZoom = region.intersected(zoomPending_ + (QRegion(rect()) - zoomAsked_));
    }
    zoomPending_ -= region;
    zoomAsked_ -= region;
    const QImage view(reinterpret_cast<const uchar*>(frame_->pixels()), frame_->width(),
                      frame_->height(), frame_->stride() * 4, QImage::Format_RGB32);
    for (const QRect& r : toZoom) {
        const PixelRect area{r.x(), r.y(), r.x() + r.width(), r.y() + r.height()};
        if (lent) {
            zoomInto(*frame_, zoom_, shown_, area);
            continue;
        }
        // Nearest, as the painter scales without smoothing by default.
        const PixelRect source =
            canvasRectOf(area, zoom_).intersected({0, 0, frame_->width(), frame_->height()});
        painter.fillRect(r, Qt::black);
        if (!source.empty()) {
            painter.save();
            painter.setClipRect(r);
            const PixelRect target = zoomedRect(source, zoom_);
            painter.drawImage(
                QRect(target.x0, target.y0, target.x1 - target.x0, target.y1 - target.y0), view,
                QRect(source.x0, source.y0, source.x1 - source.x0, source.y1 - source.y0));
            painter.restore();
        }
    }
    // Once all of them hold the zoomed frame, later paints zoom only what changed. They hold
    // no frame drawn in place, which the zoom's change back to 1 says.
    const bool all = QRegion(rect()).subtracted(region).isEmpty();
    if (!lent) {
        zoomedWhole_ = false;
    } else if (all) {
        zoomedWhole_ = true;
        fresh_ = false;
    }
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
