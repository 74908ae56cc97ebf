// The query-bound list on a 100 000-row sign table of a local lexicon file:
// its fill and its re-sort by a heading click against a bare QTableView over
// a minimal QAbstractTableModel filled from the same query, in the same run
// (goal: each at most 1.2 times the bare view); and the type-ahead over the
// sorted rows (goal: within one frame, 16.7 ms).
//
// Each fill is measured from the query to the first paint of the view
// (rendered offscreen): the list through the lexicon gateway, the bare view
// through its own QSqlQuery on the same file. The re-sort is a real click on
// the heading; the bare view runs the rewritten statement the list runs.
// The list's type-ahead index is built 100 ms after its rows are painted,
// outside both measurements; its build is measured on its own.
#include "BareTableModel.h"
#include "BenchmarkLexicon.h"
#include "lexicon/LexiconGateway.h"
#include "lexicon/windows/QueryListModel.h"
#include "lexicon/windows/QueryListbox.h"
#include "lexicon/windows/TypeAheadIndex.h"
#include "platform/windows/RecordingPrompter.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QImage>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {
constexpr int Rows = 100000;
const QString Statement
    = QStringLiteral("SELECT gloss,pos,hamnosys,mouthing,allowSRC,allowGOL,allowLOC,signID FROM sign order by 1");
const QString Resorted
    = QStringLiteral("SELECT gloss,pos,hamnosys,mouthing,allowSRC,allowGOL,allowLOC,signID FROM sign order by 2,1");

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double milliseconds(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e6;
}

void paint(QWidget &view)
{
    QApplication::processEvents();
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    view.render(&image);
}

// Glosses in no order of their own, a few thousand of them twice.
QVariantList signRow(int signID)
{
    static const QStringList pos { QStringLiteral("N"), QStringLiteral("V"), QStringLiteral("Adj"),
        QStringLiteral("Adv") };
    const int i = signID - 1;
    const int key = int((qint64(i) * 7919) % Rows);
    return { signID, QStringLiteral("GLOSS-%1").arg(key % 97000, 6, 10, QLatin1Char('0')), pos.at(i % pos.size()),
        QStringLiteral("hamflathand,hamextfingeru,hampalml,hamshoulders,hammoveo"), QStringLiteral("m%1").arg(i), i % 2,
        i % 3 == 0, false };
}

