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
#include "FleetRules.h"
#include "Random.h"
#include "SurfaceProbe.h"
#include "TForm1.h"
#include "WindowHelpers.h"

// Events go to the window, not to a widget, so that Qt itself finds the control under the
// pointer: a control without area must then get nothing.
class WindowDriver {
public:
    explicit WindowDriver(TForm1& form) : form_(form) {}

    QWindow* window() const { return form_.windowHandle(); }

    QPoint InWindow(QWidget* widget, QPoint local) const { return widget->mapTo(&form_, local); }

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

    // Every ship of the legal fleet, pointed at then pressed: the battle begins.
    void PlaceFleet()
    {
        for (const Ship& ship : LegalFleet) {
            ClickPlayerCell(ship.x, ship.y);
        }
    }

    // To a place of the window over no control, as if the pointer had just come in over the frame.
    void PointerAway() { QTest::mouseMove(window(), QPoint(479, 255)); }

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
