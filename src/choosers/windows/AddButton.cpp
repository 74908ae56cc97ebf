/*
 * Turns a click into text for the palette window the button sits in, and paints the button in two
 * passes, the style's frame first and then the caption as outlines.
 */
#include "choosers/windows/AddButton.h"

#include "choosers/windows/InputManager.h"
#include "platform/Guarded.h"

#include <QPainterPath>
#include <QStyleOptionToolButton>
#include <QStylePainter>

AddButton::AddButton(int page, QWidget *parent)
    : QToolButton(parent)
    , m_page(page)
{
    setFocusPolicy(Qt::NoFocus);
    setAutoRaise(false);
    connect(this, &QToolButton::clicked, this, [this] { guarded([this] { Action(); }); });
}

void AddButton::Action()
{
    QString caption = text();
    caption.remove(QLatin1Char(' '));
    // In a window that is not an InputManager the click does nothing.
    if (auto *palette = qobject_cast<InputManager *>(window()))
        palette->AddText(caption);
}

void AddButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // With the text taken out, the style draws just the button itself; the caption is added below.
    option.text.clear();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
    if (caption.isEmpty())
        return;
    // The outlines as drawn, so that their box is exactly what shows.
    QPainterPath outlines;
    outlines.addText(0, 0, font(), caption);
    const QRectF ink = outlines.boundingRect();
    if (ink.isEmpty())
        return;
    // The middle of the ink meets the middle of the button (a pressed
    // button's shift included).
    QPointF centre = QRectF(rect()).center();
    if (option.state & (QStyle::State_Sunken | QStyle::State_On)) {
        centre += QPointF(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
            style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    }
    painter.setRenderHint(QPainter::Antialiasing);
    // Ink spanning x 4 to 24 has its middle at 14; in a button 40 wide the shift is 20 - 14 = 6.
    painter.translate(centre - ink.center());
    painter.fillPath(outlines, palette().color(QPalette::ButtonText));
}
