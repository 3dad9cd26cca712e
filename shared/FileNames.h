#pragma once
// Names and addresses that come from the server, checked before they touch the disk or the
// desktop: a file name is reduced to a plain name, a web address must be absolute http(s).

#include <QString>

// A name from the server reduced to a plain file name: no folder, drive or parent part, no
// characters that a file name cannot hold. Empty when nothing usable is left.
QString plainFileName(const QString &name);

// An id from the server as part of a cache file name: letters, digits and "_" only, every other
// character "_", so that it cannot leave the folder; "_" for an empty id.
QString idFileNamePart(const QString &id);

// True for absolute http and https addresses with a host: the only web addresses we open.
bool isWebAddress(const QString &address);
