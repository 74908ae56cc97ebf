#include "windowkit/ShellRegistry.h"
#include "app/EditorApplication.h"
#include "platform/IllegalCastException.h"
#include "platform/windows/RecordingPrompter.h"
#include "support/WindowTestSupport.h"
#include "windowkit/MenuItems.h"
#include "windowkit/WindowClass.h"
#include "windowkit/WindowGlobals.h"

class TextWindow;

#include <QScopeGuard>

#include <gtest/gtest.h>

namespace {
// A window class of a later subsystem, as the shell's helpers see it.
class PaletteProbe : public ProbeWindow
{ };
} // namespace

TEST(ShellRegistry, MaintenanceCommandsRunWhatTheirWindowsRegistered)
{
    RecordingPrompter prompter;
    // The program's windows registered their commands at start; later tests
    // rely on them, so they are put back however this test ends.
    const auto restore = qScopeGuard(
        [maintenanceCommand = ShellRegistry::setWindowCommand(MenuItems::MaintenanceDBMaintenance, nullptr),
            signsCommand = ShellRegistry::setWindowCommand(MenuItems::DBsigns, nullptr)] {
            ShellRegistry::setWindowCommand(MenuItems::MaintenanceDBMaintenance, maintenanceCommand);
            ShellRegistry::setWindowCommand(MenuItems::DBsigns, signsCommand);
        });
    int maintenance = 0;
    // Nothing registered: the commands do nothing and say nothing.
    App()._MaintenanceDBMaintenance_Action();
    App()._DBsigns_Action();
    EXPECT_TRUE(prompter.events().isEmpty());

    EXPECT_FALSE(
        ShellRegistry::setWindowCommand(MenuItems::MaintenanceDBMaintenance, [&maintenance] { ++maintenance; }));
    Menu::instance().invoke(MenuItems::MaintenanceDBMaintenance);
    Menu::instance().invoke(MenuItems::DBsigns);
    EXPECT_TRUE(ShellRegistry::setWindowCommand(MenuItems::MaintenanceDBMaintenance, nullptr));
    Menu::instance().invoke(MenuItems::MaintenanceDBMaintenance);
    EXPECT_EQ(maintenance, 1);
    EXPECT_TRUE(prompter.events().isEmpty());
}

TEST(ShellRegistry, AWindowClassCountsOnceItsCodeRegisteredIt)
{
    PaletteProbe palette;
    ProbeWindow other;
    ASSERT_FALSE(WindowClass<PaletteProbe>::isRegistered());
    EXPECT_EQ(WindowClass<PaletteProbe>::tryCast(&palette), nullptr);

    WindowClass<PaletteProbe>::registerClass();
    EXPECT_EQ(WindowClass<PaletteProbe>::tryCast(&palette), &palette);
    EXPECT_EQ(WindowClass<PaletteProbe>::tryCast(&other), nullptr);
    EXPECT_EQ(WindowClass<PaletteProbe>::tryCast(nullptr), nullptr);
    // The document window registered itself when the program started.
    EXPECT_TRUE(WindowClass<TextWindow>::isRegistered());
    EXPECT_THROW(WindowGlobals::CastToTextWindow(&palette), IllegalCastException);
    WindowClass<PaletteProbe>::unregisterClass();
}
