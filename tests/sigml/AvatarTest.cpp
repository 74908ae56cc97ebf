// The avatar link: the address file, and the wire played by a real listener
// on the loopback address.
#include "SiGMLTestSupport.h"

#include "platform/Folders.h"
#include "platform/windows/RecordingPrompter.h"
#include "sigml/KelvoManagement.h"
#include "sigml/KelvoSocket.h"
#include "sigml/SiGML.h"
#include "support/AvatarPlayer.h"
#include "support/SiGMLSeams.h"
#include "support/TestFolder.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace SiGMLTestSupport;

namespace {

TEST(KelvoManagement, AddressFromTheFirstLineOfTheFile)
{
    AvatarAddressScope address { QString() };
    TestFolder folder;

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
    AvatarAddressScope address { QStringLiteral("player.local") };
    // Nothing there to connect to: an unknown host, or nothing listening.
    for (const auto error : { QAbstractSocket::HostNotFoundError, QAbstractSocket::ConnectionRefusedError })
        EXPECT_EQ(KelvoSocket::ErrorMessage(error), QStringLiteral("Avatar could not be found at player.local"))
            << int(error);
    for (const auto error : { QAbstractSocket::RemoteHostClosedError, QAbstractSocket::SocketTimeoutError })
        EXPECT_EQ(KelvoSocket::ErrorMessage(error), QStringLiteral("Avatar dropped connection")) << int(error);
    EXPECT_EQ(KelvoSocket::ErrorMessage(QAbstractSocket::SocketAccessError), QStringLiteral("Error 103"));
    EXPECT_EQ(KelvoSocket::ErrorMessage(QAbstractSocket::NetworkError), QStringLiteral("Error 107"));
    EXPECT_EQ(KelvoSocket::ErrorMessage(QAbstractSocket::UnknownSocketError), QStringLiteral("Error 99"));
}

class AvatarWire : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(avatar.isListening()); }

    // True once the socket has deleted itself.
    static bool gone(const QPointer<KelvoSocket> &socket)
    {
        return QTest::qWaitFor([&socket] { return socket.isNull(); }, 10000);
    }

    LoopbackAvatar avatar;
    AvatarPlayer &player = avatar.player();
    RecordingPrompter prompter;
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

    ASSERT_TRUE(player.waitForTexts(1));
    EXPECT_EQ(player.finished().front(), text.toUtf8());
    EXPECT_TRUE(gone(socket));
    EXPECT_EQ(prompter.messages(), QStringList());
}

TEST_F(AvatarWire, TextsOfSeveralMegabytesAndEmptyTexts)
{
    const QString big = SiGML::WrapSiGML(QString(4 * 1024 * 1024, u'\u00E9'));
    QPointer<KelvoSocket> first = KelvoManagement::Send(big, false);
    QPointer<KelvoSocket> second = KelvoManagement::Send(QString(), false);
    ASSERT_TRUE(player.waitForTexts(2));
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
    ASSERT_TRUE(player.waitForTexts(2));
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
    ASSERT_TRUE(player.waitForTexts(1));
    EXPECT_EQ(player.finished().front(), QByteArray("<sigml>\r</sigml>"));
    EXPECT_TRUE(gone(socket));
    EXPECT_EQ(prompter.messages(), QStringList());
}

// The player's port, free again: nothing listens there, no connection is made.
TEST_F(AvatarWire, RefusedConnection)
{
    player.close();
    QPointer<KelvoSocket> socket = KelvoManagement::Send(QStringLiteral("<sigml>\r</sigml>"), false);
    EXPECT_TRUE(gone(socket));
    EXPECT_EQ(prompter.messages(), QStringList({ QStringLiteral("Avatar could not be found at 127.0.0.1") }));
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

// A player that hangs up once it has the whole text: no error, the text was out.
TEST_F(AvatarWire, PeerClosingAfterTheWholeText)
{
    const QString text(1024 * 1024, u'y');
    player.setHangUpAfter(text.size());
    QPointer<KelvoSocket> socket = KelvoManagement::Send(text, false);
    ASSERT_TRUE(player.waitForTexts(1));
    EXPECT_EQ(player.finished().front(), text.toUtf8());
    EXPECT_TRUE(gone(socket));
    EXPECT_EQ(prompter.messages(), QStringList());
}

// The program sends to 8052 unless told otherwise. The port is read off the
// send itself, so that a real player listening there changes nothing; the
// connection is dropped before it can deliver anything.
TEST(AvatarPort, SendsGoToPort8052)
{
    AvatarAddressScope address { QString() };
    AvatarPortScope port { 0 };
    RecordingPrompter prompter;
    ASSERT_EQ(KelvoManagement::AvatarPort(), 8052);
    auto *socket = KelvoManagement::Send(QStringLiteral("<sigml>\r</sigml>"), false);
    ASSERT_NE(socket, nullptr);
    EXPECT_EQ(socket->port(), 8052);
    EXPECT_EQ(socket->address(), QStringLiteral("127.0.0.1"));
    EXPECT_NE(socket->state(), QAbstractSocket::UnconnectedState);
    delete socket;
    EXPECT_EQ(KelvoManagement::KelvoIPAddress(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(prompter.messages(), QStringList());
}

} // namespace
