// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// WindowDriver.h: drives a TForm1 through its real window, as a player's mouse and keys would.
#pragma once

#include <cstdint>

#include <QLabel>
#include <QList>
#include <QPoint>
#include <QTest>
#include <QWindow>

#include "Board.h"
#include "BoardImage.h"
#include "Colors.h"
#include "Random.h"
#include "SurfaceProbe.h"
#include "TForm1.h"

// Events go to the window, not to a widget, so that Qt itself finds the control under the
// pointer: a control without area must then get nothing.
class WindowDriver {
public:
    explicit WindowDriver(TForm1& form) : form_(form) {}

    QWindow* window() const { return form_.windowHandle(); }

    QPoint InWindow(QWidget* widget, QPoint local) const { return widget->mapTo(&form_, local); }

    static QPoint CellCentre(int x, int y) { return {20 * (x - 1) + 10, 20 * (y - 1) + 10}; }

    void Click(QWidget* widget, QPoint local, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(window(), button, {}, InWindow(widget, local));
    }

    void Move(QWidget* widget, QPoint local)
    {
        QTest::mouseMove(window(), InWindow(widget, local));
    }

    void ClickPlayerCell(int x, int y, Qt::MouseButton button = Qt::LeftButton)
    {
        Move(form_.Image1(), CellCentre(x, y));
        Click(form_.Image1(), CellCentre(x, y), button);
    }

    void ClickComputerCell(int x, int y, Qt::MouseButton button = Qt::LeftButton)
    {
        Click(form_.Image2(), CellCentre(x, y), button);
    }

    QLabel* Label(const char* name) const { return form_.findChild<QLabel*>(name); }

    // The colour inside a cell, away from its ring and from any dot or cross.
    static TColor CellFill(BoardImage* image, int x, int y)
    {
        return SurfaceProbe::Pixel(*image->surface(), 20 * (x - 1) + 2, 20 * (y - 1) + 10);
    }

private:
    TForm1& form_;
};

// The cells of the playing area that hold `code`, in the order of the rules' passes.
inline QList<QPoint> CellsHolding(const Board& board, CellCode code)
{
    QList<QPoint> cells;
    ForEachPlayingCell([&](int x, int y) {
        if (board.at(x, y) == code) {
            cells << QPoint(x, y);
        }
    });
    return cells;
}

// The fixed legal fleet the tests place: origins of horizontal ships, longest first.
inline constexpr QPoint PlayerFleetOrigins[10] = {
    {1, 1}, {1, 3}, {5, 3}, {1, 5}, {4, 5}, {7, 5}, {1, 7}, {3, 7}, {5, 7}, {7, 7},
};

// A shown main window on a replayable generator; its messages are collected, not shown.
struct OpenWindow {
    explicit OpenWindow(std::uint64_t firstSeed)
        : random([seed = firstSeed]() mutable { return seed++; }), form(random), driver(form)
    {
        form.SetMessageHandler([this](const QString& text) {
            messages << text;
            stateAtMessage = form.State();
        });
        form.show();
    }

    TwisterRandom random;
    TForm1 form;
    WindowDriver driver;
    QStringList messages;
    GameState stateAtMessage;  // the state as the latest message opened
};
