#include "ScriptedChoosers.h"

#include "choosers/windows/ChooserFactory.h"
#include "choosers/windows/ChooserWindow.h"

#include <QDialog>

struct ScriptedChoosers::State
{
    std::deque<Answers> scripts;
    QList<Opened> opened;
};

namespace {

const QStringList &classNames()
{
    static const QStringList names { "MouthChooser", "SigningSpaceSRCGOL", "LimbsChooser", "ClassifierChooser",
        "InputDescription", "HNSChooser", "SigningSpaceLOC", "FacialExpressionChooser", "GlossChooser", "POSChooser",
        "URLChooser", "SlideChooser" };
    return names;
}

class ScriptedChooser : public ChooserWindow
{
public:
    ScriptedChooser(std::shared_ptr<ScriptedChoosers::State> state, const QString &className)
        : m_state(std::move(state))
        , m_dialog(new QDialog)
    {
        m_state->opened.append({ className, {} });
        if (!m_state->scripts.empty()) {
            m_answers = m_state->scripts.front();
            m_state->scripts.pop_front();
        }
    }
    ~ScriptedChooser() override { delete m_dialog; }

    QDialog *window() const override { return m_dialog; }
    // Presets go to the newest record, so a chooser has to be preset and read before another is
    // made or the records are cleared.
    void preset(const QString &name, const QString &value) override { m_state->opened.last().presets[name] = value; }
    void presetChecked(const QString &name, bool checked) override
    {
        m_state->opened.last().presets[name] = checked ? QStringLiteral("checked") : QStringLiteral("cleared");
    }
    void run(const QString &) override { }
    QString read(const QString &name) const override
    {
        // Tests for the key and not for a non-empty value, so a script can answer with an empty
        // string instead of falling back to the preset.
        if (m_answers.contains(name))
            return m_answers.value(name);
        const auto &presets = m_state->opened.last().presets;
        return presets.value(name == QLatin1String("mouthing") ? QStringLiteral("mouth") : name);
    }

private:
    std::shared_ptr<ScriptedChoosers::State> m_state;
    QDialog *m_dialog;
    ScriptedChoosers::Answers m_answers;
};

} // namespace

ScriptedChoosers::ScriptedChoosers()
    : m_state(std::make_shared<State>())
{
    for (const QString &name : classNames()) {
        ChooserFactory::registerChooser(
            name, [state = m_state, name] { return std::make_unique<ScriptedChooser>(state, name); });
    }
}

ScriptedChoosers::~ScriptedChoosers()
{
    // The registrations live in the factory, not in this object, so they have to be taken back
    // here.
    for (const QString &name : classNames())
        ChooserFactory::unregisterChooser(name);
}

void ScriptedChoosers::queue(const Answers &answers)
{
    m_state->scripts.push_back(answers);
}

const QList<ScriptedChoosers::Opened> &ScriptedChoosers::opened() const
{
    return m_state->opened;
}

void ScriptedChoosers::clear()
{
    m_state->opened.clear();
    m_state->scripts.clear();
}
