// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// make_icons.cpp: writes the installed icons, the hicolor PNGs and the scalable SVG, from the pixel
// art. Usage: make_icons ICON_NAME OUTPUT_DIR; the files land in OUTPUT_DIR/hicolor/SIZE/apps/.
#include <cstdio>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>

#include "PixelArt.h"

namespace {

// One square unit per pixel of the drawing, runs of a colour along a row joined into one rectangle,
// so the scalable icon is the same pixel art as the PNGs.
QByteArray Svg(const QImage& drawing)
{
    QByteArray svg;
    svg += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" "
                          "viewBox=\"0 0 %1 %2\" "
                          "shape-rendering=\"crispEdges\">\n")
               .arg(drawing.width())
               .arg(drawing.height())
               .toUtf8();
    for (int y = 0; y < drawing.height(); ++y) {
        for (int x = 0; x < drawing.width();) {
            const QRgb colour = drawing.pixel(x, y);
            int end = x + 1;
            while (end < drawing.width() && drawing.pixel(end, y) == colour) {
                ++end;
            }
            if (qAlpha(colour) != 0) {
                svg += QStringLiteral(
                           "<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"1\" fill=\"%4\"/>\n")
                           .arg(x)
                           .arg(y)
                           .arg(end - x)
                           .arg(QColor(colour).name())
                           .toUtf8();
            }
            x = end;
        }
    }
    svg += "</svg>\n";
    return svg;
}

bool Write(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_icons ICON_NAME OUTPUT_DIR\n");
        return 2;
    }
    const QString name = QString::fromLocal8Bit(argv[1]);
    const QDir out(QString::fromLocal8Bit(argv[2]));
    for (int size : PixelArt::IconSizes()) {
        const QString dir = QStringLiteral("hicolor/%1x%1/apps").arg(size);
        const QString path = out.filePath(dir + '/' + name + ".png");
        if (!out.mkpath(dir) || !PixelArt::Scaled(size).save(path, "PNG")) {
            std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    const QString path = out.filePath("hicolor/scalable/apps/" + name + ".svg");
    if (!out.mkpath("hicolor/scalable/apps") || !Write(path, Svg(PixelArt::Drawing32()))) {
        std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(path));
        return 1;
    }
    return 0;
}
