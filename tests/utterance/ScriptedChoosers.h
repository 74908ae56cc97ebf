#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <memory>

// Stand-ins for the twelve chooser windows of the tier editors, for the
// lifetime of the object. Each chooser made takes the next script: the
// values it answers by name; a name the script leaves out reads back as it
// was preset ("mouthing" as "mouth"), as after Cancel. No script: Cancel.
class ScriptedChoosers
{
public:
    using Answers = QHash<QString, QString>;
    struct Opened
    {
        QString className;
        Answers presets;
    };

    ScriptedChoosers();
    ~ScriptedChoosers();
    ScriptedChoosers(const ScriptedChoosers &) = delete;
    ScriptedChoosers &operator=(const ScriptedChoosers &) = delete;

    void queue(const Answers &answers);
    // The choosers made, in order.
    const QList<Opened> &opened() const;
    void clear();

    struct State;

private:
    std::shared_ptr<State> m_state;
};
