// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The installed icons are the program's pixel art at whole multiples of its
// size: every source pixel a solid square block, transparency kept.

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Each data row pairs a source picture with an installed PNG and a scale factor. The comparison
// test loads both and checks each icon pixel against the source pixel that its coordinates divide
// down to. The other test runs the scaling tool directly with a size that does not fit the
// picture, and expects an error exit and no output file. The paths come from macros that the build
// must define as string literals.
class TestIcons : public QObject {
    Q_OBJECT

private slots:
    void installedAsBlocks_data();
    void installedAsBlocks();
    void wrongSizeRefused();
};

void TestIcons::installedAsBlocks_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("installed");
    QTest::addColumn<int>("factor");

    const QString vornix = QStringLiteral(SOURCE_DIR "/windows/icons/vornix.xpm");
    QTest::newRow("vornix 32") << vornix << QStringLiteral("32x32/apps/" ID_FIRST ".png") << 1;
    QTest::newRow("vornix 64") << vornix << QStringLiteral("64x64/apps/" ID_FIRST ".png") << 2;
    QTest::newRow("vornix 128") << vornix << QStringLiteral("128x128/apps/" ID_FIRST ".png") << 4;
    const QString vornix2002 = QStringLiteral(SOURCE_DIR "/windows/icons/vornix-2002.xpm");
    QTest::newRow("vornix-2002 16") << vornix2002 << QStringLiteral("16x16/apps/" ID_2002 ".png") << 1;
    QTest::newRow("vornix-2002 128") << vornix2002 << QStringLiteral("128x128/apps/" ID_2002 ".png") << 8;
}

void TestIcons::installedAsBlocks()
{
    QFETCH(QString, source);
    QFETCH(QString, installed);
    QFETCH(int, factor);

    // Converting a null image gives a null image, so the checks below still catch a file that
    // failed to load.
    const QImage original = QImage(source).convertToFormat(QImage::Format_ARGB32);
    const QImage icon = QImage(QStringLiteral(HICOLOR "/") + installed).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!original.isNull());
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.size(), original.size() * factor);
    // A picture of one flat colour would match at any scaling, so the corner and the centre must
    // differ for the block comparison to mean something.
    QVERIFY(original.pixel(0, 0) != original.pixel(original.width() / 2, original.height() / 2));

    // Integer division sends a whole block back to one source pixel: with factor 4, columns 4 to 7
    // all read source column 1. The size check above keeps the quotients inside the source.
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x)
            if (icon.pixel(x, y) != original.pixel(x / factor, y / factor))
                QFAIL(qPrintable(QStringLiteral("pixel %1, %2 is #%3, source #%4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(icon.pixel(x, y), 8, 16, QLatin1Char('0'))
                                     .arg(original.pixel(x / factor, y / factor), 8, 16, QLatin1Char('0'))));
}

// A picture of another size than the build says is refused, so it cannot
// land in the wrong size folder of the icon theme.
void TestIcons::wrongSizeRefused()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString out = dir.filePath(QStringLiteral("icon.png"));

    QProcess tool;
    // The same picture installs as 32x32 at factor 1 in the rows above, so the stated size of 16
    // is wrong for it.
    tool.start(QStringLiteral(ICON_SCALE), {QStringLiteral(SOURCE_DIR "/windows/icons/vornix.xpm"),
                                            QStringLiteral("16"), QStringLiteral("2"), out});
    QVERIFY(tool.waitForFinished(30000));
    QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tool.exitCode(), 1);
    QVERIFY(tool.readAllStandardError().contains("expected 16 x 16"));
    QVERIFY(!QFile::exists(out));
}

QTEST_APPLESS_MAIN(TestIcons)
#include "tst_icons.moc"
