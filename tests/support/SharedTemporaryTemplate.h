#pragma once

#include <QString>

// A QTemporaryDir template (prefix-XXXXXX) for a folder that users other than this process's
// must reach: cupsd's filters run as lp, and some file tests take the permissions of "nobody".
// It is in the temporary folder when every user may pass through each folder above it and its
// path is short (a socket in it must fit in sockaddr_un) and plain (it goes unquoted into
// file:// URIs and cupsd's configuration); otherwise in /tmp. A root whose TMPDIR is private
// (pam_tmpdir's /tmp/user/0, or a folder under /root) thus still has tests others can serve.
QString SharedTemporaryTemplate(const QString& prefix);
