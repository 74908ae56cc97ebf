// The avatar link: the address file, and the wire played by a real listener
// on the loopback address.
#include "SiGMLTestSupport.h"

#include "platform/Folders.h"
#include "platform/RecordingPrompter.h"
#include "sigml/KelvoManagement.h"
#include "sigml/KelvoSocket.h"
#include "sigml/SiGML.h"
#include "support/TestFolder.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace SiGMLTestSupport;

namespace {

// Leaves the module's address and port as a test found them.
class AvatarState
{
public:
    AvatarState()
        : m_address(KelvoManagement::KelvoIPAddress())
    { }
    ~AvatarState()
    {
        KelvoManagement::setKelvoIPAddress(m_address);
        KelvoManagement::setAvatarPort(0);
    }

private:
    QString m_address;
};

TEST(KelvoManagement, AddressFromTheFirstLineOfTheFile)
{
    AvatarState state;
    TestFolder folder;
    KelvoManagement::setKelvoIPAddress(QString());

    // No file: the address stays; an empty address sends to the loopback and keeps it.
    KelvoManagement::InitKelvoManagement();
    EXPECT_EQ(KelvoManagement::KelvoIPAddress(), QString());
    EXPECT_EQ(KelvoManagement::GetKelvoIPAddress(false), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(KelvoManagement::KelvoIPAddress(), QStringLiteral("127.0.0.1"));

    // The whole first line, blanks included; further lines are ignored.
    folder.write(QStringLiteral("KelvoIPAddress.txt"), "avatar.example  \r\nsecond line\n");
    KelvoManagement::InitKelvoManagement();
    EXPECT_EQ(KelvoManagement::GetKelvoIPAddress(false), QStringLiteral("avatar.example  "));

    // The Option key puts the loopback in its place until the file is read again.
    EXPECT_EQ(KelvoManagement::GetKelvoIPAddress(true), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(KelvoManagement::GetKelvoIPAddress(false), QStringLiteral("127.0.0.1"));
    KelvoManagement::InitKelvoManagement();
    EXPECT_EQ(KelvoManagement::GetKelvoIPAddress(false), QStringLiteral("avatar.example  "));

    // An empty first line empties the address.
    folder.write(QStringLiteral("KelvoIPAddress.txt"), "\n10.1.2.3\n");
    KelvoManagement::InitKelvoManagement();
    EXPECT_EQ(KelvoManagement::KelvoIPAddress(), QString());
    folder.write(QStringLiteral("KelvoIPAddress.txt"), "");
    KelvoManagement::setKelvoIPAddress(QStringLiteral("x"));
    KelvoManagement::InitKelvoManagement();
    EXPECT_EQ(KelvoManagement::KelvoIPAddress(), QString());

    EXPECT_EQ(KelvoManagement::AskUserForKelvoIPAddress(QStringLiteral("anything")), QStringLiteral("127.0.0.1"));
}

TEST(KelvoSocket, ErrorMessages)
{
    AvatarState state;
    KelvoManagement::setKelvoIPAddress(QStringLiteral("player.local"));
    EXPECT_EQ(KelvoSocket::ErrorMessage(QAbstractSocket::HostNotFoundError),
        QStringLiteral("Avatar could not be found at player.local"));
    for (const auto error : { QAbstractSocket::ConnectionRefusedError, QAbstractSocket::RemoteHostClosedError,
             QAbstractSocket::SocketTimeoutError })
        EXPECT_EQ(KelvoSocket::ErrorMessage(error), QStringLiteral("Avatar dropped connection")) << int(error);
    EXPECT_EQ(KelvoSocket::ErrorMessage(QAbstractSocket::SocketAccessError), QStringLiteral("Error 103"));
    EXPECT_EQ(KelvoSocket::ErrorMessage(QAbstractSocket::NetworkError), QStringLiteral("Error 107"));
    EXPECT_EQ(KelvoSocket::ErrorMessage(QAbstractSocket::UnknownSocketError), QStringLiteral("Error 99"));
}

// An avatar player on 127.0.0.1: reads every connection to its end and keeps
// what each one carried.
class Player
{
public:
    // port 0 takes any free port.
    bool listen(quint16 port = 0) { return m_server.listen(QHostAddress::LocalHost, port); }
    quint16 port() const { return m_server.serverPort(); }
    void close() { m_server.close(); }

    // Answer every connection with some bytes of our own.
    void setAnswer(const QByteArray &answer) { m_answer = answer; }
    // Close every connection at once, reading nothing.
    void setHangUp(bool hangUp) { m_hangUp = hangUp; }

    Player()
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket *connection = m_server.nextPendingConnection()) {
                if (m_hangUp) {
                    connection->abort();
                    connection->deleteLater();
                    ++m_hungUp;
                    continue;
                }
                const auto index = m_received.size();
                m_received.push_back(QByteArray());
                m_closed.push_back(false);
                if (!m_answer.isEmpty())
                    connection->write(m_answer);
                QObject::connect(connection, &QTcpSocket::readyRead,
                    [this, connection, index] { m_received[index] += connection->readAll(); });
                QObject::connect(connection, &QTcpSocket::disconnected, [this, connection, index] {
                    m_received[index] += connection->readAll();
                    m_closed[index] = true;
                    connection->deleteLater();
                });
            }
        });
    }

    // The texts of the connections that have ended, in the order they came.
    std::vector<QByteArray> finished() const
    {
        std::vector<QByteArray> texts;
        for (std::size_t i = 0; i < m_received.size(); ++i)
            if (m_closed[i])
                texts.push_back(m_received[i]);
        return texts;
    }
    std::size_t connections() const { return m_received.size() + m_hungUp; }

