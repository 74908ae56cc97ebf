#pragma once

#include "platform/Folders.h"
#include "platform/Ticks.h"
#include "platform/windows/Keys.h"

#include <QString>

#include <functional>
#include <optional>
#include <utility>

// A global seam replaced for the lifetime of a scope: the value before comes
// back when the scope ends, also when a failed assertion ends the test early,
// so no test leaves a seam set for the next one. Set puts a value in place and
// returns the one it replaced. (The Prompter's own scope is RecordingPrompter.)
template<typename Value, auto Set>
class SeamScope
{
public:
    explicit SeamScope(Value value)
        : m_previous(Set(std::move(value)))
    { }
    ~SeamScope() { Set(std::move(m_previous)); }
    SeamScope(const SeamScope &) = delete;
    SeamScope &operator=(const SeamScope &) = delete;

private:
    Value m_previous;
};

// The modifier keys the program sees as held.
using KeysScope = SeamScope<std::optional<Qt::KeyboardModifiers>, &Keys::setOverride>;
// The 60-per-second clock.
using TicksScope = SeamScope<std::function<qint64()>, &Ticks::setSource>;
// The folders (an empty path: the program's own).
using ProgramFolderScope = SeamScope<QString, &Folders::setProgramFolder>;
using PreferencesFolderScope = SeamScope<QString, &Folders::setPreferencesFolder>;
using TemporaryFolderScope = SeamScope<QString, &Folders::setTemporaryFolder>;
using DocumentsFolderScope = SeamScope<QString, &Folders::setDocumentsFolder>;
