#pragma once

#include "sigml/KelvoSocket.h"

#include <QMainWindow>
#include <QPointer>

class Anchoring;
class QPlainTextEdit;
class QToolButton;

// The SiGML preview: a SiGML text in an editable field and a button that
// sends the field's text, edited or not, to the avatar player. The windows
// that let the avatar sign open one instead of sending while Option is held.
// It is no document window: no Window-menu entry, no commands of its own.
class sigmlWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit sigmlWindow(QWidget *parent = nullptr);

    // A new preview window on text, shown. Every call opens one more.
    static sigmlWindow *open(const QString &text);

    // The field's text as it is sent: the field keeps line feeds, SiGML
    // takes carriage returns.
    QString text() const;

    // Sends the field's text as it stands: no Option test of its own, so it
    // never opens another preview.
    void BevelButton2_Action();

    QPlainTextEdit *sigml = nullptr;
    QToolButton *BevelButton2 = nullptr;

protected:
    // The connection of the latest send.
    QPointer<KelvoSocket> mySocket;

private:
    QWidget *m_content = nullptr;
    Anchoring *m_anchoring = nullptr;
};
