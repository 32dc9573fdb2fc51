#pragma once
// The desktop's "open" action on a file.
#include <string>

namespace Sexy {

// The desktop's "open" action on a file, as the Windows shell does it: an
// Internet shortcut (".url") opens the address on its URL= line, any other
// file opens itself. The opener (xdg-open) is started directly with the
// address as its one argument, never through a shell. Returns false when
// nothing could be started.
bool ShellOpen(const std::string& gamePath);

// The address an Internet shortcut names, or "" when it names none.
std::string ReadInternetShortcut(const std::string& gamePath);

// What ShellOpen would hand the opener for the file, without starting
// anything: the shortcut's address (a relative one made the path of the
// file beside the shortcut) or the file's own path; "" when there is none or
// when it would read as an option of the opener.
std::string ShellOpenTarget(const std::string& gamePath);

}  // namespace Sexy
