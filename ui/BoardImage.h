// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// BoardImage.h: a board image showing a pixel surface that the painting owns; its mouse input
// comes from PointerRouter.
#pragma once

#include <QWidget>

#include "PixelSurface.h"

class BoardImage : public QWidget {
    Q_OBJECT

public:
    explicit BoardImage(QWidget* parent = nullptr);

    // What the image shows, or null before its surface exists. It shows the surface, never
    // changes it, and must not outlive it.
    const PixelSurface* surface() const { return surface_; }
    void setSurface(const PixelSurface* surface);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void FollowPixelRatio();

    const PixelSurface* surface_ = nullptr;
};
