/*
 * Checks the two-column list model by itself, without a window: what it reports for display, which
 * edits it accepts and announces, and how it treats positions outside its rows. Direct access by
 * row raises an exception, while a lookup through a model index returns an empty value.
 */
#include "document/UtteranceListModel.h"

#include "platform/OutOfBoundsException.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

TEST(UtteranceListModel, TwoColumnsOnlyTheSentenceEditable)
{
    UtteranceListModel model;
    // A row is given as sentence, glosses and border flag.
    model.setRows(
        { { QStringLiteral("Hello"), QStringLiteral("HELLO "), true }, { QStringLiteral("Bye"), QString(), false } });
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Spoken Language Text"));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Sign Language"));
    EXPECT_EQ(model.data(model.index(0, 1)).toString(), QStringLiteral("HELLO "));
    EXPECT_TRUE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.flags(model.index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_TRUE(model.data(model.index(0, 0), UtteranceListModel::BorderedRole).toBool());
    EXPECT_FALSE(model.data(model.index(1, 1), UtteranceListModel::BorderedRole).toBool());
    // The sentence, wrapped, is drawn from the top of its cell; the glosses are centred.
    EXPECT_EQ(model.data(model.index(1, 0), Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignTop));
    EXPECT_EQ(model.data(model.index(1, 1), Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));

    // The spy starts after the rows are set, so it counts just the edits below. The refused edit
    // of the gloss column must emit nothing, which leaves one signal, carrying row 1 and column 0.
    QSignalSpy edited(&model, &UtteranceListModel::cellTextEdited);
    EXPECT_FALSE(model.setData(model.index(0, 1), QStringLiteral("X")));
    EXPECT_TRUE(model.setData(model.index(1, 0), QStringLiteral("Goodbye")));
    EXPECT_EQ(model.cellText(1, 0), QStringLiteral("Goodbye"));
    ASSERT_EQ(edited.count(), 1);
    EXPECT_EQ(edited.at(0).at(0).toInt(), 1);
    EXPECT_EQ(edited.at(0).at(1).toInt(), 0);
}

TEST(UtteranceListModel, RowsOutsideTheListRaise)
{
    UtteranceListModel model;
    model.appendRow({ QStringLiteral("a"), QString(), false });
    model.insertRow(0, { QStringLiteral("b"), QString(), false });
    EXPECT_EQ(model.cellText(0, 0), QStringLiteral("b"));
    // Two rows exist, so 2 is the first row past the end.
    EXPECT_THROW(model.cellText(2, 0), OutOfBoundsException);
    EXPECT_THROW(model.cellText(-1, 0), OutOfBoundsException);
    EXPECT_THROW(model.cellText(0, 2), OutOfBoundsException);
    EXPECT_THROW(model.setCellText(5, 0, QString()), OutOfBoundsException);
    EXPECT_THROW(model.removeRow(2), OutOfBoundsException);
    // An insert position beyond the end raises instead of being moved to the end.
    EXPECT_THROW(model.insertRow(3, {}), OutOfBoundsException);
    model.removeRow(0);
    EXPECT_EQ(model.rowCount(), 1);
    // An out-of-range index is invalid in Qt, and data answers it with an invalid variant and no
    // exception.
    EXPECT_FALSE(model.data(model.index(5, 0)).isValid());
}
