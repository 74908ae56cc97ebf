#pragma once

#include <QString>
#include <QTcpSocket>

// One connection to the avatar player that delivers one SiGML text: when
// connected it writes the whole text as UTF-8, with no framing; when the text
// is out it closes in order. It reads nothing. A failure before the text was
// out shows one message. The socket deletes itself once it is closed or has
// failed, so that a window's newer send never cuts an older one short.
class KelvoSocket : public QTcpSocket
{
    Q_OBJECT

public:
    // Without a parent it belongs to the application, which ends it at quit.
    explicit KelvoSocket(QObject *parent = nullptr);
    ~KelvoSocket() override;

    void setAddress(const QString &address) { m_address = address; }
    QString address() const { return m_address; }
    void setPort(quint16 port) { m_port = port; }
    quint16 port() const { return m_port; }
    // The text still to deliver; empty once it is out.
    void setSiGML(const QString &text) { m_sigml = text; }
    QString SiGML() const { return m_sigml; }

    // Starts connecting; the rest happens in the socket's events.
    void Connect();

    // The message a failure shows (the only place of the code table): host
    // not found and refused (103, nothing listens there) name the current
    // avatar address; closed early and timed out (102) "Avatar dropped
    // connection"; any other error "Error " and 100 + Qt's error number.
    static QString ErrorMessage(QAbstractSocket::SocketError error);

private:
    void Connected();
    void BytesWritten(qint64 bytes);
    void SendComplete();
    void Error(QAbstractSocket::SocketError error);
    void Finish();

    QString m_address;
    quint16 m_port = 0;
    QString m_sigml;
    qint64 m_unwritten = 0;
    bool m_sent = false;
    bool m_finished = false;
};
