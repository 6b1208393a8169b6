// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// FrameFit.cpp: an event filter that waits for the first move or resize that shows a frame.
#include "FrameFit.h"

#include <QEvent>
#include <QObject>
#include <QScreen>
#include <QWidget>

#include "ScreenFit.h"

namespace {

// Watches one window until its first framed move or resize, then refits it and deletes itself. As
// the window's child it goes with the window if no frame appears.
class FrameWatch : public QObject {
public:
    explicit FrameWatch(QWidget* window) : QObject(window), window_(window)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool placed = event->type() == QEvent::Move || event->type() == QEvent::Resize;
        // Until a frame exists both sizes are equal; a 300 by 200 window framed as 302 by 225
        // passes.
        if (watched == window_ && placed && window_->frameGeometry().size() != window_->size()) {
            Refit();
            window_->removeEventFilter(this);
            // A plain delete would destroy the filter while its own eventFilter is still running.
            deleteLater();
        }
        // The window must still receive the event itself.
        return false;
    }

private:
    void Refit()
    {
        const QScreen* screen = window_->screen();
        if (screen == nullptr) {
            return;
        }
        const QRect frame = window_->frameGeometry();
        const QPoint place = FitOnScreen(frame, screen->availableGeometry());
        if (place != frame.topLeft()) {
            window_->move(place);
        }
    }

    QWidget* window_;
};

}  // namespace

void RefitWhenFramed(QWidget* window)
{
    new FrameWatch(window);
}
