#pragma once

// What a document's Serialize is handed, reading or writing. This program's document has no
// content, so the archive carries nothing: the framework still opens the file (or makes the
// all-or-nothing write) around Serialize, so that a file it cannot use is reported.
class CArchive {};
