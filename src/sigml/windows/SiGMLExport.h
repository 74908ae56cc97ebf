#pragma once

#include "platform/FolderItem.h"

#include <QString>

class MyXMLElement;

// The SiGML+ export of a document: the window side of the SiGML module.
namespace SiGML {
// Builds the SiGML+ document of a `signedtext` root with the shared progress
// window up, and when it is not empty asks where to save it (the name from
// SiGMLplusFileName; the dialog starts in the folder of documentFile when
// given) and writes it whole with one line end after it. A failed build
// stops without a dialog; Cancel stops silently; a file that cannot be
// written shows "Export failed" and leaves an existing one whole.
void ExportSiGMLplus(const MyXMLElement &root, const QString &name, const FolderItemPtr &documentFile = nullptr);
} // namespace SiGML
