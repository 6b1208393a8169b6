// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// BoardImage.cpp: shows the surface at full size from the top-left corner, never smoothed.
#include "BoardImage.h"

#include <QImage>
#include <QPainter>

BoardImage::BoardImage(QWidget* parent) : QWidget(parent) {}

PixelSurface& BoardImage::canvas()
{
    if (!surface_) {
        surface_.emplace(width(), height());
    }
    return *surface_;
}

void BoardImage::paintEvent(QPaintEvent*)
{
    if (!surface_ || surface_->width() == 0 || surface_->height() == 0) {
        return;
    }
    const QImage image(reinterpret_cast<const uchar*>(surface_->bits()), surface_->width(),
                       surface_->height(), QImage::Format_RGB32);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QPoint(0, 0), image);
}
