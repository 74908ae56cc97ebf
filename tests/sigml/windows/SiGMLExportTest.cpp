// The SiGML+ export: progress window, save dialog, file.
#include "sigml/windows/SiGMLExport.h"
#include "platform/windows/RecordingPrompter.h"
#include "sigml/SiGML.h"
#include "support/ConverterStandIn.h"
#include "support/FileSizeLimit.h"
#include "support/QtPrinters.h"
#include "windowkit/ProgressWindow.h"
#include "xml/MyXMLContainer.h"

#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Paragraph n of document() as the echoing stand-in leaves it: the input
// with its glosses numbered, each tab turned into a line break and two blanks.
QString paragraph(int n)
{
    return QStringLiteral("<paragraph>\r"
                          "<spoken>s%1</spoken>\r"
                          "<sigml>\r"
                          "\r"
                          "\r"
                          "  <hns_sign gloss=\"1\">\r"
                          "\r"
                          "  \r"
                          "  <hamnosys_nonmanual>\r"
                          "\r"
                          "  \r"
                          "  \r"
                          "  <hnm_mouthpicture picture=\"m%1\"/>\r"
                          "\r"
                          "  \r"
                          "  </hamnosys_nonmanual>\r"
                          "\r"
                          "  \r"
                          "  <hamnosys_manual>\r"
                          "\r"
                          "  \r"
                          "  </hamnosys_manual>\r"
                          "\r"
                          "  </hns_sign>\r"
                          "\r"
                          "</sigml>\r"
                          "</paragraph>\r"
                          "\r")
        .arg(n);
}

// Notes whether the progress window was up when each message came.
class ProgressWatchingPrompter : public RecordingPrompter
{
public:
    void message(const QString &text) override
    {
        progressShown.append(ProgressWindow::instance()->isVisible());
        RecordingPrompter::message(text);
    }
    QList<bool> progressShown;
};

class SiGMLExportTest : public ::testing::Test
{
protected:
    void SetUp() override { ORVIK_REQUIRE_CONVERTER(converter); }

    // A document of five utterances; the mouth marks one for the stand-in.
    std::unique_ptr<MyXMLContainer> document(const QString &marked = QString())
    {
        QString text = QStringLiteral("<signedtext title=\"Tale\">");
        for (int i = 1; i <= 5; ++i) {
            text
                += QStringLiteral("<utterance spoken=\"s%1\"><sign gloss=\"G%1\"><mouth>m%1</mouth></sign></utterance>")
                       .arg(i);
        }
        if (!marked.isEmpty())
            text.replace(marked, QStringLiteral("FAILING"));
        return std::make_unique<MyXMLContainer>(text + QStringLiteral("</signedtext>"), false);
    }

    ConverterStandIn converter;
    ProgressWatchingPrompter prompter;
    QTemporaryDir folder;
};

TEST_F(SiGMLExportTest, WritesTheWholeDocument)
{
    const auto container = document();
    const MyXMLElement &root = *container->GetElement(1);
    const QString path = folder.filePath(QStringLiteral("chosen.SIGMLplus"));
    prompter.queueFileName(path);
    SiGML::ExportSiGMLplus(root, QStringLiteral("Story.xml"));

    EXPECT_EQ(prompter.lastProposedPath(), QStringLiteral("Story.SIGMLplus"));
    EXPECT_EQ(prompter.events(),
        QList<RecordingPrompter::Event>({ { RecordingPrompter::Kind::SaveFile, QStringLiteral("Export SiGML+") } }));
    EXPECT_EQ(converter.runs(), 5);
    // The document and one line end.
    QString expected = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\r"
                                      "<!DOCTYPE sigmlplus SYSTEM \"https://orvik-editor.org/Orvik/SiGMLPlus.dtd\">\r"
                                      "<sigmlplus title=\"Tale\">\r"
                                      "\r");
    for (int n = 1; n <= 5; ++n)
        expected += paragraph(n);
    expected += QStringLiteral("\r</sigmlplus>\r");
    EXPECT_EQ(contents(path), expected.toUtf8());
    EXPECT_FALSE(ProgressWindow::instance()->isVisible());
    EXPECT_EQ(ProgressWindow::instance()->ProgressBar1->maximum(), 5);
    EXPECT_EQ(ProgressWindow::instance()->ProgressBar1->value(), 5);
}

// The third of five utterances fails: no dialog, no file, the progress window gone.
TEST_F(SiGMLExportTest, AFailingUtteranceEndsTheExport)
{
    converter.setMode(QStringLiteral("failon:FAILING"));
    const auto container = document(QStringLiteral("m3"));
    prompter.queueFileName(folder.filePath(QStringLiteral("never.SIGMLplus")));
    SiGML::ExportSiGMLplus(*container->GetElement(1), QString());

    EXPECT_EQ(converter.runs(), 3);
    ASSERT_EQ(prompter.events().size(), 1);
    EXPECT_EQ(prompter.events().first().kind, RecordingPrompter::Kind::Message);
    EXPECT_TRUE(prompter.messages().first().startsWith(QLatin1String("Java execution error code: 3")));
    EXPECT_EQ(prompter.progressShown, QList<bool>({ false }));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("never.SIGMLplus"))));
    EXPECT_FALSE(ProgressWindow::instance()->isVisible());
    EXPECT_EQ(ProgressWindow::instance()->ProgressBar1->value(), 2);
}

