#include "choosers/windows/CodeMenuButton.h"

#include "choosers/ChooserText.h"
#include "platform/Guarded.h"

#include <QLineEdit>
#include <QMenu>

CodeMenuButton::CodeMenuButton(const QStringList &items, QLineEdit *field, QWidget *parent)
    : QToolButton(parent)
    , m_field(field)
{
    setPopupMode(QToolButton::InstantPopup);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    auto *menu = new QMenu(this);
    for (int i = 0; i < items.size(); ++i) {
        // "&" would mark a shortcut letter, and a menu shows what follows a
        // tab in its shortcut column: the description follows its code
        // within the text. The item itself stays in the data.
        QString shown = items.at(i);
        shown.replace(QLatin1Char('\t'), QLatin1Char(' '));
        shown = shown.simplified();
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction *action = menu->addAction(shown);
        action->setData(items.at(i));
        connect(action, &QAction::triggered, this, [this, i] { guarded([this, i] { choose(i); }); });
    }
    setMenu(menu);
}

QStringList CodeMenuButton::items() const
{
    QStringList result;
    for (const QAction *action : menu()->actions())
        result.append(action->data().toString());
    return result;
}

void CodeMenuButton::choose(int index)
{
    const QList<QAction *> actions = menu()->actions();
    if (index < 0 || index >= actions.size())
        return;
    m_field->setText(ChooserText::ItemCode(actions.at(index)->data().toString()));
}
