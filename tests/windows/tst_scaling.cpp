// SPDX-FileCopyrightText: 2026 The VORNIX developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every window at the screen's scale factor (QT_SCALE_FACTOR, one run per
// factor): its designed size times the factor in device pixels, its rules and
// borders on whole device pixels in their own colours only, its pictures
// enlarged by a whole factor into solid blocks.

#include "tests/support/desktop_test.h"

#include "app/menu_bar.h"
#include "catalogue/tables.h"
#include "windows/secondary_layout.h"

#include <QLabel>

#include <algorithm>
#include <cmath>

using namespace vornix;
using namespace vornix::guitest;

namespace {

// Set for Qt (QT_SCALE_FACTOR) or by the desktop (Windows' display scale).
qreal factor() { return qApp->devicePixelRatio(); }

// A design pixel's edge in device pixels: halves round up.
int device(int designPixels) { return int(std::floor(designPixels * factor() + 0.5)); }

// Rules, borders and picture pixels grow by whole device pixels only.
int wholeFactor() { return std::max(1, int(std::floor(factor()))); }

// The window painted as for the screen, in device pixels.
QImage shotOf(QWidget &w) { return w.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Catalogue windows with their menu bars, and secondary windows, open and active.
struct Opened {
    Desk desk;
    std::unique_ptr<CatalogueForm> catalogue;
    QWidget *window = nullptr;

    explicit Opened(WindowId form)
    {
        if (isCatalogueWindow(form)) {
            catalogue = std::make_unique<CatalogueForm>(form);
            catalogue->setMenuBar(createMenuBar(form, [](MenuItem) {}));
            catalogue->show();
            if (!QTest::qWaitForWindowExposed(catalogue.get()))
                QTest::qFail(qPrintable(catalogue->objectName() + " was not shown"), __FILE__, __LINE__);
            window = catalogue.get();
        } else {
            window = desk.open(form);
        }
    }
};

// Client areas as designed, in twips.
QSize designedClient(WindowId form)
{
    switch (form) {
    case WindowId::Collaborations: return {6765, 2025};
    case WindowId::About: return {4905, 2130};
    case WindowId::Statistics: return {6465, 4920};
    case WindowId::Info: return {4635, 2010};
    case WindowId::Lyrics: return {9345, 5385};
    case WindowId::Picture: return {1935, 2625};
    case WindowId::Notice: return {5310, 1770};
    case WindowId::Help: return {5295, 1785};
    default: return {6780, 2025}; // the other catalogue windows
    }
}

void addWindowRows()
{
    QTest::addColumn<WindowId>("form");
    for (WindowId form : catalogueWindows)
        QTest::newRow(designName(form).data()) << form;
    for (WindowId form : secondaryWindows)
        QTest::newRow(designName(form).data()) << form;
}

// Where a control lies in the window, in design pixels.
QRect placeIn(const QWidget &window, const QWidget &control)
{
    return QRect(control.mapTo(&window, QPoint(0, 0)), control.size());
}

// The device pixels wholly inside an area of design pixels.
QRect devicePixelsIn(const QRect &design)
{
    return QRect(QPoint(int(std::ceil(design.left() * factor())), int(std::ceil(design.top() * factor()))),
                 QPoint(int(std::floor((design.right() + 1) * factor())) - 1,
                        int(std::floor((design.bottom() + 1) * factor())) - 1));
}

QString colourName(QRgb c) { return QColor(c).name(); }

// A run of one colour along a scan line.
struct Run {
    QRgb colour;
    int length;
};

std::vector<Run> runsOf(const QImage &shot, QPoint from, QPoint step, int count)
{
    std::vector<Run> runs;
    for (QPoint p = from; count-- > 0; p += step) {
        const QRgb c = shot.pixel(p);
        if (!runs.empty() && runs.back().colour == c)
            ++runs.back().length;
        else
            runs.push_back({c, 1});
    }
    return runs;
}

QString describe(const std::vector<Run> &runs)
{
    QStringList parts;
    for (const Run &r : runs)
        parts << QString("%1x%2").arg(colourName(r.colour)).arg(r.length);
    return parts.join(' ');
}

// Controls whose border is drawn by the program: frames and pictures.
bool hasDrawnBorder(const QWidget &w)
{
    return w.objectName().startsWith("Frame") || w.objectName().startsWith("Image");
}

// Where a label's text is drawn, in the window: the ink of one line, the
// lines' boxes of wrapped text.
QRect textIn(const QWidget &window, const QLabel &label)
{
    const QFontMetrics metrics = label.fontMetrics();
    const int flags = int(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
    QRect text = metrics.boundingRect(label.contentsRect(), flags, label.text());
    if (!label.wordWrap()) {
        const QRect ink = metrics.tightBoundingRect(label.text());
        text = QRect(text.left() + ink.left(), text.top() + metrics.ascent() + ink.top(), ink.width(), ink.height());
    }
    return QRect(label.mapTo(&window, text.topLeft()), text.size());
}

// What a label's text may not run into: another label's text, or a control's
// whole place. Frames hold labels and are left out.
QRect keptClearIn(const QWidget &window, const QWidget &neighbour)
{
    if (const auto *label = qobject_cast<const QLabel *>(&neighbour))
        return label->text().isEmpty() ? placeIn(window, neighbour) : textIn(window, *label);
    return placeIn(window, neighbour);
}

// Overlaps the designs draw on purpose: the band banner's white text over its
// grey shadow, the picture window's greeting over the picture.
bool designedOverlap(WindowId form, const QString &label, const QString &neighbour)
{
    return (form == WindowId::Band && label + neighbour == "Label7Label6") ||
           (form == WindowId::Band && label + neighbour == "Label6Label7") ||
           (form == WindowId::Picture && label + neighbour == "Label1Image1");
}

} // namespace

class TestScaling : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void windowSize_data() { addWindowRows(); }
    void windowSize();
    void rules_data() { addWindowRows(); }
    void rules();
    void borders_data() { addWindowRows(); }
    void borders();
    void bandBannerShadow();
    void labelsClearOfNeighbours_data() { addWindowRows(); }
    void labelsClearOfNeighbours();
    void pictures_data();
    void pictures();
};

// No label's text runs into a neighbouring label's text or control, whatever
// the font at hand and the scale factor.
void TestScaling::labelsClearOfNeighbours()
{
    QFETCH(WindowId, form);
    Opened opened(form);
    QWidget &w = *opened.window;
    const QList<QWidget *> controls = w.findChildren<QWidget *>();
    int checked = 0;
    const QList<QLabel *> labels = w.findChildren<QLabel *>();
    for (const QLabel *label : labels) {
        if (label->text().isEmpty() || label->objectName().isEmpty() || !label->isVisible())
            continue;
        const QRect text = textIn(w, *label);
        for (const QWidget *neighbour : controls) {
            const QString name = neighbour->objectName();
            if (neighbour == label || !neighbour->isVisible() || name.isEmpty() || name.startsWith("qt_") ||
                name.startsWith("Frame") || name.startsWith("Line") || designedOverlap(form, label->objectName(), name))
                continue;
            // One device pixel apart at least, so that no two texts touch.
            QVERIFY2(!text.adjusted(-1, 0, 1, 0).intersects(keptClearIn(w, *neighbour)),
                     qPrintable(label->objectName() + " \"" + label->text() + "\" runs into " + name));
            ++checked;
        }
    }
    QVERIFY(labels.isEmpty() || checked > 0);

    // The text each label draws shows in the window as it does with the
    // label on top: no neighbour's box, widened or not, paints over it.
    const QImage shot = shotOf(w);
    for (QLabel *label : labels) {
        if (label->text().isEmpty() || label->objectName().isEmpty() || !label->isVisible())
            continue;
        const QRect place = placeIn(w, *label);
        const QRect text = textIn(w, *label) & place;
        const bool designed = std::ranges::any_of(controls, [&](const QWidget *other) {
            return other != label && designedOverlap(form, label->objectName(), other->objectName()) &&
                   placeIn(w, *other).intersects(text);
        });
        if (designed || text.isEmpty())
            continue;
        const QList<QObject *> siblings = label->parentWidget()->children();
        const qsizetype at = siblings.indexOf(label);
        label->raise();
        const QImage onTop = shotOf(w);
        for (qsizetype above = at + 1; above < siblings.size(); ++above)
            if (siblings[above]->isWidgetType()) {
                label->stackUnder(static_cast<QWidget *>(siblings[above]));
                break;
            }
        // The device pixels wholly inside the text's design pixels, and the
        // one round them that smoothing may touch, within the label.
        const QRect inside = devicePixelsIn(text).adjusted(-1, -1, 1, 1) & devicePixelsIn(place);
        const QRgb background = label->palette().color(label->backgroundRole()).rgb();
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                QVERIFY2(onTop.pixel(x, y) == background || shot.pixel(x, y) == onTop.pixel(x, y),
                         qPrintable(QString("%1 \"%2\" is painted over at device pixel %3, %4")
                                        .arg(label->objectName(), label->text())
                                        .arg(x)
                                        .arg(y)));
    }
}

// The factor asked for is the factor the windows get.
// The scale the run asks for, of Qt or of the desktop, is the windows' scale.
void TestScaling::initTestCase()
{
    const QString asked = qEnvironmentVariable("QT_SCALE_FACTOR", qEnvironmentVariable("VORNIX_DISPLAY_SCALE", "1"));
    QCOMPARE(factor(), asked.toDouble());
}

void TestScaling::windowSize()
{
    QFETCH(WindowId, form);
    Opened opened(form);
    QWidget &w = *opened.window;
    const QImage shot = shotOf(w);
    int top = 0;
    if (opened.catalogue) {
        // The client area lies below the menu bar and starts on a whole device pixel.
        const qreal menuBar = opened.catalogue->centralWidget()->y() * factor();
        QVERIFY(menuBar > 0);
        QCOMPARE(menuBar, std::round(menuBar));
        top = int(menuBar);
    }
    const QSize client = designedClient(form);
    QCOMPARE(QSize(shot.width(), shot.height() - top),
             QSize(device(layout::pixels(client.width())), device(layout::pixels(client.height()))));
}

// Each rule lies on whole device pixels, as thick as the whole factor, in its
// own colour only, from its designed left end.
void TestScaling::rules()
{
    QFETCH(WindowId, form);
    Opened opened(form);
    QWidget &window = *opened.window;
    const QImage shot = shotOf(window);
    const int k = wholeFactor();
    const QList<QWidget *> all = window.findChildren<QWidget *>();
    int checked = 0;
    for (QWidget *line : all) {
        if (!line->objectName().startsWith("Line"))
            continue;
        const QRect place = placeIn(window, *line);
        const QRgb colour = line->palette().color(QPalette::WindowText).rgb();
        const int row = device(place.y());
        // Columns where no other control covers the rule.
        std::vector<bool> open(shot.width(), false);
        for (int x = std::max(0, device(place.left())); x < std::min(shot.width(), device(place.right() + 1)); ++x)
            open[x] = true;
        for (QWidget *other : all) {
            if (other == line || !other->isVisible() || other->parentWidget() != line->parentWidget())
                continue;
            const QRect covers = placeIn(window, *other);
            if (covers.top() <= place.y() && covers.bottom() >= place.y())
                for (int x = std::max(0, device(covers.left()) - 1);
                     x <= std::min(shot.width() - 1, device(covers.right() + 1)); ++x)
                    open[x] = false;
        }
        int first = -1;
        for (int x = 0; x < shot.width(); ++x) {
            if (!open[x])
                continue;
            first = first < 0 ? x : first;
            // The pixel above bounds the rule unless it has the rule's colour,
            // as a white rule under Windows' white menu bar has.
            const bool bounded = row > 0 && shot.pixel(x, row - 1) != colour;
            const auto runs = runsOf(shot, {x, bounded ? row - 1 : row}, {0, 1}, k + (bounded ? 2 : 1));
            const std::size_t middle = bounded ? 1 : 0;
            QVERIFY2(runs.size() == middle + 2 && runs[middle].colour == colour && runs[middle].length == k &&
                         (middle == 0 || runs[0].length == 1) && runs.back().length == 1,
                     qPrintable(QString("%1 at column %2, rows from %3: %4")
                                    .arg(line->objectName())
                                    .arg(x)
                                    .arg(row - 1)
                                    .arg(describe(runs))));
            ++checked;
        }
        if (first >= 0 && device(place.left()) >= 0 && open[device(place.left())])
            QCOMPARE(first, device(place.left()));
    }
    if (form != WindowId::Statistics && !opened.catalogue)
        QCOMPARE(checked, 0);
    else
        QVERIFY(checked > 0);
}

// Frame and picture borders: each line of the border as thick as the whole
// factor, in the border's colours only, between what lies outside and the
// face inside.
void TestScaling::borders()
{
    QFETCH(WindowId, form);
    Opened opened(form);
    QWidget &window = *opened.window;
    const QImage shot = shotOf(window);
    const int k = wholeFactor();
    int checked = 0;
    for (QWidget *w : window.findChildren<QWidget *>()) {
        if (!hasDrawnBorder(*w))
            continue;
        const QRect place = placeIn(window, *w);
        const bool picture = w->objectName().startsWith("Image");
        const QPalette &pal = w->palette();
        const std::vector<QRgb> lines =
            picture ? std::vector<QRgb>{pal.color(QPalette::WindowText).rgb()}
                    : std::vector<QRgb>{pal.color(QPalette::Dark).rgb(), pal.color(QPalette::Light).rgb()};
        const int depth = int(lines.size()) * k;
        // Across the left edge at half height, and up across the bottom edge at half width.
        // clang-format off
        const struct { QPoint from, step; } scans[] = {
            {{device(place.left()) - 1, device(place.center().y())}, {1, 0}},
            {{device(place.center().x()), device(place.bottom() + 1)}, {0, -1}},
        };
        // clang-format on
        for (const auto &scan : scans) {
            const auto runs = runsOf(shot, scan.from, scan.step, depth + 2);
            QString why = QString("%1 from %2, %3: %4")
                              .arg(w->objectName())
                              .arg(scan.from.x())
                              .arg(scan.from.y())
                              .arg(describe(runs));
            QVERIFY2(runs.size() == lines.size() + 2 && runs.front().length == 1, qPrintable(why));
            std::vector<QRgb> border;
            for (std::size_t i = 1; i + 1 < runs.size(); ++i) {
                QVERIFY2(runs[i].length == k, qPrintable(why));
                border.push_back(runs[i].colour);
            }
            if (picture)
                QVERIFY2(border == lines, qPrintable(why));
            else
                QVERIFY2(std::ranges::is_permutation(border, lines), qPrintable(why));
            if (!picture)
                QVERIFY2(runs.back().colour == pal.color(QPalette::Window).rgb(), qPrintable(why));
            ++checked;
        }
    }
    if (checked == 0)
        QSKIP("no frame or picture in this window");
}

// The grey caption shows one design pixel above the white one: the whole
// factor's device pixels, whatever the factor.
void TestScaling::bandBannerShadow()
{
    Opened opened(WindowId::Band);
    QWidget &window = *opened.window;
    const QImage shot = shotOf(window);
    const QRect banner = placeIn(window, *control(window, "Label7"));
    const QRect area(QPoint(device(banner.left()), device(banner.top())),
                     QPoint(device(banner.right() + 1) - 1, device(banner.bottom() + 1) - 1));
    auto topRow = [&](auto test) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (test(shot.pixel(x, y)))
                    return y;
        return -1;
    };
    const int whiteTop = topRow([](QRgb p) { return p == qRgb(255, 255, 255); });
    const int greyTop = topRow([](QRgb p) { return qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) && qRed(p) < 170; });
    QVERIFY2(whiteTop > area.top() && greyTop > area.top(),
             qPrintable(QString("white from %1, grey from %2").arg(whiteTop).arg(greyTop)));
    QCOMPARE(whiteTop - greyTop, wholeFactor());
}

