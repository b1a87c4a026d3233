#include "windows/control_table.h"

#include "windows/fonts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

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

QWidget *create(const Control &c, QWidget &surface)
{
    const QRect place(pixels(c.left), pixels(c.top), pixels(c.width), pixels(c.height));
    QWidget *w = nullptr;
    QPalette::ColorRole textRole = QPalette::WindowText;
    QPalette::ColorRole backRole = QPalette::Window;

    switch (c.kind) {
    case Kind::TextBox: {
        auto *box = new QLineEdit(&surface);
        box->setMaxLength(std::numeric_limits<int>::max());
        box->setAlignment(horizontal(c.look.align) | Qt::AlignVCenter);
        textRole = QPalette::Text;
        backRole = QPalette::Base;
        w = box;
        break;
    }
    case Kind::Button: {
        auto *button = new QPushButton(qText(c.caption), &surface);
        // A focused button is pressed by Enter as by the space bar; outside a
        // dialog this makes no button a default button.
        button->setAutoDefault(true);
        textRole = QPalette::ButtonText;
        backRole = QPalette::Button;
        w = button;
        break;
    }
    case Kind::Label: {
        auto *label = new QLabel(qText(c.caption), &surface);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(horizontal(c.look.align) | Qt::AlignTop);
        label->setAutoFillBackground(!c.look.transparent);
        w = label;
        break;
    }
    case Kind::Line: {
        const QPoint from(pixels(c.left), pixels(c.top));
        const QPoint to(pixels(c.left + c.width), pixels(c.top + c.height));
        w = new LineControl(from, to, &surface);
        break;
    }
    }

    w->setObjectName(qText(c.name));
    if (c.kind != Kind::Line) {
        w->setGeometry(place);
        w->setAccessibleName(qText(c.accessibleName.empty() ? c.caption : c.accessibleName));
    }
    if (c.look.font)
        w->setFont(designFont(*c.look.font));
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
    std::vector<QWidget *> onSurface, windowed;
    for (const Control &c : controls)
        (drawnOnSurface(c.kind) ? onSurface : windowed).push_back(create(c, surface));
    // Raising from the last row to the first leaves the first on top.
    for (auto it = onSurface.rbegin(); it != onSurface.rend(); ++it)
        (*it)->raise();
    for (auto it = windowed.rbegin(); it != windowed.rend(); ++it)
        (*it)->raise();
}

void setTabOrder(QWidget &surface, std::span<const std::string_view> names)
{
    QWidget *previous = nullptr;
    for (std::string_view name : names) {
        QWidget *w = surface.findChild<QWidget *>(qText(name), Qt::FindDirectChildrenOnly);
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

} // namespace vornix::layout
