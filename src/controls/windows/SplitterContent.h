#pragma once

#include "controls/SplitterWindow.h"

class QWidget;

// The window of a splitter bar: the content widget that holds the bar and
// the controls it governs, placed by absolute geometry. Its controls are the
// widgets below it that were made splitter controls, in Qt's child order.
class SplitterContent : public SplitterWindow
{
public:
    explicit SplitterContent(QWidget *bar);

    QWidget *content() const;

    int width() const override;
    int height() const override;
    QList<SplitterControl *> controls() const override;
    void refresh() override;

private:
    QWidget *m_bar;
};