void clickHeading(QTableView &view, int column)
{
    QHeaderView *header = view.horizontalHeader();
    const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
}
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Memory given back stays with the program, as in an editor that fills
    // its lists again and again: neither view pays for fresh pages the other
    // does not.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    QApplication application(argc, argv);
    RecordingPrompter prompter;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("lexicon.rsd"));
    if (!BenchmarkLexicon::make(path, Rows, signRow)) {
        std::printf("could not make the lexicon\n");
        return 1;
    }
    LexiconGateway gateway;
    if (!BenchmarkLexicon::open(gateway, path))
        return 1;
    QSqlDatabase bareDatabase = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bare"));
    bareDatabase.setDatabaseName(path);
    bareDatabase.open();

    // Each view is measured alone, made and destroyed within its measurement,
    // so that neither works in memory the other has just given back; the two
    // take turns at going first.
    const auto measureList = [&](std::vector<double> &fill, std::vector<double> &sort) {
        QueryListbox list;
        list.resize(587, 400);
        list.setColumnCount(7);
        list.setDefaultRowHeight(22);
        list.setSortColumnHandler([&list](int column) { return list.SortByColumn(column); });
        list.show();
        QApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        list.ChangeQuery(Statement, true);
        paint(list);
        fill.push_back(milliseconds(timer));
        // The type-ahead index is built once the rows are on the screen.
        QTest::qWait(300);
        timer.restart();
        clickHeading(list, 1);
        paint(list);
        sort.push_back(milliseconds(timer));
        return list.ListCount() == Rows && list.statement() == Resorted;
    };
    const auto measureBare = [&](std::vector<double> &fill, std::vector<double> &sort) {
        QTableView bare;
        BareTableModel model(7);
        bare.setModel(&model);
        bare.resize(587, 400);
        bare.verticalHeader()->hide();
        bare.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        bare.verticalHeader()->setDefaultSectionSize(22);
        bare.show();
        QApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        model.fill(bareDatabase, Statement);
        paint(bare);
        fill.push_back(milliseconds(timer));
        QTest::qWait(300);
        timer.restart();
        clickHeading(bare, 1);
        model.fill(bareDatabase, Resorted);
        paint(bare);
        sort.push_back(milliseconds(timer));
        return model.rowCount() == Rows;
    };
    const int runs = 10;
    std::vector<double> listFill, bareFill, listSort, bareSort;
    for (int run = 0; run < runs + 1; ++run) {
        // The first round only warms up the file cache and the heap.
        std::vector<double> ignored;
        const bool counted = run > 0;
        bool ok;
        if (run % 2 == 0) {
            ok = measureList(counted ? listFill : ignored, counted ? listSort : ignored)
                && measureBare(counted ? bareFill : ignored, counted ? bareSort : ignored);
        } else {
            ok = measureBare(counted ? bareFill : ignored, counted ? bareSort : ignored)
                && measureList(counted ? listFill : ignored, counted ? listSort : ignored);
        }
        if (std::getenv("ORVIK_BENCHMARK_VERBOSE") && counted)
            std::printf("run %d: list %.1f / %.1f, bare %.1f / %.1f\n", run, listFill.back(), listSort.back(),
                bareFill.back(), bareSort.back());
        if (!ok) {
            std::printf("unexpected rows or statement\n");
            return 1;
        }
    }

    // Type-ahead: the rows sorted by gloss, keys typed quickly one after the other.
    QueryListbox list;
    list.resize(587, 400);
    list.setColumnCount(7);
    list.show();
    list.ChangeQuery(Statement, true);
    QApplication::processEvents();
    std::vector<double> firstKey, laterKeys, indexBuild;
    const QString typed = QStringLiteral("GLOSS-0512");
    for (int run = 0; run < runs; ++run) {
        list.Update(); // a fresh fill: the search index is built while the list waits for keys
        QTest::qWait(1100);
        QElapsedTimer build;
        build.start();
        TypeAheadIndex index;
        index.reserve(list.ListCount());
        for (int row = 0; row < list.ListCount(); ++row)
            index.append(list.listModel()->row(row).cells.at(0));
        index.finish();
        indexBuild.push_back(milliseconds(build));
        for (int i = 0; i < typed.size(); ++i) {
            QElapsedTimer timer;
            timer.start();
            QTest::keyClick(&list, typed.at(i).toLatin1());
            (i == 0 ? firstKey : laterKeys).push_back(milliseconds(timer));
        }
        if (list.Cell(list.ListIndex(), 0) != QStringLiteral("GLOSS-051200")) {
            std::printf("type-ahead selected %s\n", qPrintable(list.Cell(list.ListIndex(), 0)));
            return 1;
        }
    }

    const auto least
        = [](const std::vector<double> &values) { return *std::min_element(values.begin(), values.end()); };
    std::printf("sign table: %d rows, 8 fields; %d runs each, min / median in ms\n", Rows, runs);
    const auto compare = [&](const char *what, const std::vector<double> &list, const std::vector<double> &bare) {
        std::printf("%-9s QueryListbox %7.1f / %7.1f   bare QTableView %7.1f / %7.1f   ratio %.2f / %.2f (goal 1.20)\n",
            what, least(list), median(list), least(bare), median(bare), least(list) / least(bare),
            median(list) / median(bare));
    };
    compare("fill", listFill, bareFill);
    compare("re-sort", listSort, bareSort);
    std::vector<double> allKeys = laterKeys;
    allKeys.insert(allKeys.end(), firstKey.begin(), firstKey.end());
    std::printf("type-ahead: a key %.3f ms median (first of a search %.3f ms, max of all %.3f ms); frame 16.7 ms\n",
        median(laterKeys), median(firstKey), *std::max_element(allKeys.begin(), allKeys.end()));
    std::printf(
        "type-ahead index of %d rows, built 100 ms after the rows are painted (not in the fill): %.1f / %.1f ms\n",
        Rows, least(indexBuild), median(indexBuild));
    LexiconGateway::setCurrent(nullptr);
    return 0;
}
