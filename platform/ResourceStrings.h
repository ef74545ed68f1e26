#pragma once

#include <QString>

// The string table of res/StringTable.h.

// The entry of id, or an empty string when the table has none.
QString LoadResString(unsigned id);

// Field n (from 0) of a string whose fields are separated by "\n"; empty past the last one.
QString ResStringField(unsigned id, int n);

// A command's status-bar prompt (before the "\n") and tooltip (after it).
inline QString CommandPrompt(unsigned id) { return ResStringField(id, 0); }
inline QString CommandTooltip(unsigned id) { return ResStringField(id, 1); }

// The fields of the document template string, in the framework's order.
enum class DocStringField { WindowTitle, DocName, FileNewName, FilterName, FilterExt, RegFileTypeId, RegFileTypeName };
QString DocTemplateString(unsigned templateId, DocStringField field);
