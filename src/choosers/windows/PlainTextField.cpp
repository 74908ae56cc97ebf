#include "choosers/windows/PlainTextField.h"

namespace {
// The first line end of a text, as written there.
QString lineEndOf(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r')
            return i + 1 < text.size() && text.at(i + 1) == u'\n' ? QStringLiteral("\r\n") : QStringLiteral("\r");
        if (c == u'\n' || c == QChar::ParagraphSeparator)
            return QString(c);
    }
    return QStringLiteral("\n");
}
} // namespace

PlainTextField::PlainTextField(QWidget *parent)
    : QPlainTextEdit(parent)
{ }

void PlainTextField::setText(const QString &text)
{
    setPlainText(text);
    m_given = text;
    m_shown = document()->toRawText();
    m_lineEnd = lineEndOf(text);
}

QString PlainTextField::text() const
{
    // The raw text separates paragraphs with U+2029 and keeps no-break
    // spaces and line separators, which toPlainText() would change.
    QString raw = document()->toRawText();
    if (raw == m_shown)
        return m_given;
    return raw.replace(QChar::ParagraphSeparator, m_lineEnd);
}