private:
    QTcpServer m_server;
    QByteArray m_answer;
    bool m_hangUp = false;
    int m_hungUp = 0;
    std::vector<QByteArray> m_received;
    std::vector<bool> m_closed;
};

class AvatarWire : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KelvoManagement::setKelvoIPAddress(QStringLiteral("127.0.0.1"));
        ASSERT_TRUE(player.listen());
        KelvoManagement::setAvatarPort(player.port());
    }

    // True once the socket has deleted itself.
    static bool gone(const QPointer<KelvoSocket> &socket)
    {
        return waitFor([&socket] { return socket.isNull(); });
    }

    AvatarState state;
    RecordingPrompter prompter;
    Player player;
};

// The whole text as UTF-8, nothing before or after it, then an orderly close.
TEST_F(AvatarWire, OneConnectionCarriesTheWholeText)
{
    const QString text
        = SiGML::WrapSiGML(QStringLiteral("\t<hns_sign gloss=\"M\u00C4DCHEN &amp; \u00DF\">\r\t</hns_sign>\r\r"));
    QPointer<KelvoSocket> socket = KelvoManagement::Send(text, false);
    ASSERT_TRUE(socket);
    EXPECT_EQ(socket->address(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(socket->SiGML(), text);

    ASSERT_TRUE(waitFor([this] { return player.finished().size() == 1; }));
    EXPECT_EQ(player.finished().front(), text.toUtf8());
    EXPECT_TRUE(gone(socket));
    EXPECT_EQ(prompter.messages(), QStringList());
}

TEST_F(AvatarWire, TextsOfSeveralMegabytesAndEmptyTexts)
{
    const QString big = SiGML::WrapSiGML(QString(4 * 1024 * 1024, u'\u00E9'));
    QPointer<KelvoSocket> first = KelvoManagement::Send(big, false);
    QPointer<KelvoSocket> second = KelvoManagement::Send(QString(), false);
    ASSERT_TRUE(waitFor([this] { return player.finished().size() == 2; }));
    std::vector<QByteArray> texts = player.finished();
    std::sort(texts.begin(), texts.end(), [](const QByteArray &a, const QByteArray &b) { return a.size() < b.size(); });
    EXPECT_EQ(texts[0], QByteArray());
    EXPECT_TRUE(texts[1] == big.toUtf8());
    EXPECT_TRUE(gone(first));
    EXPECT_TRUE(gone(second));
    EXPECT_EQ(prompter.messages(), QStringList());
}

// A window keeps only its latest connection; the earlier one still delivers.
TEST_F(AvatarWire, ANewSendLeavesTheEarlierOneRunning)
{
    QPointer<KelvoSocket> mySocket = KelvoManagement::Send(QStringLiteral("<sigml>\rfirst</sigml>"), false);
    mySocket = KelvoManagement::Send(QStringLiteral("<sigml>\rsecond</sigml>"), false);
    ASSERT_TRUE(waitFor([this] { return player.finished().size() == 2; }));
    QStringList texts;
    for (const QByteArray &bytes : player.finished())
        texts << QString::fromUtf8(bytes);
    texts.sort();
    EXPECT_EQ(texts, QStringList({ "<sigml>\rfirst</sigml>", "<sigml>\rsecond</sigml>" }));
    EXPECT_TRUE(gone(mySocket));
}

TEST_F(AvatarWire, AnswersOfThePlayerAreIgnored)
{
    player.setAnswer(QByteArray(100000, 'x'));
    QPointer<KelvoSocket> socket = KelvoManagement::Send(QStringLiteral("<sigml>\r</sigml>"), false);
    ASSERT_TRUE(waitFor([this] { return player.finished().size() == 1; }));
    EXPECT_EQ(player.finished().front(), QByteArray("<sigml>\r</sigml>"));
    EXPECT_TRUE(gone(socket));
    EXPECT_EQ(prompter.messages(), QStringList());
}

TEST_F(AvatarWire, RefusedConnection)
{
    player.close();
    QPointer<KelvoSocket> socket = KelvoManagement::Send(QStringLiteral("<sigml>\r</sigml>"), false);
    EXPECT_TRUE(gone(socket));
    EXPECT_EQ(prompter.messages(), QStringList({ QStringLiteral("Avatar dropped connection") }));
}

// The name cannot be a host name, so it fails without asking any name server.
TEST_F(AvatarWire, UnknownHost)
{
    KelvoManagement::setKelvoIPAddress(QStringLiteral("no such avatar host"));
    QPointer<KelvoSocket> socket = KelvoManagement::Send(QStringLiteral("<sigml>\r</sigml>"), false);
    EXPECT_TRUE(gone(socket));
    EXPECT_EQ(prompter.messages(), QStringList({ QStringLiteral("Avatar could not be found at no such avatar host") }));
    EXPECT_EQ(player.connections(), 0u);
}

// A player that hangs up at once, before a long text is out.
TEST_F(AvatarWire, PeerClosingAtOnce)
{
    player.setHangUp(true);
    QPointer<KelvoSocket> socket = KelvoManagement::Send(QString(16 * 1024 * 1024, u'x'), false);
    EXPECT_TRUE(gone(socket));
    EXPECT_EQ(player.connections(), 1u);
    EXPECT_EQ(prompter.messages(), QStringList({ QStringLiteral("Avatar dropped connection") }));
}

// The one test on the player's real port: the program sends to 8052 unless told otherwise.
TEST(AvatarPort, SendsGoToPort8052)
{
    AvatarState state;
    RecordingPrompter prompter;
    KelvoManagement::setAvatarPort(0);
    ASSERT_EQ(KelvoManagement::AvatarPort(), 8052);
    Player player;
    if (!player.listen(8052)) {
        if (TestServers::serversRequired())
            FAIL() << "port 8052 on 127.0.0.1 is busy, but CI requires this test";
        GTEST_SKIP() << "port 8052 on 127.0.0.1 is busy on this machine; the test needs to play the avatar there";
    }
    KelvoManagement::setKelvoIPAddress(QString());
    QPointer<KelvoSocket> socket = KelvoManagement::Send(QStringLiteral("<sigml>\r</sigml>"), false);
    ASSERT_TRUE(waitFor([&player] { return player.finished().size() == 1; }));
    EXPECT_EQ(player.finished().front(), QByteArray("<sigml>\r</sigml>"));
    EXPECT_EQ(KelvoManagement::KelvoIPAddress(), QStringLiteral("127.0.0.1"));
    EXPECT_TRUE(waitFor([&socket] { return socket.isNull(); }));
    EXPECT_EQ(prompter.messages(), QStringList());
}

} // namespace
