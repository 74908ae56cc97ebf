// An utterance window on 500 signs, every one with a `signid` in a local
// lexicon of 100 000 signs: reading the table (one lexicon look-up per sign)
// and the first paint, against the same reading with the look-ups replaced
// by the notation stored in the document. Prints the median of several runs
// of each; the look-ups should cost at most 3 times the bare reading.
#include "document/SignedText.h"
#include "document/TextWindow.h"
#include "lexicon/LexiconGateway.h"
#include "notation/HamNoSysTokens.h"
#include "platform/HamNoSysFont.h"
#include "platform/RecordingPrompter.h"
#include "utterance/UtteranceWindow.h"
#include "xml/MyXMLContainer.h"
#include "xml/MyXMLElement.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const int LexiconSigns = 100000;
const int UtteranceSigns = 500;

bool makeLexicon(const QString &path)
{
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("make-lexicon"));
        db.setDatabaseName(path);
        ok = db.open();
        QSqlQuery query(db);
        ok = ok
            && query.exec(
                QStringLiteral("CREATE TABLE sign (signID INTEGER PRIMARY KEY NOT NULL, gloss TEXT, pos TEXT, "
                               "hamnosys TEXT, mouthing TEXT, allowSRC BOOLEAN, allowGOL BOOLEAN, "
                               "allowLOC BOOLEAN)"));
        ok = ok && db.transaction();
        ok = ok
            && query.prepare(QStringLiteral("INSERT INTO sign VALUES (?, ?, '', ?, 'maUs', 'true', 'true', 'true')"));
        for (int id = 1; ok && id <= LexiconSigns; ++id) {
            query.addBindValue(id);
            query.addBindValue(QStringLiteral("GLOSS%1").arg(id));
            query.addBindValue(id % 2
                    ? QStringLiteral("hamfinger2,hamthumboutmod,hamextfingeru,hampalml,hamshoulders,hammoveo")
                    : QStringLiteral(
                        "hamflathand,hamextfingerol,hampalmd,hamchest,hamclose,hammoveu,hamrepeatfromstart"));
            ok = query.exec();
        }
        ok = ok && db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("make-lexicon"));
    return ok;
}

// One utterance of 500 signs spread over the lexicon, with a location of their own.
QString utterance(bool withKeys)
{
    QString text = QStringLiteral("<signedtext><utterance spoken=\"A long utterance\">");
    for (int s = 0; s < UtteranceSigns; ++s) {
        const QString key = withKeys ? QString::number(1 + (s * 197) % LexiconSigns) : QString();
        text += QStringLiteral("<sign gloss=\"GLOSS%1\" signid=\"%2\"><mouth>maUs</mouth><src editable=\"false\"></src>"
                               "<gol></gol><loc>hamshoulders,hamlrat</loc><hand></hand>"
                               "<limbs><body></body><shoulders></shoulders><head>nod</head></limbs>"
                               "<facialexpression>RB</facialexpression>"
                               "<hamnosys>hamfist,hamthumbacrossmod,hamextfingeru,hampalml,hamchest</hamnosys></sign>")
                    .arg(s)
                    .arg(key);
    }
    return text + QStringLiteral("</utterance></signedtext>");
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Reads the table of a new window on the utterance and paints it once.
double openAndPaint(const MyXMLElementRef &element, const char *what)
{
    QElapsedTimer timer;
    timer.start();
    auto *window = new UtteranceWindow;
    window->SetContent(element);
    window->ReadTableFromXML();
    QImage image(window->size(), QImage::Format_ARGB32_Premultiplied);
    window->render(&image);
    const double elapsed = timer.nsecsElapsed() / 1e6;
    if (window->signsModel()->rowCount() != UtteranceSigns)
        std::printf("%s: unexpected row count %d\n", what, window->signsModel()->rowCount());
    delete window;
    return elapsed;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    RecordingPrompter prompter;
    if (!HamNoSysTokens::InitHamNosysTokens()) {
        std::printf("the HamNoSys tables beside the program could not be read\n");
        return 1;
    }
    HamNoSysFont::load();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("lexicon.rsd"));
    QElapsedTimer building;
    building.start();
    if (!makeLexicon(path)) {
        std::printf("the lexicon could not be made\n");
        return 1;
    }
    std::printf("lexicon: %d signs, made in %.0f ms\n", LexiconSigns, building.nsecsElapsed() / 1e6);
    LexiconGateway gateway;
    ConnectionSettings settings;
    settings.type = QStringLiteral("REALSqlDatabase");
    settings.name = path;
    if (!gateway.attempt(settings)) {
        std::printf("no connection: %s\n", qPrintable(gateway.connectionErrorMessage()));
        return 1;
    }
    LexiconGateway::setCurrent(&gateway);

    MyXMLContainer keyed(utterance(true), false);
    MyXMLContainer stored(utterance(false), false);
    const MyXMLElementRef keyedUtterance = SignedText::RequireRoot(keyed)->GetElement(1);
    const MyXMLElementRef storedUtterance = SignedText::RequireRoot(stored)->GetElement(1);

    const int runs = 9;
    std::vector<double> lexiconTimes;
    std::vector<double> storedTimes;
    for (int run = 0; run < runs; ++run) {
        storedTimes.push_back(openAndPaint(storedUtterance, "stored"));
        lexiconTimes.push_back(openAndPaint(keyedUtterance, "lexicon"));
    }
    if (!prompter.messages().isEmpty())
        std::printf("messages: %s\n", qPrintable(prompter.messages().join(QLatin1Char('\n'))));
    LexiconGateway::setCurrent(nullptr);
    const double bare = median(storedTimes);
    const double withLexicon = median(lexiconTimes);
    std::printf("utterance of %d signs, read and first paint (median of %d)\n", UtteranceSigns, runs);
    std::printf("stored notation:  %8.2f ms\n", bare);
    std::printf("lexicon look-ups: %8.2f ms\n", withLexicon);
    std::printf("ratio:            %8.2f (goal: at most 3.00)\n", withLexicon / bare);
    return 0;
}
