#pragma once

#include "update/archivedownload.h"
#include "update/versioncheck.h"

#include <QString>

// What the update window says, in the program's words, with CR LF line ends.
namespace Update {

// The published version appears as the check holds it.
QString checkMessage(const VersionCheck& check, const QString& running, bool darkMode);
QString downloadFailedMessage(ArchiveDownload::Failure failure);
// The archive lies at `file` on the desktop but could not be opened.
QString savedNotOpenedMessage(const QString& file);

} // namespace Update
