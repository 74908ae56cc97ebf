#pragma once

#include <QColor>
#include <QStringList>
#include <QTextEdit>

// A read-only text field that shows a small subset of HTML as styled plain
// text (HTMLRenderer). It never hands HTML to Qt, never loads an image or a
// link target and never opens a URL: a caret placed in a link scrolls to the
// named anchor of a "#name" target, and otherwise raises LinkClicked.
class HTMLField : public QTextEdit
{
    Q_OBJECT
public:
    explicit HTMLField(QWidget *parent = nullptr);

    // Runs the field's opening; the window calls it once its controls exist,
    // and a field shown before it was opened opens then.
    void open();

    // Empties the text and the style records and resets the text's style to
    // the field's own.
    void ClearAll();
    // Replaces the text with the rendering of html, styled, at its top.
    void Render(const QString &html);

Q_SIGNALS:
    void GotTitle(const QString &title);
    void LinkClicked(const QString &target);
    void Open();

protected:
    void showEvent(QShowEvent *event) override;

    // Applies the style records to the text.
    void DoStyles();

    QStringList bolds;
    QStringList italics;
    QStringList headers;
    QStringList fonts;
    QStringList colors;
    QStringList sizes;
    QStringList links;
    QColor linkColor = Qt::black;
    QStringList anchors;
    bool nowRendering = false;

private:
    void selectionMayHaveChanged();
    void Event_SelChange();
    void scrollToOffset(int offset);
    double ownTextSize() const;

    bool m_opened = false;
    int m_lastSelectionStart = 0;
    int m_lastSelectionLength = 0;
};
