#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

// The HTML field's renderer: a small, fixed subset of HTML turned into plain
// text and the StyleRange records of its styles. It works on the text itself,
// not on a tree, and never loads anything a tag names.
namespace HTMLRenderer {

struct Result
{
    QString text; // the field's text; CR ends a line
    QStringList bolds;
    QStringList italics;
    QStringList headers; // value: the level, "1" to "3"
    QStringList fonts; // value: the face
    QStringList colors; // value: the colour text as written
    QStringList sizes; // value: points
    QStringList links; // value: the link target
    QStringList anchors; // pos TAB name
    QString title;
    // The colours of a body element, or blue, white and black without one.
    bool bodyColours = false;
    QColor linkColor;
    QColor backgroundColor;
    QColor textColor;
};

// ownTextSize: the field's own text size, for relative font sizes.
Result Render(const QString &html, double ownTextSize);

QString RemoveExcessSpace(QString s);
// The text of the first title element; empty without one.
QString GetTitle(const QString &html);
QString StripHTML(const QString &s);
QString ReplaceEntities(QString s);
QColor ColorFromHex(const QString &s);
QString HexFromColor(const QColor &c);
int GetSizeFromParam(const QString &s, double ownTextSize);

} // namespace HTMLRenderer