TEST_F(SiGMLExportTest, CancelAndFailure)
{
    const auto container = document();
    const MyXMLElement &root = *container->GetElement(1);

    // Cancel: nothing written, nothing said; the name comes from the title.
    SiGML::ExportSiGMLplus(root, QString());
    EXPECT_EQ(prompter.lastProposedPath(), QStringLiteral("Tale.SIGMLplus"));
    EXPECT_EQ(prompter.messages(), QStringList());

    // A folder that does not exist.
    prompter.queueFileName(folder.filePath(QStringLiteral("missing/Tale.SIGMLplus")));
    SiGML::ExportSiGMLplus(root, QString());
    EXPECT_EQ(prompter.messages(),
        QStringList({ QStringLiteral("Export failed\n\n") + QString::fromLocal8Bit(std::strerror(ENOENT)) }));
}

// Answers the save dialog with a file on a disk that is full from then on:
// the text is built and the converter done before the limit comes.
class FullDiskPrompter : public RecordingPrompter
{
public:
    FullDiskPrompter(const QString &path, rlim_t limit)
        : m_path(path)
        , m_limit(limit)
    { }
    std::optional<FileSizeLimit> full;

private:
    QString askSaveFileName(
        const QString &, const QString &, const QString &, const QString &, const QString &) override
    {
        full.emplace(m_limit);
        return m_path;
    }
    QString m_path;
    rlim_t m_limit;
};

TEST_F(SiGMLExportTest, AFailedWriteSaysWhyAndKeepsTheOldFile)
{
    const auto container = document();
    const QString path = folder.filePath(QStringLiteral("Tale.SIGMLplus"));
    for (const rlim_t limit : { rlim_t(0), rlim_t(100) }) {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        FullDiskPrompter full(path, limit);
        SiGML::ExportSiGMLplus(*container->GetElement(1), QString());
        full.full.reset();
        EXPECT_EQ(full.messages(), QStringList({ QStringLiteral("Export failed\n\n") + FileSizeLimit::reason() }))
            << limit;
        EXPECT_EQ(contents(path), QByteArray("old")) << limit;
    }
}

// Counts the paint events a widget gets.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// A hanging converter: while it runs, the progress window paints and takes
// Cancel (its button or Escape), which kills the converter; nothing is
// saved, the window goes and one message says the export was cancelled.
TEST_F(SiGMLExportTest, CancelStopsAHangingConverter)
{
    converter.setMode(QStringLiteral("hang:30"));
    const auto container = document();
    const MyXMLElement &root = *container->GetElement(1);
    ProgressWindow *window = ProgressWindow::instance();
    EXPECT_EQ(window->CancelButton->text(), QStringLiteral("Cancel"));

    const std::function<void()> cancels[] = {
        [window] { QTest::mouseClick(window->CancelButton, Qt::LeftButton); },
        [window] { QTest::keyClick(window, Qt::Key_Escape); },
    };
    int run = 0;
    for (const auto &cancel : cancels) {
        ++run;
        prompter.clear();
        prompter.progressShown.clear();
        PaintCounter paints(window);
        bool visibleWhileRunning = false;
        int paintsWhileRunning = 0;
        // Once the converter runs, ask for a repaint; once that came, cancel.
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
            if (converter.processId(run) == 0)
                return;
            visibleWhileRunning = window->isVisible();
            if (paints.count == 0) {
                window->update();
                return;
            }
            paintsWhileRunning = paints.count;
            poll.stop();
            cancel();
        });
        poll.start();
        prompter.queueFileName(folder.filePath(QStringLiteral("never.SIGMLplus")));
        SiGML::ExportSiGMLplus(root, QString());

        EXPECT_TRUE(visibleWhileRunning) << run;
        EXPECT_GT(paintsWhileRunning, 0) << run;
        EXPECT_EQ(converter.runs(), run);
        EXPECT_FALSE(ConverterStandIn::processExists(converter.processId(run))) << run;
        EXPECT_EQ(prompter.messages(),
            QStringList({ QStringLiteral(
                "The SiGML+ export was cancelled: the converter was stopped and no file was written.") }))
            << run;
        EXPECT_EQ(prompter.events().size(), 1) << run;
        // The window went before the message came.
        EXPECT_EQ(prompter.progressShown, QList<bool>({ false })) << run;
        EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("never.SIGMLplus"))));
        EXPECT_FALSE(window->isVisible()) << run;
        EXPECT_EQ(converter.leftovers(), QStringList());
    }
}

// A converter that prints 20 MB and fails: the message box holds a bounded text.
TEST_F(SiGMLExportTest, HugeConverterOutputGivesABoundedMessage)
{
    converter.setMode(QStringLiteral("flood:20000000:1"));
    const auto container = document();
    SiGML::ExportSiGMLplus(*container->GetElement(1), QString());

    ASSERT_EQ(prompter.events().size(), 1);
    const QString message = prompter.messages().first();
    EXPECT_LT(message.size(), 3000);
    EXPECT_TRUE(message.contains(QStringLiteral("\u2026 (19998000 more characters)***java -cp ")))
        << message.left(200).toStdString();
    EXPECT_FALSE(ProgressWindow::instance()->isVisible());
}

} // namespace
