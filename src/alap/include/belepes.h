#ifndef FUGGORZO_BELEPES_H
#define FUGGORZO_BELEPES_H

#include <string>
#include <vector>

// The programs' arguments as UTF-8, whatever the platform hands over, and
// the run around them: the program's `fut` is given its arguments (without
// the program's own name) and its exit status is the process's.
using ProgramFut = int (*)(std::vector<std::string> const& args);

#ifdef _WIN32
// Windows hands over the command line as UTF-16 (wmain): each argument is
// converted to UTF-8, so that file names outside the ANSI code page
// (függőségek.txt) reach the program as typed. The programs write UTF-8,
// which a console shows as such only while its output code page is UTF-8:
// that is set for the run and put back after; output to a file or a pipe
// is left alone.
int Belepes(int argc, wchar_t* argv[], ProgramFut fut);

// One UTF-16 argument as UTF-8; an empty one (or one Windows cannot
// convert) as the empty string.
std::string Utf8Argumentum(wchar_t const* w);
#else
// Elsewhere the arguments are the system's bytes, handed over as they are.
int Belepes(int argc, char* argv[], ProgramFut fut);
#endif

#endif  // FUGGORZO_BELEPES_H
