// The widget that shows the frames (drawn in its pixels, or copied) and turns mouse input
// into platform events.
#pragma once

#include "platform/backend.h"
#include "platform/graphics/image.h"

#include <QRegion>
#include <QWidget>

#include <vector>

namespace platform {

class Platform;

class CanvasWidget final : public QWidget {
  public:
    CanvasWidget(Platform& platform, QWidget* parent);

    // Shows the image at the next paint, where it differs from the last one in the changed
    // rectangles; the image must stay alive until the next call.
    void setFrame(const Image& image, const std::vector<PixelRect>& changed);
    // Paints the changed rectangles now, with draw drawing straight into the window's
    // pixels. False, with draw not called, where the window's pixels are not 32-bit words at
    // our scale, or the canvas is zoomed.
    bool drawInPlace(const Backend::DrawInPlace& draw, const std::vector<PixelRect>& changed);
    // Each canvas pixel as zoom x zoom pixels of the widget from the next paint on.
    void setZoom(int zoom);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    // The rectangles of canvas pixels as the region of the widget's pixels that shows them.
    QRegion regionOf(const std::vector<PixelRect>& rects) const;
    // Points shown_ at the canvas's part of the pixels the painter paints; false where they
    // cannot be drawn in place.
    bool lendPixels(QPainter& painter);
    void paintCopy(QPainter& painter);
    // At a zoom above 1: the region's pixels from the frame, nearest, into the window's
    // pixels where they are lent, else through the painter.
    void paintZoomed(QPainter& painter, const QRegion& region);

    Platform& platform_;
    int zoom_ = 1;
    // At a zoom above 1: the window's pixels hold the last frame zoomed but for what changed
    // since (pending), and what was asked for of them to be painted.
    bool zoomedWhole_ = false;
    QRegion zoomPending_;
    QRegion zoomAsked_;
    const Image* frame_ = nullptr;
    bool framePending_ = false;
    // Drawing in place: the frame's drawing while a paint of ours runs and the region asked
    // for it, the pixels it was lent, whether Qt clears them where it paints, whether they
    // are not the last frame drawn there, and whether the last frame went that way.
    const Backend::DrawInPlace* draw_ = nullptr;
    QRegion asked_;
    Image shown_;
    bool clearsPainted_ = false;
    bool fresh_ = true;
    bool drawnInPlace_ = false;
    bool cannotLend_ = false;
};

int modifierMask(Qt::KeyboardModifiers modifiers);

} // namespace platform
