// The external converter's contract, played by our own Java stand-in.
#include "SiGMLTestSupport.h"
#include "support/ConverterStandIn.h"

#include "support/SiGMLSeams.h"

#include "platform/Folders.h"
#include "platform/windows/RecordingPrompter.h"
#include "sigml/SiGML.h"
#include "sigml/SiGMLProgress.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace SiGMLTestSupport;

namespace {

// Each gloss value gives way to a counter that starts at 1, so two signs with the same gloss can
// still be told apart in the converter's input.
TEST(SiGMLConverter, GlossesRenumberedInTextOrder)
{
    // The attribute is found in any letter case and written back in lower case. An empty value
    // counts, and so does a gloss on an element other than hns_sign: HOUSE, HOUSE, the empty one
    // and GO become 1 to 4.
    EXPECT_EQ(SiGML::RenumberGlosses(QStringLiteral("<sigml>\r\t<hns_sign gloss=\"HOUSE\">x\t<hns_sign GLOSS=\"HOUSE\">"
                                                    "\t<hns_sign gloss=\"\"><a gloss=\"GO\"/></sigml>")),
        QStringLiteral(
            "<sigml>\r\t<hns_sign gloss=\"1\">x\t<hns_sign gloss=\"2\">\t<hns_sign gloss=\"3\"><a gloss=\"4\"/>"
            "</sigml>"));
    EXPECT_EQ(SiGML::RenumberGlosses(QStringLiteral("<sigml>\r</sigml>")), QStringLiteral("<sigml>\r</sigml>"));
    // A quote that never closes is no match, and the renumbering ends.
    EXPECT_EQ(SiGML::RenumberGlosses(QStringLiteral("<a gloss=\"1\"/><b gloss=\"open")),
        QStringLiteral("<a gloss=\"1\"/><b gloss=\"open"));
}

// Blanks and quotes each get a backslash, in the class path as well as in the file name. The error
// messages checked further down end with a command line of this form.
TEST(SiGMLConverter, CommandLineInShellForm)
{
    ProgramFolderScope programFolder { QStringLiteral("/opt/orvik editor/it's") };
    EXPECT_EQ(SiGML::ConverterCommandLine(QStringLiteral("/tmp/a b/HNSSiGML.txt")),
        QStringLiteral("java -cp /opt/orvik\\ editor/it\\'s SiGMLPlus.Convert /tmp/a\\ b/HNSSiGML.txt"));
}

class SiGMLConverterRun : public ::testing::Test
{
protected:
    void SetUp() override { ORVIK_REQUIRE_CONVERTER(converter); }

