// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// BoardImage.cpp: shows the surface at full size from the top-left corner, never smoothed.
#include "BoardImage.h"

#include <QEvent>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>

BoardImage::BoardImage(QWidget* parent) : QWidget(parent)
{
    FollowPixelRatio();
}

// It paints every pixel of what it is asked to, so Qt need not paint the panel beneath; but
// below a device pixel ratio of 1 Qt paints as if at 1 while it clips to the scaled area, which
// leaves pixels the board cannot reach, and only the panel's painting fills them.
void BoardImage::FollowPixelRatio()
{
    setAttribute(Qt::WA_OpaquePaintEvent, devicePixelRatioF() >= 1);
}

bool BoardImage::event(QEvent* event)
{
    if (event->type() == QEvent::ScreenChangeInternal) {
        FollowPixelRatio();
    }
    return QWidget::event(event);
}

void BoardImage::setSurface(const PixelSurface* surface)
{
    surface_ = surface;
    update();
}

// Only the exposed part is copied. Where the image is larger than its surface, or has none
// yet, it shows the window's face, as the panel beneath would.
void BoardImage::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    QRegion uncovered = event->region();
    if (surface_ && surface_->width() > 0 && surface_->height() > 0) {
        const QImage image(reinterpret_cast<const uchar*>(surface_->bits()), surface_->width(),
                           surface_->height(), QImage::Format_RGB32);
        const QRect shown = image.rect();
        for (const QRect& exposed : event->region()) {
            const QRect part = exposed & shown;
            if (!part.isEmpty()) {
                painter.drawImage(part.topLeft(), image, part);
            }
        }
        uncovered -= shown;
    }
    for (const QRect& rest : uncovered) {
        painter.fillRect(rest, palette().window());
    }
}
