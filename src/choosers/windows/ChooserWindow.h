#pragma once

#include <QString>

class QDialog;

// A chooser window as the tier editors of Editors run it: preset by the names
// of its public String properties, edit fields and check boxes, shown
// modally, read back by name, then closed. Names are those the choosers
// publish (such as "mouth", "location", "Hide"); a name the chooser does not
// know is a wiring fault and raises a RuntimeException.
class ChooserWindow
{
public:
    virtual ~ChooserWindow() = default;

    // The window shown modally. It stays owned by the ChooserWindow, which
    // closes and deletes it when it goes.
    virtual QDialog *window() const = 0;

    // Sets a property or the text of an edit field.
    virtual void preset(const QString &name, const QString &value) = 0;
    // Ticks or clears a check box.
    virtual void presetChecked(const QString &name, bool checked) = 0;
    // Calls a method of the chooser before it is shown (the classifier
    // chooser's FillList).
    virtual void run(const QString &method) = 0;
    // A property or the text of an edit field.
    virtual QString read(const QString &name) const = 0;
};
