// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Floor.cpp: the floor the game is measured against: a bare main window with one menu, built
// with the same Qt in the same tree and the same client size and place. With --boards it also
// holds two opaque 200 × 200 boards where the game has its own, whose input handlers only ask
// for a repaint: the least that a pointer event painted on a board can cost. --at X,Y places
// it elsewhere, beside the game.
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "RepaintOnlyBoard.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const bool boards = arguments.contains(QStringLiteral("--boards"));
    QPoint place(273, 141);
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--at"));
        at > 0 && at + 1 < arguments.size()) {
        const QStringList xy = arguments[at + 1].split(QLatin1Char(','));
        place = QPoint(xy.value(0).toInt(), xy.value(1).toInt());
    }

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    QMenu* menu = window.menuBar()->addMenu(QStringLiteral("Игра"));
    menu->addAction(QStringLiteral("Новая игра"))->setShortcut(QKeySequence(Qt::Key_F2));
    QObject::connect(menu->addAction(QStringLiteral("Выход")), &QAction::triggered, &window,
                     &QMainWindow::close);

    auto* client = new QWidget(&window);
    client->setFixedSize(483, 257);
    window.setCentralWidget(client);
    if (boards) {
        // The game's board images, in client coordinates.
        new RepaintOnlyBoard(client, "Image1", {22, 32}, RepaintOnlyBoard::RepaintsOnMoves);
        new RepaintOnlyBoard(client, "Image2", {263, 32}, RepaintOnlyBoard::IgnoresMoves);
    }
    window.move(place);
    window.show();
    return application.exec();
}
