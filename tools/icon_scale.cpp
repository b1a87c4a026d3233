// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes a pixel-art icon as PNG at a whole multiple of its size, every source
// pixel becoming a square block: no smoothing, no blur.
//
//   icon-scale SOURCE SIZE FACTOR OUTPUT.png
//
// SIZE is the width and height the source must have; a mismatch is an error,
// so a changed icon cannot silently land in the wrong hicolor folder.

#include <QImage>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: icon-scale SOURCE SIZE FACTOR OUTPUT.png\n");
        return 2;
    }
    const int size = std::atoi(argv[2]);
    const int factor = std::atoi(argv[3]);
    if (size < 1 || factor < 1) {
        std::fprintf(stderr, "icon-scale: SIZE and FACTOR must be whole numbers from 1\n");
        return 2;
    }

    const QImage source = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32);
    if (source.isNull()) {
        std::fprintf(stderr, "icon-scale: cannot read %s\n", argv[1]);
        return 1;
    }
    if (source.width() != size || source.height() != size) {
        std::fprintf(stderr, "icon-scale: %s is %d x %d, expected %d x %d\n", argv[1], source.width(), source.height(),
                     size, size);
        return 1;
    }

    QImage scaled(size * factor, size * factor, QImage::Format_ARGB32);
    for (int y = 0; y < scaled.height(); ++y)
        for (int x = 0; x < scaled.width(); ++x)
            scaled.setPixel(x, y, source.pixel(x / factor, y / factor));

    if (!scaled.save(QString::fromLocal8Bit(argv[4]), "PNG")) {
        std::fprintf(stderr, "icon-scale: cannot write %s\n", argv[4]);
        return 1;
    }
    return 0;
}
