// The lexicon windows a user opens, searching a local lexicon of 100 000
// signs for a text every gloss holds: the Signs Database window (UpdateDB)
// and New Sign's lexicon search, against a bare QTableView over a minimal
// model filled from the same statement (goal: each at most 1.2 times the
// bare view). What each figure includes is described in README.md beside
// this file.
//
//   lexicon_windows_benchmark [--runs N]
//   lexicon_windows_benchmark --make-lexicon PATH                 (writes the lexicon)
//   lexicon_windows_benchmark --child bare|signs|newsign LEXICON  (one run)
//
// Every run starts one process per variant, each variant going first in turn;
// no allocator tuning the program does not do. Pin it to one core:
// taskset -c 3 ...
#include "BareTableModel.h"
#include "BenchmarkLexicon.h"
#include "BenchmarkProcess.h"
#include "OffscreenProgram.h"
#include "lexicon/LexiconGateway.h"
#include "lexicon/windows/QueryListbox.h"
#include "lexicon/windows/UpdateDB.h"
#include "notation/HamNoSysTokens.h"
#include "platform/windows/HamNoSysFont.h"
#include "platform/windows/RecordingPrompter.h"
#include "signentry/windows/NewSign.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

namespace {

using BenchmarkProcess::Figures;
using BenchmarkProcess::nowMs;

const int LexiconSigns = 100000;
const char *const variants[] = { "bare", "signs", "newsign" };
constexpr int VariantCount = 3;
// Every gloss holds it.
const QString SearchText = QStringLiteral("GLOSS");

// Glosses in no order of their own; notations of different lengths.
QVariantList signRow(int signID)
{
    static const QStringList pos { QStringLiteral("N"), QStringLiteral("V"), QStringLiteral("Adj"),
        QStringLiteral("Adv") };
    static const QStringList notations { QStringLiteral("hamflathand,hamextfingeru,hampalml,hamshoulders,hammoveo"),
        QStringLiteral("hamfinger2,hamthumboutmod,hamextfingeru,hampalml,hamshoulders,hammoveo"),
        QStringLiteral("hamflathand,hamextfingerol,hampalmd,hamchest,hamclose,hammoveu,hamrepeatfromstart"),
        QStringLiteral("hamfist,hamthumbacrossmod,hamextfingeru,hampalml,hamchest") };
    const int i = signID - 1;
    const int key = int((qint64(i) * 7919) % LexiconSigns);
    return { signID, QStringLiteral("GLOSS-%1").arg(key, 6, 10, QLatin1Char('0')), pos.at(i % pos.size()),
        notations.at(i % notations.size()), QStringLiteral("m%1").arg(i), QStringLiteral("true"),
        QStringLiteral("true"), QStringLiteral("false") };
}

// The search and the window's paint that shows its rows.
double searchAndPaint(QWidget &window, const std::function<void()> &search)
{
    const double start = nowMs();
    search();
    QApplication::processEvents();
    QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);
    window.render(&image);
    return nowMs() - start;
}

// One run of one variant in a process of its own: the first search of the
// process and the third. Prints first=… steady=… rows=… (ms).
int child(int argc, char **argv, const char *variant, const QString &lexicon)
{
    OffscreenProgram program(argc, argv);
    if (!program.start(true))
        return 1;
    LexiconGateway gateway;
    if (!BenchmarkLexicon::open(gateway, lexicon))
        return 1;

    std::unique_ptr<QWidget> window;
    std::function<void()> search;
    std::function<int()> rows;
    BareTableModel bareModel(3);
    QSqlDatabase database;
    if (std::strcmp(variant, "signs") == 0) {
        auto *signs = new UpdateDB;
        window.reset(signs);
        search = [signs] {
            signs->gloss->setText(SearchText);
            signs->SearchSign_Action();
        };
        rows = [signs] { return signs->signList->ListCount(); };
    } else if (std::strcmp(variant, "newsign") == 0) {
        auto *dialog = new NewSign(nullptr, nullptr);
        window.reset(dialog);
        search = [dialog] {
            dialog->gloss->setText(SearchText);
            dialog->SearchSign_Action();
        };
        rows = [dialog] { return dialog->signList->model()->rowCount(); };
    } else {
        database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bare"));
        database.setDatabaseName(lexicon);
        if (!database.open())
            return 1;
        auto *view = new QTableView;
        view->setModel(&bareModel);
        view->resize(800, 600);
        window.reset(view);
        search = [&bareModel, &database] {
            bareModel.fill(database, UpdateDB::SearchStatement(), { QLatin1Char('%') + SearchText + QLatin1Char('%') });
        };
        rows = [&bareModel] { return bareModel.rowCount(); };
    }
    window->show();
    QApplication::processEvents();

    const double first = searchAndPaint(*window, search);
    for (int i = 0; i < 2; ++i)
        searchAndPaint(*window, search);
    const double steady = searchAndPaint(*window, search);
    program.reportMessages();
    std::printf("first=%.3f steady=%.3f rows=%d\n", first, steady, rows());
    window.reset();
    LexiconGateway::setCurrent(nullptr);
    return 0;
}

int runner(int argc, char **argv)
{
    const int runs = BenchmarkProcess::runsArgument(argc, argv);
    QCoreApplication application(argc, argv);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("lexicon.rsd"));
    if (!BenchmarkLexicon::make(path, LexiconSigns, signRow)) {
        std::printf("the lexicon could not be made\n");
        return 1;
    }
    const std::string self = QFileInfo(QString::fromLocal8Bit(argv[0])).absoluteFilePath().toStdString();

    Figures first[VariantCount], steady[VariantCount];
    for (int r = 0; r < runs; ++r) {
        for (int k = 0; k < VariantCount; ++k) {
            const int variant = (r + k) % VariantCount;
            BenchmarkProcess::Outcome outcome
                = BenchmarkProcess::run({ self, "--child", variants[variant], path.toStdString() });
            if (!outcome.values.count("first") || outcome.values["rows"] != LexiconSigns) {
                std::printf("the %s run did not measure\n", variants[variant]);
                return 1;
            }
            first[variant].values.push_back(outcome.values["first"]);
            steady[variant].values.push_back(outcome.values["steady"]);
        }
    }
    std::printf("\nsearch for \"%s\" in a lexicon of %d signs (every sign found), to the window's paint\n"
                "%d runs, one process per variant and run, variants taking turns at going first; ms\n",
        qPrintable(SearchText), LexiconSigns, runs);
    std::printf("%-14s %-10s %8s %8s   %7s %7s\n", "", "", "min", "median", "/bare", "/bare");
    const auto row = [](const char *label, const char *name, const Figures *figures, int variant) {
        std::printf("%-14s %-10s %8.2f %8.2f   %7.2f %7.2f\n", label, name, figures[variant].min(),
            figures[variant].median(), figures[variant].min() / figures[0].min(),
            figures[variant].median() / figures[0].median());
    };
    for (int variant = 0; variant < VariantCount; ++variant)
        row("first search", variants[variant], first, variant);
    for (int variant = 0; variant < VariantCount; ++variant)
        row("steady state", variants[variant], steady, variant);
    std::printf("goal: at most 1.20 of bare\n");
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--child") == 0)
        return child(argc, argv, argv[2], QString::fromLocal8Bit(argv[3]));
    if (argc == 3 && std::strcmp(argv[1], "--make-lexicon") == 0) {
        QCoreApplication application(argc, argv);
        return BenchmarkLexicon::make(QString::fromLocal8Bit(argv[2]), LexiconSigns, signRow) ? 0 : 2;
    }
    return runner(argc, argv);
}
