// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// RepaintOnlyBoard.h: the floor of a board: an opaque 200 × 200 image whose pointer handlers
// only ask for a repaint, and whose paint is one blit of the whole picture. As in the game, only
// the player's board has a handler for moves.
#pragma once

#include <QImage>
#include <QPainter>
#include <QWidget>

class RepaintOnlyBoard : public QWidget {
public:
    enum Moves { IgnoresMoves, RepaintsOnMoves };

    RepaintOnlyBoard(QWidget* parent, const char* name, QPoint origin, Moves moves)
        : QWidget(parent), picture_(200, 200, QImage::Format_RGB32), moves_(moves)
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
    void mouseMoveEvent(QMouseEvent*) override
    {
        if (moves_ == RepaintsOnMoves) {
            update();
        }
    }
    void mousePressEvent(QMouseEvent*) override { update(); }

private:
    QImage picture_;
    Moves moves_;
};
