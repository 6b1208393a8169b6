// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// RepaintOnlyBoard.h: the floor of a board: an opaque 200 × 200 image whose pointer handlers
// only ask for a repaint, and whose paint is one blit of the whole picture.
#pragma once

#include <QImage>
#include <QPainter>
#include <QWidget>

class RepaintOnlyBoard : public QWidget {
public:
    RepaintOnlyBoard(QWidget* parent, const char* name, QPoint origin)
        : QWidget(parent), picture_(200, 200, QImage::Format_RGB32)
    {
        setObjectName(name);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMouseTracking(true);
        setGeometry(QRect(origin, QSize(200, 200)));
        picture_.fill(Qt::blue);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawImage(QPoint(0, 0), picture_);
    }
    void mouseMoveEvent(QMouseEvent*) override { update(); }
    void mousePressEvent(QMouseEvent*) override { update(); }

private:
    QImage picture_;
};
