// Save Changes of 100 000 marked rows in the Signs Database window on a local
// lexicon file of 100 000 signs (goal: at most 5 s), as a user meets it: from
// the click on "Save Changes" to the window showing its list filled again
// (rendered offscreen). That includes reading every selected row's values
// (the HamNoSys cell back to its token string), the updates in one
// transaction, the commit to the file, the rows' marks cleared, the refill
// query and the paint. Making the lexicon, the search before, editing and
// marking the rows and selecting them are outside it.
#include "BenchmarkLexicon.h"
#include "OffscreenProgram.h"
#include "lexicon/LexiconGateway.h"
#include "lexicon/windows/QueryListModel.h"
#include "lexicon/windows/QueryListbox.h"
#include "lexicon/windows/UpdateDB.h"
#include "notation/HamNoSysTokens.h"
#include "platform/windows/RecordingPrompter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
constexpr int Rows = 100000;

QVariantList signRow(int signID)
{
    static const QStringList pos { QStringLiteral("N"), QStringLiteral("V"), QStringLiteral("Adj"),
        QStringLiteral("Adv") };
    const int i = signID - 1;
    return { signID, QStringLiteral("GLOSS-%1").arg(i, 6, 10, QLatin1Char('0')), pos.at(i % pos.size()),
        QStringLiteral("hamflathand,hamextfingeru,hampalml,hamshoulders,hammoveo"), QStringLiteral("m%1").arg(i), i % 2,
        i % 3 == 0, false };
}

// The shipped lexicon's index on the gloss, which every update keeps up.
bool addGlossIndex(const QString &path)
{
    bool ok = false;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("index"));
        database.setDatabaseName(path);
        ok = database.open() && QSqlQuery(database).exec(QStringLiteral("CREATE INDEX sign_gloss ON sign (gloss)"));
        database.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("index"));
    return ok;
}

void paint(QWidget &window)
{
    QApplication::processEvents();
    QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);
    window.render(&image);
}
} // namespace

int main(int argc, char **argv)
{
    OffscreenProgram program(argc, argv);
    if (!program.start(false))
        return 1;
    RecordingPrompter &prompter = program.prompter();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("lexicon.rsd"));
    if (!BenchmarkLexicon::make(path, Rows, signRow) || !addGlossIndex(path)) {
        std::printf("could not make the lexicon\n");
        return 1;
    }
    LexiconGateway gateway;
    if (!BenchmarkLexicon::open(gateway, path))
        return 1;

    UpdateDB *window = UpdateDB::instance();
    window->show();
    window->gloss->setText(QStringLiteral("gloss"));
    window->SearchSign_Action();
    QueryListbox *list = window->signList;
    if (list->ListCount() != Rows) {
        std::printf("the search listed %d rows\n", list->ListCount());
        return 1;
    }
    const int runs = qEnvironmentVariableIsSet("ORVIK_BENCHMARK_RUNS")
        ? std::max(1, qEnvironmentVariableIntValue("ORVIK_BENCHMARK_RUNS"))
        : 3;
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const QString mark = QStringLiteral("r%1-").arg(run);
        for (int row = 0; row < Rows; ++row) {
            list->setCell(row, UpdateDB::MouthingColumn, mark + list->Cell(row, UpdateDB::GlossColumn));
            list->listModel()->setChanged(row, true);
        }
        list->SelectAll();
        paint(*window);
        prompter.clear();
        QElapsedTimer timer;
        timer.start();
        QTest::mouseClick(window->UpdateSign, Qt::LeftButton);
        paint(*window);
        times.push_back(timer.nsecsElapsed() / 1e6);
        const QString written = gateway.SQLValue(
            QStringLiteral("select count(*) from sign where mouthing like ?"), { mark + QLatin1Char('%') });
        if (written != QString::number(Rows) || window->isWindowModified() || !prompter.events().isEmpty()
            || list->ListCount() != Rows) {
            std::printf("run %d: %s rows written, marked %d, %lld messages\n", run, qPrintable(written),
                int(window->isWindowModified()), qlonglong(prompter.events().size()));
            return 1;
        }
        std::printf("run %d: %.0f ms\n", run + 1, times.back());
    }
    std::sort(times.begin(), times.end());
    std::printf("Save Changes of %d marked rows: min %.0f ms, median %.0f ms (%zu runs)\n", Rows, times.front(),
        times[times.size() / 2], times.size());
    window->close();
    return 0;
}
