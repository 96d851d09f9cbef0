#pragma once

#include <QtGlobal>

namespace archive {

// CRC-32C (Castagnoli), the checksum of iSCSI and ext4: the processor's
// instruction where it has one, a table otherwise. Continue a running
// checksum by passing the previous result as `crc` (0 to start).
quint32 Crc32c(quint32 crc, const char *data, qint64 length);

} // namespace archive