    ConverterStandIn converter;
    RecordingPrompter prompter;
};

// The input reaches the converter renumbered, as one argument naming
// "HNSSiGML.txt" in a private folder, on the program folder's class path
// (whose path holds blanks and a quote); nothing is left behind.
TEST_F(SiGMLConverterRun, InputFileAndArguments)
{
    const QString input = SiGML::WrapSiGML(QStringLiteral(
        "\t<hns_sign gloss=\"HOUSE\">\r\t</hns_sign>\r\t<hns_sign gloss=\"GO &amp; \u00E4\">\r\t</hns_sign>\r"));
    const QString result = SiGML::ConvertHNSSiGML2GesturalSiGML(input);

    // An assert, because the calls below ask for the records of run 1.
    ASSERT_EQ(converter.runs(), 1);
    EXPECT_EQ(converter.input(1), SiGML::RenumberGlosses(input).toUtf8());
    const QStringList arguments = converter.arguments(1);
    ASSERT_EQ(arguments.size(), 1);
    const QFileInfo file(arguments.first());
    EXPECT_EQ(file.fileName(), QStringLiteral("HNSSiGML.txt"));
    EXPECT_NE(QDir(converter.temporaryFolder()).absolutePath(), file.dir().absolutePath());
    EXPECT_TRUE(file.absoluteFilePath().startsWith(QDir(converter.temporaryFolder()).absolutePath() + u'/'));
    EXPECT_EQ(converter.leftovers(), QStringList());
    EXPECT_EQ(prompter.messages(), QStringList());

    // The echo comes back cleaned: each tab a line break and two blanks.
    EXPECT_EQ(result,
        QStringLiteral(
            "<sigml>\r\r\r  <hns_sign gloss=\"1\">\r\r  </hns_sign>\r\r  <hns_sign gloss=\"2\">\r\r  </hns_sign>\r"
            "</sigml>"));
}

TEST_F(SiGMLConverterRun, OutputCleanedAndCut)
{
    // The body kept runs from the first opening sigml tag to the next sigml tag, opening or
    // closing, or to the end; a new "<sigml>\r" and "</sigml>" go around it, so attributes are
    // lost and a missing end is supplied. Inside, a line feed becomes "\r" and a tab "\r" with two
    // blanks. In the second row "\n\t" thus gives "\r\r" and two blanks, which makes three returns
    // with the one from the new tag.
    const struct
    {
        QByteArray output;
        QString expected;
    } cases[] = {
        { "<?xml version=\"1.0\"?>\r\n<sigml>\r\n<g/>\r\n</sigml>\r\ntrailing",
            QStringLiteral("<sigml>\r\r\r<g/>\r\r</sigml>") },
        { "<sigml>\n\t<g a=\"\xE4\"/>\n</sigml>", QStringLiteral("<sigml>\r\r\r  <g a=\"\u00E4\"/>\r</sigml>") },
        { "before<sigml><one/><sigml><two/></sigml>", QStringLiteral("<sigml>\r<one/></sigml>") },
        { "<sigml version=\"1\"\tx=\"y\"><g/></sigml>", QStringLiteral("<sigml>\r<g/></sigml>") },
        { "<SIGML><g/>", QStringLiteral("<sigml>\r<g/></sigml>") },
        { "<sigml>", QStringLiteral("<sigml>\r</sigml>") },
    };
    for (const auto &c : cases) {
        converter.setOutput(c.output);
        // The byte E4 in the second row is not valid UTF-8 where it stands, yet comes out as ä:
        // the output is not read as UTF-8, although the input file is written in it.
        EXPECT_EQ(SiGML::ConvertHNSSiGML2GesturalSiGML(SiGML::WrapSiGML(QString())), c.expected) << c.output.data();
    }
    EXPECT_EQ(prompter.messages(), QStringList());
    EXPECT_EQ(converter.leftovers(), QStringList());
}

// Each failure gives "" and, except for empty output, one message that runs together the exit
// code, the converter's output, "***" and the command line. The prompter is cleared between the
// steps, while the count of runs goes on.
TEST_F(SiGMLConverterRun, FailuresGiveNothing)
{
    const QString input = SiGML::WrapSiGML(QString());
    // The program folder's blanks and quote escaped for the shell.
    QString programFolder = converter.programFolder();
    programFolder.replace(u' ', QStringLiteral("\\ ")).replace(u'\'', QStringLiteral("\\'"));
    // Stops before the file name, because the private folder in its path is not known beforehand;
    // the end of the message is checked separately.
    const QString commandLine = QStringLiteral("java -cp ") + programFolder + QStringLiteral(" SiGMLPlus.Convert ");

    converter.setMode(QStringLiteral("fail:5"));
    EXPECT_EQ(SiGML::ConvertHNSSiGML2GesturalSiGML(input), QString());
    ASSERT_EQ(prompter.messages().size(), 1);
    const QString message = prompter.messages().first();
    EXPECT_TRUE(
        message.startsWith(QStringLiteral("Java execution error code: 5conversion failed (details)***") + commandLine))
        << message.toStdString();
    EXPECT_TRUE(message.endsWith(QLatin1String("/HNSSiGML.txt"))) << message.toStdString();

    // Killed by a signal: the code a shell gives, 128 and the signal's number.
    prompter.clear();
    converter.setMode(QStringLiteral("signal:KILL"));
    EXPECT_EQ(SiGML::ConvertHNSSiGML2GesturalSiGML(input), QString());
    ASSERT_EQ(prompter.messages().size(), 1);
    // SIGKILL has the number 9, and 128 + 9 = 137.
    EXPECT_TRUE(prompter.messages().first().startsWith(
        QStringLiteral("Java execution error code: 137conversion failed***") + commandLine))
        << prompter.messages().first().toStdString();

    // No document in the output is a failure too.
    prompter.clear();
    // Setting an output also ends the signal mode from the step before: the code reported below is
    // 0.
    converter.setOutput("just text\n");
    EXPECT_EQ(SiGML::ConvertHNSSiGML2GesturalSiGML(input), QString());
    ASSERT_EQ(prompter.messages().size(), 1);
    EXPECT_TRUE(prompter.messages().first().startsWith(
        QStringLiteral("Java execution error code: 0just text\n***") + commandLine));
    EXPECT_TRUE(prompter.messages().first().endsWith(QStringLiteral(
        "/HNSSiGML.txt\n\nThe converter ended without an error but gave no SiGML: its output holds no <sigml>.")))
        << prompter.messages().first().toStdString();

    // An empty output says nothing.
    prompter.clear();
    converter.setMode(QStringLiteral("empty"));
    EXPECT_EQ(SiGML::ConvertHNSSiGML2GesturalSiGML(input), QString());
    EXPECT_EQ(prompter.messages(), QStringList());

    // All four steps did start the converter; the failures came from its end or its output.
    EXPECT_EQ(converter.runs(), 4);
    EXPECT_EQ(converter.leftovers(), QStringList());
}

// Without java on the PATH (the exit code a shell gives, 127) or without the
// class in the program folder (java's own 1), the message says where the
// converter belongs after the run-together report.
TEST_F(SiGMLConverterRun, MissingConverterSaysWhereItBelongs)
{
    // The folder stands here as it is, without the backslashes it gets in the command line.
    const QString where = QStringLiteral(
        "\n\nThe converter is expected as SiGMLPlus/Convert.class beside the program (%1/SiGMLPlus/Convert.class), and "
        "java must be on the PATH.")
                              .arg(converter.programFolder());
    {
        const QByteArray path = qgetenv("PATH");
        // An empty folder as the only entry hides java wherever it is installed.
        QTemporaryDir emptyFolder;
        qputenv("PATH", emptyFolder.path().toLocal8Bit());
        const QString result = SiGML::ConvertHNSSiGML2GesturalSiGML(SiGML::WrapSiGML(QString()));
        // Put back before anything is checked, so that the runs that follow find java again.
        qputenv("PATH", path);
        EXPECT_EQ(result, QString());
    }
    ASSERT_EQ(prompter.messages().size(), 1);
    QString message = prompter.messages().first();
    EXPECT_TRUE(message.startsWith(QStringLiteral("Java execution error code: 127***java -cp ")))
        << message.toStdString();
    EXPECT_TRUE(message.endsWith(QStringLiteral("/HNSSiGML.txt") + where)) << message.toStdString();
    EXPECT_EQ(converter.runs(), 0);

    prompter.clear();
    // Now java is found but the class is not. The wording of java's own error is left open: only
    // the code, the class name and the ending are checked.
    ASSERT_TRUE(QFile::remove(QDir(converter.programFolder()).filePath(QStringLiteral("SiGMLPlus/Convert.class"))));
    EXPECT_EQ(SiGML::ConvertHNSSiGML2GesturalSiGML(SiGML::WrapSiGML(QString())), QString());
    ASSERT_EQ(prompter.messages().size(), 1);
    message = prompter.messages().first();
    EXPECT_TRUE(message.startsWith(QStringLiteral("Java execution error code: 1"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QLatin1String("SiGMLPlus.Convert"))) << message.toStdString();
    EXPECT_TRUE(message.endsWith(QStringLiteral("/HNSSiGML.txt") + where)) << message.toStdString();
    EXPECT_EQ(converter.leftovers(), QStringList());
}

// A converter that prints 20 MB and fails: its output is cut in the message,
// which keeps its fixed texts around it.
TEST_F(SiGMLConverterRun, HugeOutputIsCutInTheMessage)
{
    converter.setMode(QStringLiteral("flood:20000000:1"));
    EXPECT_EQ(SiGML::ConvertHNSSiGML2GesturalSiGML(SiGML::WrapSiGML(QString())), QString());
    ASSERT_EQ(prompter.messages().size(), 1);
    const QString message = prompter.messages().first();
    // Room for the 2000 characters of output that are kept, the fixed texts and the command line.
    EXPECT_LT(message.size(), 3000);
    // Three alphabets, 21 letters and the line feed make 100 characters. The message keeps 20 such
    // lines, 2000 characters, and so reports 20000000 - 2000 = 19998000 more.
    const QString line = QStringLiteral("abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz"
                                        "abcdefghijklmnopqrstu\n");
    EXPECT_TRUE(message.startsWith(QStringLiteral("Java execution error code: 1") + line.repeated(20)
        + QStringLiteral("\u2026 (19998000 more characters)***java -cp ")))
        << message.left(200).toStdString();
    EXPECT_EQ(converter.leftovers(), QStringList());
}

// Asks to cancel as soon as the converter has started.
class CancelOnceRunning : public SiGMLProgress
{
public:
    explicit CancelOnceRunning(const ConverterStandIn &converter)
    {
        m_poll.setInterval(20);
        QObject::connect(&m_poll, &QTimer::timeout, this, [this, &converter] {
            // The number is 0 until the first run has a process. Cancelling earlier would not show
            // that a running converter is stopped.
            if (converter.processId(1) == 0)
                return;
            // Stopped before the signal goes out, so that the cancel is asked for once.
            m_poll.stop();
            Q_EMIT cancelRequested();
        });
        // The timer can fire only while the conversion handles events, and this is also what lets
        // a cancel reach it.
        m_poll.start();
    }
    // The progress itself does not matter here; the class is there for its cancel signal.
    void start(int) override { }
    void advance(int) override { }
    void finish() override { }

private:
    QTimer m_poll;
};

// A converter that hangs ends by Cancel or by the time limit: the process is
// gone, its folder too, the result is "" and one message says which.
TEST_F(SiGMLConverterRun, HangingConverterEndsByCancelOrTimeLimit)
{
    converter.setMode(QStringLiteral("hang:30"));
    // One clock for both runs: the cancel comes soon after the start and the limit is 4.5 s, so
    // together they stay well below 25 s, while sitting out a single hang would take 30 s.
    QElapsedTimer clock;
    clock.start();
    {
        CancelOnceRunning cancel(converter);
        EXPECT_EQ(SiGML::ConvertHNSSiGML2GesturalSiGML(SiGML::WrapSiGML(QString()), &cancel), QString());
    }
    EXPECT_EQ(prompter.messages(),
        QStringList(
            { QStringLiteral("The SiGML+ export was cancelled: the converter was stopped and no file was written.") }));
    ASSERT_EQ(converter.runs(), 1);
    // A converter left behind would still be there, as its 30 s are not over.
    EXPECT_FALSE(ConverterStandIn::processExists(converter.processId(1)));
    EXPECT_EQ(converter.leftovers(), QStringList());

    prompter.clear();
    {
        // Short, but it must leave java time to start, since the run is counted below. The
        // fraction shows in the message: 4500 ms is given as 4.5 s.
        ConverterTimeLimitScope limit { std::chrono::milliseconds(4500) };
        EXPECT_EQ(SiGML::ConvertHNSSiGML2GesturalSiGML(SiGML::WrapSiGML(QString())), QString());
    }
    EXPECT_EQ(prompter.messages(),
        QStringList({ QStringLiteral("The converter did not finish within 4.5 s and was stopped: the SiGML+ export "
                                     "ended without writing a file.") }));
    ASSERT_EQ(converter.runs(), 2);
    EXPECT_FALSE(ConverterStandIn::processExists(converter.processId(2)));
    EXPECT_EQ(converter.leftovers(), QStringList());
    // Neither waited for the converter's 30 s.
    EXPECT_LT(clock.elapsed(), 25'000);
}

// Read without a scope around it, so a limit left over from another test would show here as well.
TEST(SiGMLConverterTimeLimit, SixtySecondsUnlessChanged)
{
    EXPECT_EQ(SiGML::ConverterTimeLimit(), std::chrono::seconds(60));
}

TEST_F(SiGMLConverterRun, NoTemporaryFolder)
{
    // A folder below a plain file cannot be made.
    TemporaryFolderScope temporaryFolder {
        QDir(converter.programFolder()).filePath(QStringLiteral("SiGMLPlus/Convert.class"))
    };
    EXPECT_EQ(SiGML::ConvertHNSSiGML2GesturalSiGML(SiGML::WrapSiGML(QString())), QString());
    EXPECT_EQ(prompter.messages(), QStringList({ QStringLiteral("HNSSimgl.txt missing") }));
    // The folder for the input is made before the converter is started, so a failure there means
    // no run at all.
    EXPECT_EQ(converter.runs(), 0);
}

} // namespace
