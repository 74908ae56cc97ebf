/*
 * Gives the splitter logic the size, the controls and the repainting of the content widget around
 * a bar. The content is looked up from the bar on every call, so it follows a change of parent.
 * Without a content the size is 0 and the bar is the only control listed.
 */
#include "controls/windows/SplitterContent.h"

#include "controls/windows/SplitterWidgetControl.h"

#include <QWidget>

SplitterContent::SplitterContent(QWidget *bar)
    : m_bar(bar)
{ }

QWidget *SplitterContent::content() const
{
    return SplitterWidgetControl::contentOf(m_bar);
}

int SplitterContent::width() const
{
    const QWidget *widget = content();
    return widget ? widget->width() : 0;
}

int SplitterContent::height() const
{
    const QWidget *widget = content();
    return widget ? widget->height() : 0;
}

QList<SplitterControl *> SplitterContent::controls() const
{
    QList<SplitterControl *> list;
    const QWidget *widget = content();
    if (!widget) {
        if (SplitterWidgetControl *bar = SplitterWidgetControl::find(m_bar))
            list.append(bar);
        return list;
    }
    // Depth first, each widget before the widgets inside it.
    const QList<QWidget *> widgets = widget->findChildren<QWidget *>();
    for (const QWidget *child : widgets) {
        // Plain containers are passed over, but controls inside them are still listed.
        if (SplitterWidgetControl *control = SplitterWidgetControl::find(child))
            list.append(control);
    }
    return list;
}

void SplitterContent::refresh()
{
    if (QWidget *widget = content())
        widget->update();
}
