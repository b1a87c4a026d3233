#include "windows/control_table.h"

#include "windows/clickable_label.h"
#include "windows/fonts.h"

#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <qdrawutil.h>

#include <limits>
#include <vector>

namespace vornix::layout {

namespace {

QString qText(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

Qt::Alignment horizontal(Align align)
{
    switch (align) {
    case Align::Left: return Qt::AlignLeft;
    case Align::Centre: return Qt::AlignHCenter;
    case Align::Right: return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

// A one-pixel line between two points of the surface, in the text colour of
// its palette.
class LineControl : public QWidget {
public:
    LineControl(QPoint from, QPoint to, QWidget *parent)
        : QWidget(parent), from_(from), to_(to)
    {
        setGeometry(QRect(from, to).normalized());
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setPen(QPen(palette().color(QPalette::WindowText), 0));
        p.drawLine(from_ - pos(), to_ - pos());
    }

private:
    QPoint from_, to_;
};

// The designs' font is narrower than the families that stand in for it: a
// one-line caption wider than its label widens the label about the side it
// is aligned to, rather than being cut.
void fitCaption(QLabel &label, Align align, const QWidget &holder, bool framed)
{
    const int missing = label.fontMetrics().horizontalAdvance(label.text()) - label.contentsRect().width();
    if (missing <= 0)
        return;
    QRect place = label.geometry();
    switch (align) {
    case Align::Left: place.adjust(0, 0, missing, 0); break;
    case Align::Centre: place.adjust(-missing / 2, 0, missing - missing / 2, 0); break;
    case Align::Right: place.adjust(-missing, 0, 0, 0); break;
    }
    // Never over a frame's border.
    const int border = framed ? 2 : 0;
    place &= holder.rect().adjusted(border, 0, -border, 0);
    label.setGeometry(place);
}

// A frame as the designs draw one: an etched border whose top edge runs
// through the middle of the caption, the caption near its left end, and the
// face colour behind whatever it holds.
class FrameControl : public QWidget {
public:
    FrameControl(const QString &caption, QWidget *parent) : QWidget(parent), caption_(caption)
    {
        setAutoFillBackground(true);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const QFontMetrics metrics = fontMetrics();
        const int top = metrics.height() / 2;
        qDrawShadeRect(&p, QRect(0, top, width(), height() - top), palette(), true, 1, 0);
        if (caption_.isEmpty())
            return;
        const QRect text(captionLeft, 0, metrics.horizontalAdvance(caption_) + 2, metrics.height());
        p.fillRect(text, palette().color(QPalette::Window));
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(text, Qt::AlignHCenter | Qt::AlignTop, caption_);
    }

private:
    static constexpr int captionLeft = 6;
    QString caption_;
};

QWidget *create(const Control &c, QWidget &holder, const QWidget &surface)
{
    const QRect place(pixels(c.left), pixels(c.top), pixels(c.width), pixels(c.height));
    QWidget *w = nullptr;
    QPalette::ColorRole textRole = QPalette::WindowText;
    QPalette::ColorRole backRole = QPalette::Window;

    switch (c.kind) {
    case Kind::TextBox:
    case Kind::DisabledTextBox: {
        auto *box = new QLineEdit(&holder);
        box->setMaxLength(std::numeric_limits<int>::max());
        if (c.kind == Kind::DisabledTextBox) {
            // A tall single-line box keeps its text on the top line.
            box->setAlignment(horizontal(c.look.align) | Qt::AlignTop);
            box->setEnabled(false);
            box->setFocusPolicy(Qt::NoFocus);
        } else {
            box->setAlignment(horizontal(c.look.align) | Qt::AlignVCenter);
        }
        textRole = QPalette::Text;
        backRole = QPalette::Base;
        w = box;
        break;
    }
    case Kind::Button: {
        auto *button = new QPushButton(qText(c.caption), &holder);
        // A focused button is pressed by Enter as by the space bar; outside a
        // dialog this makes no button a default button.
        button->setAutoDefault(true);
        textRole = QPalette::ButtonText;
        backRole = QPalette::Button;
        w = button;
        break;
    }
    case Kind::Label: {
        auto *label = new ClickableLabel(qText(c.caption), &holder);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(horizontal(c.look.align) | Qt::AlignTop);
        label->setWordWrap(c.look.wrap);
        label->setAutoFillBackground(!c.look.transparent);
        w = label;
        break;
    }
    case Kind::Picture: {
        auto *picture = new ClickableLabel(&holder);
        picture->setPixmap(QPixmap(qText(c.caption)));
        picture->setScaledContents(true);
        picture->setFrameStyle(QFrame::Box | QFrame::Plain);
        picture->setLineWidth(1);
        w = picture;
        break;
    }
    case Kind::Frame: {
        w = new FrameControl(qText(c.caption), &holder);
        break;
    }
    case Kind::HScrollBar:
    case Kind::VScrollBar: {
        auto *bar = new QScrollBar(c.kind == Kind::HScrollBar ? Qt::Horizontal : Qt::Vertical, &holder);
        bar->setFocusPolicy(Qt::StrongFocus);
        w = bar;
        break;
    }
    case Kind::Line: {
        const QPoint from(pixels(c.left), pixels(c.top));
        const QPoint to(pixels(c.left + c.width), pixels(c.top + c.height));
        w = new LineControl(from, to, &holder);
        break;
    }
    }

    w->setObjectName(qText(c.name));
    if (c.kind != Kind::Line) {
        w->setGeometry(place);
        w->setAccessibleName(qText(c.accessibleName.empty() ? c.caption : c.accessibleName));
        w->setAccessibleDescription(qText(c.description));
    }
    if (c.look.font)
        w->setFont(designFont(*c.look.font));
    else if (&holder != &surface)
        w->setFont(surface.font()); // a frame's caption font is no font for what it holds
    if (c.kind == Kind::Label && !c.look.wrap)
        fitCaption(*static_cast<QLabel *>(w), c.look.align, holder, &holder != &surface);
    if (c.look.pointer == Pointer::ArrowQuestion)
        w->setCursor(Qt::WhatsThisCursor);
    if (c.look.text || c.look.background) {
        QPalette palette = w->palette();
        if (c.look.text)
            palette.setColor(textRole, QColor(*c.look.text));
        if (c.look.background)
            palette.setColor(backRole, QColor(*c.look.background));
        w->setPalette(palette);
    }
    return w;
}

} // namespace

void buildControls(QWidget &surface, std::span<const Control> controls)
{
    std::vector<QWidget *> built(controls.size());
    // Frames first, so that the controls they hold find them.
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].kind == Kind::Frame)
            built[i] = create(controls[i], surface, surface);
    }
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control &c = controls[i];
        if (c.kind == Kind::Frame)
            continue;
        QWidget *holder = &surface;
        if (!c.frame.empty())
            holder = surface.findChild<QWidget *>(qText(c.frame), Qt::FindDirectChildrenOnly);
        built[i] = create(c, *holder, surface);
    }
    // Raising from the last row to the first leaves the first on top among
    // the controls that share a holder; what is drawn on the surface goes
    // beneath the rest.
    for (std::size_t i = controls.size(); i-- > 0;)
        if (drawnOnSurface(controls[i].kind))
            built[i]->raise();
    for (std::size_t i = controls.size(); i-- > 0;)
        if (!drawnOnSurface(controls[i].kind))
            built[i]->raise();
}

void setTabOrder(QWidget &surface, std::span<const std::string_view> names)
{
    QWidget *previous = nullptr;
    for (std::string_view name : names) {
        QWidget *w = surface.findChild<QWidget *>(qText(name));
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

} // namespace vornix::layout
