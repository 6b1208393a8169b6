// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// PixelArt.cpp: the drawings come from the resources, read once and scaled on demand.
#include "PixelArt.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

namespace {

// Any side other than 16 yields the 32-pixel drawing. The reference stays valid because both
// images are function statics, loaded on the first call.
const QImage& Drawing(int side)
{
    // ARGB32 stores each pixel as one QRgb, which the scan-line copy in Scaled relies on.
    static const QImage small =
        QImage(QStringLiteral(":/zalporama-16.xpm")).convertToFormat(QImage::Format_ARGB32);
    static const QImage large =
        QImage(QStringLiteral(":/zalporama.xpm")).convertToFormat(QImage::Format_ARGB32);
    return side == 16 ? small : large;
}

// A QIcon engine, so that offering all sizes costs nothing until a size is asked for.
class PixelArtEngine : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        painter->drawImage(rect, PixelArt::Scaled(qMin(rect.width(), rect.height())));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        return QPixmap::fromImage(PixelArt::Scaled(qMin(size.width(), size.height())));
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int side : PixelArt::IconSizes()) {
            sizes << QSize(side, side);
        }
        return sizes;
    }

    // Echoes the shorter side even when it is not in IconSizes, since Scaled can draw any size.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = qMin(size.width(), size.height());
        return {side, side};
    }

    // The engine has no state, so a new one equals a copy.
    QIconEngine* clone() const override { return new PixelArtEngine; }
    QString key() const override { return QStringLiteral("PixelArtEngine"); }
};

}  // namespace

QList<int> PixelArt::IconSizes()
{
    return {16, 22, 24, 32, 48, 64, 128, 256};
}

QImage PixelArt::Drawing32()
{
    return Drawing(32);
}

QImage PixelArt::Scaled(int size)
{
    if (size < 16) {  // below the smallest drawing only a lossy reduction is left
        // Here the whole-number factor would be 0 and the icon blank; qMax turns a zero or
        // negative size into one pixel.
        return Drawing(16).scaled(qMax(size, 1), qMax(size, 1), Qt::IgnoreAspectRatio,
                                  Qt::FastTransformation);
    }
    // Compares the widths each drawing would cover: 48 gives 32 against 48, so the 16 is tripled;
    // 64 ties, so the 32 is doubled.
    const int side = (size / 32) * 32 >= (size / 16) * 16 ? 32 : 16;
    const int factor = size / side;
    const QImage& drawing = Drawing(side);
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    // Size 22 leaves 6 pixels over, so the margin is 3; an odd remainder puts the extra pixel
    // right and below.
    const int offset = (size - factor * side) / 2;
    for (int y = 0; y < factor * side; ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(drawing.constScanLine(y / factor));
        auto* to = reinterpret_cast<QRgb*>(icon.scanLine(offset + y)) + offset;
        for (int x = 0; x < factor * side; ++x) {
            // Integer division repeats each source pixel as a factor-by-factor block.
            to[x] = from[x / factor];
        }
    }
    return icon;
}

QIcon PixelArt::WindowIcon()
{
    // QIcon takes ownership of the engine.
    return QIcon(new PixelArtEngine);
}
