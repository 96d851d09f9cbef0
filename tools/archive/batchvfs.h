#pragma once

namespace archive {

// The name of an SQLite VFS for a connection that rewrites a whole database
// in one transaction (a restore over the live store). It is the system's VFS,
// except that the consecutive small writes SQLite makes to the rollback
// journal (a page number, a page, a checksum, …) are gathered and handed on
// as one larger write before any other operation on the journal (a sync, a
// read, a close, …), and that the journal's pages are sent on to the disk as
// it grows, so that its sync finds little left to write. Every sync still
// covers every write made before it, in SQLite's order. Null when it cannot
// be registered: the default VFS then.
const char *BatchingVfs();

} // namespace archive
