#pragma once

#include <QString>

// The names of the menus and menu items: the menus are built with them,
// commands are bound to them and items are found by them. The separators and
// the menus have names too, as every item of the menu bar has one.
namespace MenuItems {
// File
inline const QString FileMenu = QStringLiteral("UntitledMenu3");
inline const QString FileNew = QStringLiteral("FileNew");
inline const QString FileOpen = QStringLiteral("FileOpen");
inline const QString FileOpenRecent = QStringLiteral("FileOpenRecent");
inline const QString FileOpenRecentSeparator = QStringLiteral("UntitledMenu6");
inline const QString FileOpenRecentClearMenu = QStringLiteral("FileOpenRecentClearMenu");
inline const QString FileClose = QStringLiteral("FileClose");
inline const QString FileSeparator1 = QStringLiteral("UntitledMenu5");
inline const QString FileSave = QStringLiteral("FileSave");
inline const QString FileSaveAs = QStringLiteral("FileSaveAs");
inline const QString FileExportSiGML = QStringLiteral("FileExportSiGML");
inline const QString FileExportSiGMLplus = QStringLiteral("FileExportSiGMLplus");
inline const QString FileSeparator2 = QStringLiteral("UntitledMenu4");
inline const QString FileQuit = QStringLiteral("FileQuit");
// Edit
inline const QString EditMenu = QStringLiteral("UntitledMenu1");
inline const QString EditUndo = QStringLiteral("EditUndo");
inline const QString EditSeparator = QStringLiteral("UntitledMenu2");
inline const QString EditCut = QStringLiteral("EditCut");
inline const QString EditCopy = QStringLiteral("EditCopy");
inline const QString EditPaste = QStringLiteral("EditPaste");
inline const QString EditClear = QStringLiteral("EditClear");
// Maintenance
inline const QString MaintenanceMenu = QStringLiteral("MaintenanceMenu");
inline const QString MaintenanceDBMaintenance = QStringLiteral("MaintenanceDBMaintenance");
inline const QString DBsigns = QStringLiteral("DBsigns");
// Window
inline const QString WindowMenu = QStringLiteral("windowMenu");
inline const QString WindowMinimize = QStringLiteral("WindowMinimize");
inline const QString WindowZoom = QStringLiteral("WindowZoom");
inline const QString WindowSeparator = QStringLiteral("UntitledMenu0");
inline const QString AppleAbout = QStringLiteral("AppleAbout");
} // namespace MenuItems
