// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ScreenFollow.cpp: the events that can leave a window off its screen or at the wrong size, each
// answered by one fit once Qt has settled what it reports.
#include "ScreenFollow.h"

#include <cstdio>
#include <vector>

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QObject>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "ScreenFit.h"

namespace {

class ScreenFollower : public QObject {
public:
    ScreenFollower(QWidget* window, const QPoint& home) : QObject(window), window_(window)
    {
        // One fit for a burst of events: a change of screen brings the new ratio's geometry,
        // a monitor unplugged brings a removal, a new primary and a move.
        refit_.setSingleShot(true);
        refit_.setInterval(0);
        connect(&refit_, &QTimer::timeout, this, &ScreenFollower::Refit);
        window->installEventFilter(this);
        for (QScreen* screen : QGuiApplication::screens()) {
            Watch(screen);
        }
        auto* app = qGuiApp;
        connect(app, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
            Watch(screen);
            Later();
        });
        connect(app, &QGuiApplication::screenRemoved, this, &ScreenFollower::Later);
        connect(app, &QGuiApplication::primaryScreenChanged, this, &ScreenFollower::Later);

        if (window->layout() != nullptr) {
            window->layout()->activate();
        }
        const QRect frame(home, window->frameGeometry().size());
        const ScreenPlace place = Place(frame, QGuiApplication::screenAt(home));
        window->move(place.screen >= 0 ? place.corner : home);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != window_) {
            return false;
        }
        switch (event->type()) {
        case QEvent::ScreenChangeInternal:  // another screen, and with it perhaps another ratio
            Later();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            // The frame that the window manager puts around the window is known only now.
            if (!framed_ && window_->frameGeometry().size() != window_->size()) {
                framed_ = true;
                Later();
            }
            break;
        default: break;
        }
        return false;
    }

private:
    void Watch(QScreen* screen)
    {
        connect(screen, &QScreen::geometryChanged, this, &ScreenFollower::Later);
        connect(screen, &QScreen::availableGeometryChanged, this, &ScreenFollower::Later);
        connect(screen, &QScreen::logicalDotsPerInchChanged, this, &ScreenFollower::Later);
    }

    void Later() { refit_.start(); }

    void Refit()
    {
        // Qt keeps the window's device size when the ratio changes; asking for the size again
        // gives it its size in the new screen's device pixels.
        const QSize wanted = window_->sizeHint();
        QWindow* handle = window_->windowHandle();
        if (window_->size() != wanted) {
            window_->resize(wanted);
        } else if (handle != nullptr && handle->size() != wanted) {
            handle->resize(wanted);
        }
        const QRect frame = window_->frameGeometry();
        const ScreenPlace place = Place(frame, window_->screen());
        if (place.screen >= 0 && place.corner != frame.topLeft()) {
            window_->move(place.corner);
        }
    }

    // Where the frame goes among the screens of the desktop that `under` belongs to; says once
    // per screen and size when none can hold it.
    ScreenPlace Place(const QRect& frame, QScreen* under)
    {
        QScreen* primary = QGuiApplication::primaryScreen();
        const QScreen* desktop = under != nullptr ? under : primary;
        const QList<QScreen*> screens =
            desktop != nullptr ? desktop->virtualSiblings() : QList<QScreen*>();
        std::vector<QRect> areas;
        for (const QScreen* screen : screens) {
            areas.push_back(screen->availableGeometry());
        }
        const ScreenPlace place =
            PlaceOnScreens(frame, areas, static_cast<int>(screens.indexOf(under)),
                           static_cast<int>(screens.indexOf(primary)));
        if (place.screen < 0 || place.whole) {
            warned_.clear();
        } else {
            Warn(*screens[place.screen], areas[place.screen], frame.size());
        }
        return place;
    }

    void Warn(const QScreen& screen, const QRect& area, const QSize& window)
    {
        // Not the window's size: the window manager's frame, known later, changes it.
        const QString about =
            QStringLiteral("%1 %2 x %3").arg(screen.name()).arg(area.width()).arg(area.height());
        if (about == warned_) {
            return;
        }
        warned_ = about;
        const QString line =
            QStringLiteral("%1: the screen \"%2\" (%3 x %4) is smaller than the game's window "
                           "(%5 x %6); its menu and the player's board are kept on it from its "
                           "top left\n")
                .arg(QCoreApplication::applicationName(), screen.name())
                .arg(area.width())
                .arg(area.height())
                .arg(window.width())
                .arg(window.height());
        std::fputs(line.toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
    }

    QWidget* window_;
    QTimer refit_;
    bool framed_ = false;
    QString warned_;  // the screen and its size last said to be too small, until a fit holds again
};

}  // namespace

void FollowScreens(QWidget* window, const QPoint& home)
{
    new ScreenFollower(window, home);
}
