#include "choosers/windows/CodeMenuButton.h"
#include "choosers/ChooserText.h"
#include "choosers/FacialExpressionCodes.h"
#include "choosers/LimbsCodes.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QWidget>

#include <gtest/gtest.h>

// A menu shows what follows a tab in its shortcut column, far from the code;
// every item of the code menus reads as its code and, right after it, its
// description, while choosing it still gives the code of the item as written.
TEST(CodeMenuButtonTest, DescriptionsFollowTheirCodesAndTheChoiceStaysTheCode)
{
    const QList<const QStringList *> tables { &LimbsCodes::Body(), &LimbsCodes::Shoulders(), &LimbsCodes::Head(),
        &FacialExpressionCodes::Gaze(), &FacialExpressionCodes::Brows(), &FacialExpressionCodes::Lids(),
        &FacialExpressionCodes::Nose() };
    int withTab = 0;
    for (const QStringList *table : tables) {
        QWidget window;
        auto *field = new QLineEdit(&window);
        CodeMenuButton button(*table, field, &window);
        const QList<QAction *> actions = button.menu()->actions();
        ASSERT_EQ(actions.size(), table->size());
        EXPECT_EQ(button.items(), *table);
        for (int i = 0; i < table->size(); ++i) {
            const QString &item = table->at(i);
            withTab += item.contains(QLatin1Char('\t'));
            const QString shown = actions.at(i)->text();
            EXPECT_FALSE(shown.contains(QLatin1Char('\t'))) << shown.toStdString();
            // The description reads on after the code, one blank between.
            const QString code = ChooserText::ItemCode(item).trimmed();
            if (!code.isEmpty() && item.size() > 2) {
                EXPECT_TRUE(shown.startsWith(code + QLatin1Char(' '))) << shown.toStdString();
                EXPECT_FALSE(shown.contains(QStringLiteral("  "))) << shown.toStdString();
            }
            button.choose(i);
            EXPECT_EQ(field->text(), ChooserText::ItemCode(item));
        }
    }
    // The tables do hold items with tabs, so the test sees the fault.
    EXPECT_GT(withTab, 0);
}
