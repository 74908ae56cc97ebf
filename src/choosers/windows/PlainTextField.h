#pragma once

#include <QPlainTextEdit>

// A multi-line text field that gives back the text it was given. The editor
// underneath keeps paragraphs only: it reads every line end (CR, CR LF, LF,
// U+2029) back as a line feed and a no-break space as a blank. Until the
// person edits, text() is exactly what setText() put in; after an edit the
// line breaks are written in the form the given text used (a line feed when
// it had none), and every other character stays as typed.
class PlainTextField : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit PlainTextField(QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const;

private:
    QString m_given;
    // The editor's own text right after setText(): an edit changes it.
    QString m_shown;
    QString m_lineEnd = QStringLiteral("\n");
};
