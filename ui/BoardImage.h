// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// BoardImage.h: a board image showing its pixel surface; its mouse input comes from PointerRouter.
#pragma once

#include <optional>

#include <QWidget>

#include "PixelSurface.h"

class BoardImage : public QWidget {
    Q_OBJECT

public:
    explicit BoardImage(QWidget* parent = nullptr);

    // The surface comes into being at its first use, with the image's size at that moment,
    // and keeps that size whatever the image does later.
    PixelSurface& canvas();
    bool hasCanvas() const { return surface_.has_value(); }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void FollowPixelRatio();

    std::optional<PixelSurface> surface_;
};