void TestScaling::pictures_data()
{
    QTest::addColumn<WindowId>("form");
    if (edition2002)
        return;
    QTest::newRow("about") << WindowId::About;
    QTest::newRow("picture") << WindowId::Picture;
}

// The picture in solid blocks of whole pixels, centred in its border: the
// design's stretch (from whole source pixels) enlarged by the whole factor,
// or, where that leaves more room, the source enlarged by a whole factor.
void TestScaling::pictures()
{
    if (edition2002)
        QSKIP("the 2002 edition has no pictures");
    QFETCH(WindowId, form);
    Opened opened(form);
    QWidget &window = *opened.window;
    auto *picture = qobject_cast<QLabel *>(control(window, "Image1"));
    QVERIFY(picture);
    const QImage shot = shotOf(window);
    const QRect place = placeIn(window, *picture);
    const QSize design = place.size() - QSize(2, 2);
    const QImage source = picture->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage stretched = source.scaled(design, Qt::IgnoreAspectRatio, Qt::FastTransformation);

    // What lies over the picture (the greeting) is not the picture's.
    QList<QRect> covered;
    for (QWidget *other : picture->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QRect r = placeIn(window, *other);
        if (other != picture && other->isVisible())
            covered << QRect(QPoint(device(r.left()), device(r.top())),
                             QPoint(device(r.right() + 1), device(r.bottom() + 1)));
    }
    auto isCovered = [&](const QRect &r) {
        return std::ranges::any_of(covered, [&](const QRect &c) { return c.intersects(r); });
    };

    // Inside the border: the picture, and the face where the factor leaves room.
    const QRect inside(QPoint(device(place.left() + 1), device(place.top() + 1)),
                       QPoint(device(place.right()) - 1, device(place.bottom()) - 1));
    const QRgb face = picture->palette().color(QPalette::Window).rgb();
    QRect drawn;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (shot.pixel(x, y) != face && !isCovered(QRect(x, y, 1, 1)))
                drawn |= QRect(x, y, 1, 1);
    // Which image, enlarged by how much: the design's stretch at the whole
    // factor, or the source at a whole factor, larger than that and fitting.
    const int k = wholeFactor();
    const bool fromSource = drawn.size() != design * k;
    if (factor() == k) // the design's stretch fills the box exactly
        QVERIFY2(!fromSource, qPrintable(QString("%1 x %2 drawn").arg(drawn.width()).arg(drawn.height())));
    const QImage &expected = fromSource ? source : stretched;
    const int block = drawn.width() / expected.width();
    QCOMPARE(drawn.size(), expected.size() * block);
    if (fromSource) {
        QVERIFY2(drawn.width() > design.width() * k, qPrintable(QString("%1 wide").arg(drawn.width())));
        QVERIFY(inside.width() < source.width() * (block + 1) || inside.height() < source.height() * (block + 1));
    } else {
        QCOMPARE(block, k);
    }
    QVERIFY2(qAbs((drawn.left() - inside.left()) - (inside.right() - drawn.right())) <= 1 &&
                 qAbs((drawn.top() - inside.top()) - (inside.bottom() - drawn.bottom())) <= 1,
             qPrintable(QString("drawn at %1, %2 in %3, %4 to %5, %6")
                            .arg(drawn.left())
                            .arg(drawn.top())
                            .arg(inside.left())
                            .arg(inside.top())
                            .arg(inside.right())
                            .arg(inside.bottom())));

    int blocks = 0;
    for (int by = 0; by < expected.height(); ++by) {
        for (int bx = 0; bx < expected.width(); ++bx) {
            const QRect square(drawn.left() + bx * block, drawn.top() + by * block, block, block);
            if (isCovered(square))
                continue;
            for (int y = square.top(); y <= square.bottom(); ++y)
                for (int x = square.left(); x <= square.right(); ++x)
                    if (shot.pixel(x, y) != expected.pixel(bx, by))
                        QFAIL(qPrintable(QString("device pixel %1, %2 is %3, picture pixel %4, %5 %6")
                                             .arg(x)
                                             .arg(y)
                                             .arg(colourName(shot.pixel(x, y)))
                                             .arg(bx)
                                             .arg(by)
                                             .arg(colourName(expected.pixel(bx, by)))));
            ++blocks;
        }
    }
    QVERIFY(blocks > expected.width() * expected.height() * 3 / 4);
}

int main(int argc, char *argv[])
{
    // The scale factor of the run stays, whether set for Qt or, where none is,
    // by the desktop; the rest is the other window tests' screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    QApplication app(argc, argv);
    prepareApplication();
    TestScaling test;
    QTEST_SET_MAIN_SOURCE_PATH
    return run(test, argc, argv);
}

#include "tst_scaling.moc"
