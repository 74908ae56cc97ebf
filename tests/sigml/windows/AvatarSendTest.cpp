// The avatar send of the windows: Option opens a preview instead, and the
// utterance window's block of selected signs.
#include "PreviewFixture.h"

#include "choosers/windows/AvatarPreview.h"
#include "sigml/SiGML.h"
#include "sigml/windows/SiGMLWindows.h"
#include "support/AvatarPlayer.h"
#include "support/PreviewWindows.h"
#include "support/QtPrinters.h"
#include "support/SiGMLSeams.h"
#include "xml/MyXMLContainer.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using AvatarSendTest = PreviewFixture;

TEST_F(AvatarSendTest, SendsAndKeepsTheLatestConnection)
{
    QPointer<KelvoSocket> mySocket;
    SiGMLWindows::AvatarSend(QStringLiteral("<sigml>\rA</sigml>"), mySocket);
    QPointer<KelvoSocket> first = mySocket;
    SiGMLWindows::AvatarSend(QStringLiteral("<sigml>\rB</sigml>"), mySocket);
    EXPECT_TRUE(first);
    EXPECT_NE(mySocket, first);
    ASSERT_TRUE(player.waitForTexts(2));
    EXPECT_TRUE(previewWindows().isEmpty());
}

// Option held: each send opens one more preview on its text; nothing is
// sent, the connection and the address stay as they were.
TEST_F(AvatarSendTest, OptionOpensAPreviewInstead)
{
    KeysScope keys { Qt::AltModifier };
    KelvoManagement::setKelvoIPAddress(QStringLiteral("player.example"));
    QPointer<KelvoSocket> mySocket;
    SiGMLWindows::AvatarSend(QStringLiteral("<sigml>\r\tA\r</sigml>"), mySocket);
    SiGMLWindows::AvatarSend(QStringLiteral("<sigml>\rB</sigml>"), mySocket);

    const QList<sigmlWindow *> windows = previewWindows();
    ASSERT_EQ(windows.size(), 2);
    EXPECT_EQ(windows.at(1)->text(), QStringLiteral("<sigml>\r\tA\r</sigml>"));
    EXPECT_EQ(windows.at(0)->text(), QStringLiteral("<sigml>\rB</sigml>"));
    EXPECT_TRUE(windows.at(0)->isVisible());
    EXPECT_FALSE(mySocket);
    ASSERT_TRUE(player.waitForEarlierConnections());
    EXPECT_EQ(player.connections(), 0u);
    EXPECT_EQ(KelvoManagement::KelvoIPAddress(), QStringLiteral("player.example"));
}

// The block of as many signs as are selected, from the first selected row.
TEST_F(AvatarSendTest, PlaySignsOfTheUtteranceWindow)
{
    MyXMLContainer container(QStringLiteral("<utterance><sign gloss=\"A\"/><sign gloss=\"B\"/><sign gloss=\"C\"/>"
                                            "<sign gloss=\"D\"/></utterance>"),
        false);
    const MyXMLElement &utterance = *container.GetElement(1);
    QPointer<KelvoSocket> mySocket;

    SiGMLWindows::PlaySigns(utterance, 0, 2, mySocket);
    ASSERT_TRUE(player.waitForTexts(1));
    EXPECT_EQ(QString::fromUtf8(player.finished().at(0)),
        SiGML::WrapSiGML(SiGML::ExtractSiGMLfromUtterance(utterance, 1, 2)));

    // Never past the last sign.
    SiGMLWindows::PlaySigns(utterance, 3, 5, mySocket);
    ASSERT_TRUE(player.waitForTexts(2));
    EXPECT_EQ(QString::fromUtf8(player.finished().at(1)),
        SiGML::WrapSiGML(SiGML::ExtractSiGMLfromUtterance(utterance, 4, 4)));

    SiGMLWindows::PlaySigns(utterance, 0, 0, mySocket);
    EXPECT_EQ(prompter.messages(), QStringList({ QStringLiteral("No sign selected.") }));
    ASSERT_TRUE(player.waitForEarlierConnections());
    EXPECT_EQ(player.connections(), 2u);
}

// The classifier chooser's seam leads to the avatar link.
TEST_F(AvatarSendTest, TheClassifierChoosersSeam)
{
    QPointer<QObject> socket = AvatarPreview::Send(QStringLiteral("<sigml>\rC</sigml>"));
    EXPECT_TRUE(qobject_cast<KelvoSocket *>(socket.data()));
    ASSERT_TRUE(player.waitForTexts(1));
    EXPECT_EQ(player.finished().at(0), QByteArray("<sigml>\rC</sigml>"));

    AvatarPreview::Show(QStringLiteral("<sigml>\rD</sigml>"));
    ASSERT_EQ(previewWindows().size(), 1);
    EXPECT_EQ(previewWindows().at(0)->text(), QStringLiteral("<sigml>\rD</sigml>"));
}

} // namespace
